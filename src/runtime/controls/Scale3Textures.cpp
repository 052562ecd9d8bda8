/*
 * Settles the three part sizes once, at construction, so that they are not negative and add up to
 * the texture's length.
 */
#include "runtime/controls/Scale3Textures.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/Error.h"

namespace rt::controls {

Scale3Textures::Scale3Textures(TexturePtr texture, double firstRegionSize, double secondRegionSize,
                               Direction direction)
    : texture_(std::move(texture)), direction_(direction) {
    if (!texture_) throw ArgumentError("Texture cannot be null");
    const double total = direction == Direction::HORIZONTAL ? texture_->width() : texture_->height();
    // Each part is cut to the room left: on a length of 30, sizes 10 and 50 become 10, 20 and a
    // third of 0. NaN or infinity counts as 0.
    auto part = [](double v, double room) { return std::isfinite(v) ? std::clamp(v, 0.0, room) : 0.0; };
    first_ = part(firstRegionSize, total);
    second_ = part(secondRegionSize, total - first_);
    third_ = total - first_ - second_;
}

}  // namespace rt::controls
