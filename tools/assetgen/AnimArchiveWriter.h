#pragma once
// Writes an animation archive in the player's format (src/runtime/anim/VectorAnimArchive.h): a
// zip of "animation.json" and one PNG atlas of every part, packed from canvases drawn at one
// pixel per authored unit. The same content always gives the same bytes.
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

class AnimArchiveWriter {
public:
    struct Key {
        int frame = 0;
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
        bool visible = true;
        bool tween = true;
    };
    struct Layer {
        std::string part;
        std::vector<Key> keys;
    };
    struct Animation {
        std::string id;
        double width = 0, height = 0;
        int frames = 1;
        double frameRate = 12;
        bool loop = true;
        std::vector<Layer> layers;
    };

    // A part drawn on a canvas at scale 1; the pivot is in its pixels. Names are unique.
    void addPart(const std::string& name, const Canvas& canvas, double pivotX, double pivotY);
    bool hasPart(const std::string& name) const;
    // Throws when a layer names a part not added, or the id is taken.
    void addAnimation(Animation animation);
    size_t numAnimations() const { return animations_.size(); }

    std::string description() const;  // the JSON
    std::string zipBytes() const;
    // Writes the zip to path unless it holds exactly these bytes.
    void write(const std::string& path) const;

private:
    struct Part {
        std::string name;
        int width, height;
        std::vector<uint8_t> rgba;
        double pivotX, pivotY;
        int x = 0, y = 0;  // in the atlas, once packed
    };
    struct Packed {
        int width, height;
        std::vector<uint8_t> rgba;
        std::vector<Part> parts;
    };
    Packed pack() const;
    std::string describe(const Packed& packed) const;

    std::vector<Part> parts_;
    std::vector<Animation> animations_;
};

}  // namespace assetgen
