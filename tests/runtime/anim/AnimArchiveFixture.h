/*
 * Goes from a JSON description to finished zip bytes in memory. archiveOf serialises the
 * description, adds the atlas and packs both with zipOf; twoAnimationArchive does this for the
 * ready-made description. A test that needs a variant can change the JSON and call archiveOf
 * itself, as long as the part rectangles still fit the atlas.
 */
#pragma once
// Builds animation archives for the player's tests: a zip (written through a temporary file) of
// a description and a small atlas of coloured parts.
#include <zip.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/data/Bitmap.h"
#include "support/TempDir.h"

namespace animtest {

using Entries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

inline std::vector<uint8_t> zipOf(const Entries& entries) {
    rt::test::TempDir dir("purrloft-anim");
    const std::string path = dir.file("a.zip");
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw std::runtime_error("zip_open failed");
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it only when the archive is
        // closed, so the entries must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) throw std::runtime_error("zip add");
    }
    // The archive is written here, not while entries are added, so the file can be read back only
    // after this call.
    if (zip_close(z) != 0) throw std::runtime_error("zip_close failed");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// An atlas of two parts side by side: "red" (8 x 6 at 0, 0) and "blue" (4 x 4 at 8, 0).
inline std::vector<uint8_t> twoPartAtlas() {
    // Starts fully transparent; the two rows below the shorter blue part stay so. Colours have
    // alpha in the top byte, so 0xFFFF0000 is opaque red.
    rt::Bitmap atlas(12, 6, 0);
    atlas.fillRect(0, 0, 8, 6, 0xFFFF0000);
    atlas.fillRect(8, 0, 4, 4, 0xFF0000FF);
    return atlas.encodePng();
}

// In "slide", red moves from x 4 to 36 over four frames, 8 per frame, which puts it at 20 on frame
// 2 if evenly tweened. Blue has no key before frame 2, and its last key gives only an alpha. Blue
// also has no pivot, and "slide" has no frame rate or loop flag, so a reader has to supply
// defaults; "still" sets both.
inline nlohmann::json twoPartDescription() {
    return {
        {"format", "purrloft-anim"},
        {"version", 1},
        {"atlas", "atlas.png"},
        {"parts",
         {{{"name", "red"}, {"x", 0}, {"y", 0}, {"width", 8}, {"height", 6}, {"pivotX", 4}, {"pivotY", 6}},
          {{"name", "blue"}, {"x", 8}, {"y", 0}, {"width", 4}, {"height", 4}}}},
        {"animations",
         {{{"id", "slide"},
           {"width", 40},
           {"height", 20},
           {"frames", 5},
           {"layers",
            {{{"part", "red"},
              {"keys", {{{"frame", 0}, {"x", 4}, {"y", 20}}, {{"frame", 4}, {"x", 36}, {"y", 20}}}}},
             {{"part", "blue"},
              {"keys", {{{"frame", 2}, {"x", 0}, {"y", 0}, {"tween", false}}, {{"frame", 4}, {"alpha", 0.5}}}}}}}},
          {{"id", "still"},
           {"width", 10},
           {"height", 10},
           {"frames", 1},
           {"frameRate", 24},
           {"loop", false},
           {"layers", {{{"part", "blue"}, {"keys", {{{"frame", 0}}}}}}}}}},
    };
}

inline std::vector<uint8_t> archiveOf(const nlohmann::json& description) {
    // The second entry's name must equal the "atlas" value in the description.
    return zipOf({{"animation.json", bytesOf(description.dump())}, {"atlas.png", twoPartAtlas()}});
}

inline std::vector<uint8_t> twoAnimationArchive() { return archiveOf(twoPartDescription()); }

}  // namespace animtest
