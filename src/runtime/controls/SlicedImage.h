#pragma once
// The base of the images drawn from pieces of one texture (tiled, nine-slice, three-slice): an
// explicit size that setWidth and setHeight change (rather than the scale), a tint, and the
// quads of the current size, made again only when the size or the pieces change.
#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"
#include "runtime/render/Painter.h"

namespace rt::controls {

class SlicedImage : public DisplayObject {
public:
    // The size before scaling; the width and height in the parent are these times the scale.
    double explicitWidth() const { return width_; }
    double explicitHeight() const { return height_; }
    void setWidth(double v) override;
    void setHeight(double v) override;
    void setSize(double w, double h);

    // Multiplied into every texel; 0xFFFFFF leaves the texture as it is.
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb);

    // The quads of the current size, in local points.
    const std::vector<QuadGeometry>& quads() const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, double parentAlpha) override;
    bool getProperty(std::string_view name, double& out) const override;  // adds "color"
    bool setProperty(std::string_view name, double value) override;

protected:
    SlicedImage(TexturePtr texture, double width, double height);
    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr texture);
    // Fills the quads for the current size.
    virtual void buildQuads(std::vector<QuadGeometry>& out) const = 0;
    void invalidate() { valid_ = false; }
    // Adds the part `source` of the texture (points of its untrimmed frame) drawn over `dest`.
    // Parts outside a trimmed texture's content add nothing; empty rectangles add nothing.
    void addSlice(std::vector<QuadGeometry>& out, const Rectangle& source, const Rectangle& dest) const;

private:
    TexturePtr texture_;
    double width_, height_;
    uint32_t color_ = 0xFFFFFF;
    mutable std::vector<QuadGeometry> quads_;
    mutable bool valid_ = false;
};

}  // namespace rt::controls
