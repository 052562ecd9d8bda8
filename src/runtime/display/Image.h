#pragma once
// A quad that shows a texture, tinted by its corner colours. Trimmed textures keep their
// untrimmed size.
#include <string>

#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

namespace rt {

class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    // Changes the texture; the size follows only after readjustSize().
    void setTexture(TexturePtr texture);
    // Sets the size to the texture's size in points.
    void readjustSize();
    // "bilinear" (default), "trilinear" or "none" (nearest pixel).
    const std::string& smoothing() const { return smoothing_; }
    void setSmoothing(std::string mode) { smoothing_ = std::move(mode); }

    QuadGeometry geometry() const override;
    void render(Painter& painter, double parentAlpha) override;
    const char* className() const override { return "Image"; }

private:
    TexturePtr texture_;
    std::string smoothing_ = "bilinear";
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace rt
