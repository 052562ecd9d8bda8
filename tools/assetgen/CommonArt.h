#pragma once
// The 32 shared interface images (tabs, header, buttons, panels, icons, badges) in the first
// game's pastel look or the second game's night look; the shapes stay the same.
#include "ImageArt.h"
#include "WordPainter.h"

namespace assetgen {

class CommonArt {
public:
    static ImageArtSet images(bool secondGame, WordPainter& words);
};

}  // namespace assetgen
