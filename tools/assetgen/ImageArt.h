#pragma once
// One image to be drawn into an atlas: its size in points and how to draw it.
#include <functional>
#include <map>
#include <string>

#include "Canvas.h"

namespace assetgen {

struct ImageArt {
    double width = 0, height = 0;
    std::function<void(Canvas&)> draw;
};

// Images by base name.
using ImageArtSet = std::map<std::string, ImageArt>;

}  // namespace assetgen
