#pragma once
// A texture repeated from the top left corner to fill a size; the last row and column show
// only the part that fits.
#include "runtime/controls/SlicedImage.h"

namespace rt::controls {

class TiledImage : public SlicedImage {
public:
    // Tiles are the texture's size times textureScale; the image starts at one tile's size.
    explicit TiledImage(TexturePtr texture, double textureScale = 1);

    double textureScale() const { return textureScale_; }
    void setTextureScale(double scale);
    void setTexture(TexturePtr texture) { SlicedImage::setTexture(std::move(texture)); }
    const char* className() const override { return "TiledImage"; }

protected:
    void buildQuads(std::vector<QuadGeometry>& out) const override;

private:
    double textureScale_;
};

using TiledImagePtr = std::shared_ptr<TiledImage>;

}  // namespace rt::controls
