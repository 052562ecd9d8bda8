#pragma once
// Packs named images (RGBA at the atlas scale: 2 pixels per point) into one sheet and writes it
// as a PNG with its atlas XML (<TextureAtlas imagePath><SubTexture name x y width height
// [frameX frameY frameWidth frameHeight]/></TextureAtlas>, sheet pixels).
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Canvas;

class AtlasWriter {
public:
    struct Sheet {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string xml;
    };

    // Adds an image. Trimming drops fully transparent borders and records the untrimmed size
    // as the entry's frame. A name given twice, or a canvas at another scale, throws.
    void add(const std::string& name, const Canvas& canvas, bool trim = true);
    void add(const std::string& name, int width, int height, std::vector<uint8_t> rgba, bool trim = true);
    size_t size() const { return images_.size(); }

    // Packs every image into the smallest sheet found; the XML names imagePath as its sheet.
    Sheet build(const std::string& imagePath) const;
    // Writes <dir>/<id>.png and <dir>/<id>.xml, leaving unchanged files alone.
    void write(const std::string& dir, const std::string& id) const;

    // Each image keeps this many pixels of its own edge repeated around it, so smoothing at
    // its border never samples a neighbour.
    static constexpr int kExtrude = 1;
    static constexpr int kMaxSheetSize = 4096;

private:
    struct Entry {
        std::string name;
        int width = 0, height = 0;  // stored (trimmed) pixels
        std::vector<uint8_t> rgba;
        bool trimmed = false;
        int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    };
    std::vector<Entry> images_;
};

}  // namespace assetgen
