#pragma once
// A texture cut into three parts along one axis: a fixed start, a stretchable middle and the
// rest as a fixed end. Shared by any number of Scale3Images.
#include "runtime/display/Texture.h"

namespace rt::controls {

class Scale3Textures {
public:
    enum class Direction { HORIZONTAL, VERTICAL };

    // Sizes in points of the texture along the direction; parts beyond the texture are cut.
    Scale3Textures(TexturePtr texture, double firstRegionSize, double secondRegionSize,
                   Direction direction = Direction::HORIZONTAL);

    const TexturePtr& texture() const { return texture_; }
    double firstRegionSize() const { return first_; }
    double secondRegionSize() const { return second_; }
    // What remains of the texture after the first two parts.
    double thirdRegionSize() const { return third_; }
    Direction direction() const { return direction_; }

private:
    TexturePtr texture_;
    double first_, second_, third_;
    Direction direction_;
};

}  // namespace rt::controls
