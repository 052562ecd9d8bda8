#pragma once
// The images of the screens' own atlases: "work", "money_scene", "opening", "debt", "room2"
// and "share".
#include <string>

#include "ImageArt.h"
#include "WordPainter.h"

namespace assetgen {

class SceneArt {
public:
    // Every image of that atlas, the unnamed ones included; throws for another id.
    static ImageArtSet images(const std::string& atlasId, WordPainter& words);
    // The landlord jellyfish, its top left at the pen's origin, about 100 x 116 units.
    static void landlord(Canvas& canvas, double x, double y, double unit);
};

}  // namespace assetgen
