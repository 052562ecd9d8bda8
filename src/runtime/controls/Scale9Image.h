#pragma once
// An image of any size drawn from a nine-slice texture: the corners at their own size, the
// edges and the centre stretched between them. Below the corners' total size the corners
// shrink in proportion and the middle vanishes.
#include "runtime/controls/Scale9Textures.h"
#include "runtime/controls/SlicedImage.h"

namespace rt::controls {

class Scale9Image : public SlicedImage {
public:
    // Starts at the texture's own size.
    explicit Scale9Image(Scale9Textures textures);
    Scale9Image(Scale9Textures textures, double width, double height);

    const Scale9Textures& textures() const { return textures_; }
    void setTextures(Scale9Textures textures);
    const char* className() const override { return "Scale9Image"; }

protected:
    void buildQuads(std::vector<QuadGeometry>& out) const override;

private:
    Scale9Textures textures_;
};

using Scale9ImagePtr = std::shared_ptr<Scale9Image>;

}  // namespace rt::controls
