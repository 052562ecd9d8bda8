#pragma once
// The game's thirteen atlases, drawn image by image from the catalogue's lists: every listed
// name must have its art and every piece of art its name, or generation fails.
#include <string>

#include "Generators.h"
#include "ImageArt.h"
#include "WordPainter.h"

namespace assetgen {

class GameAtlases {
public:
    // Writes atlases/<id>.png and .xml for every atlas whose stamp is stale.
    static void generate(const Context& ctx);
    // The art of every image of one atlas, by base name.
    static ImageArtSet images(const std::string& atlasId, WordPainter& words);
    // One atlas's sheet and XML, drawn now.
    static void write(const std::string& atlasId, const std::string& dir, WordPainter& words);
};

}  // namespace assetgen
