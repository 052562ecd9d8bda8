/*
 * Cuts the requested inner rectangle to the texture, so that the border sizes derived from it
 * cannot be negative.
 */
#include "runtime/controls/Scale9Textures.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/Error.h"

namespace rt::controls {

namespace {

double within(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

}  // namespace

Scale9Textures::Scale9Textures(TexturePtr texture, const Rectangle& grid) : texture_(std::move(texture)) {
    if (!texture_) throw ArgumentError("Texture cannot be null");
    const double w = texture_->width(), h = texture_->height();
    const double l = within(grid.x, 0, w), t = within(grid.y, 0, h);
    // The left and top edges are the lower limits here, so the width and height stay at least 0.
    // On a texture 30 wide, x -5 with width 20 gives edges 0 and 15.
    const double r = within(grid.x + grid.width, l, w), b = within(grid.y + grid.height, t, h);
    grid_ = {l, t, r - l, b - t};
}

}  // namespace rt::controls
