#pragma once
// The decoded content of an animation archive: a zip holding "animation.json" and the PNG atlas
// it names. The JSON:
//   { "format": "purrloft-anim", "version": 1, "atlas": "atlas.png",
//     "parts": [ {"name", "x", "y", "width", "height", "pivotX", "pivotY"} ],   atlas pixels
//     "animations": [ {"id", "width", "height", "frameRate", "frames", "loop",
//         "layers": [ {"part", "keys": [ {"frame", "x", "y", "scaleX", "scaleY", "rotation",
//                                          "alpha", "visible", "tween"} ]} ]} ] }
// Layers are drawn in order (first at the back); a key holds its values until the next key, or
// moves linearly towards it when "tween" is true (the default). Before its first key a layer is
// hidden. Positions are the part's pivot in the animation's box, in authored units (one atlas
// pixel each); rotation is in degrees. Decoding needs no app, so it may run on a worker thread.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/Geom.h"
#include "runtime/data/Bitmap.h"

namespace rt {

class VectorAnimArchive {
public:
    static constexpr const char* DESCRIPTION = "animation.json";
    static constexpr const char* FORMAT = "purrloft-anim";
    static constexpr int VERSION = 1;

    struct Part {
        std::string name;
        Rectangle region;  // atlas pixels
        double pivotX = 0, pivotY = 0;
    };
    struct Key {
        int frame = 0;
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
        bool visible = true;
        bool tween = true;
    };
    struct Layer {
        int part = 0;  // index into parts
        std::vector<Key> keys;  // by frame, ascending
    };
    struct Animation {
        std::string id;
        double width = 0, height = 0;
        double frameRate = 12;
        int frames = 1;
        bool loop = true;
        std::vector<Layer> layers;
    };

    // Throws rt::Error naming `source` when the bytes are no zip, a file is missing, the JSON is
    // malformed or refers to a part or frame that does not exist, or the atlas is no picture.
    static VectorAnimArchive decode(const std::vector<uint8_t>& zipBytes, const std::string& source = "archive");

    std::vector<Part> parts;
    std::vector<Animation> animations;
    Bitmap atlas;
    // The atlas as stored (a PNG, a small part of its pixels' size) and its name, to decode it
    // again once the renderer has let the pixels go.
    std::vector<uint8_t> atlasBytes;
    std::string atlasName;
};

}  // namespace rt
