#pragma once
// A texture cut into nine parts by an inner rectangle: the corners keep their size, the edges
// stretch along one axis and the centre along both. Shared by any number of Scale9Images.
#include "runtime/display/Texture.h"

namespace rt::controls {

class Scale9Textures {
public:
    // grid: the stretchable inner rectangle in points of the texture (its untrimmed frame);
    // one reaching outside the texture is cut to it.
    Scale9Textures(TexturePtr texture, const Rectangle& grid);

    const TexturePtr& texture() const { return texture_; }
    const Rectangle& grid() const { return grid_; }

private:
    TexturePtr texture_;
    Rectangle grid_;
};

}  // namespace rt::controls
