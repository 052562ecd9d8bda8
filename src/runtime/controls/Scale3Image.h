#pragma once
// An image stretched along one axis from a three-slice texture. Across the axis the whole
// image scales with its size, and the fixed parts with it, so they keep their proportions;
// along the axis only the middle stretches (below the fixed parts' size they shrink instead).
#include "runtime/controls/Scale3Textures.h"
#include "runtime/controls/SlicedImage.h"

namespace rt::controls {

class Scale3Image : public SlicedImage {
public:
    // Starts at the texture's own size.
    explicit Scale3Image(Scale3Textures textures);
    Scale3Image(Scale3Textures textures, double width, double height);

    const Scale3Textures& textures() const { return textures_; }
    void setTextures(Scale3Textures textures);
    const char* className() const override { return "Scale3Image"; }

protected:
    void buildQuads(std::vector<QuadGeometry>& out) const override;

private:
    Scale3Textures textures_;
};

using Scale3ImagePtr = std::shared_ptr<Scale3Image>;

}  // namespace rt::controls
