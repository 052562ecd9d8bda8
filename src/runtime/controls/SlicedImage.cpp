/*
 * Turns a texture, a size and a tint into quads and draws them, rebuilding only when something has
 * changed. The setters store their value and clear the valid flag; the next quads() call, usually
 * from render(), has the subclass's buildQuads() cut the texture through addSlice() and then
 * stamps the tint on the vertices. Sizes pass through sane(), so a bad width or height ends up as
 * 0 and yields an empty list.
 */
#include "runtime/controls/SlicedImage.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/Error.h"

namespace rt::controls {

namespace {

// Sizes from outside (layouts, tweens) that are not finite or negative draw nothing.
double sane(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

SlicedImage::SlicedImage(TexturePtr texture, double width, double height)
    : texture_(std::move(texture)), width_(sane(width)), height_(sane(height)) {
    if (!texture_) throw ArgumentError("Texture cannot be null");
}

void SlicedImage::setTexture(TexturePtr texture) {
    if (!texture) throw ArgumentError("Texture cannot be null");
    texture_ = std::move(texture);
    invalidate();
}

void SlicedImage::setWidth(double v) {
    width_ = sane(v);
    invalidate();
}

void SlicedImage::setHeight(double v) {
    height_ = sane(v);
    invalidate();
}

void SlicedImage::setSize(double w, double h) {
    width_ = sane(w);
    height_ = sane(h);
    invalidate();
}

void SlicedImage::setColor(uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    invalidate();
}

// The returned reference is to the cached vector, so its contents change at the first call after a
// setter. The tint is written here, over the white that addSlice() puts in, so subclasses need not
// handle colour.
const std::vector<QuadGeometry>& SlicedImage::quads() const {
    if (!valid_) {
        quads_.clear();
        if (width_ > 0 && height_ > 0) buildQuads(quads_);
        for (QuadGeometry& q : quads_) {
            for (Vertex& v : q.v) v.color = color_;
        }
        valid_ = true;
    }
    return quads_;
}

void SlicedImage::addSlice(std::vector<QuadGeometry>& out, const Rectangle& source, const Rectangle& dest) const {
    if (source.isEmpty() || dest.isEmpty()) return;
    const Texture& t = *texture_;
    double ox = 0, oy = 0;
    // The frame's offset is negated to give where the stored pixels start within the untrimmed
    // picture: a frame x of -4 means they start at 4.
    if (const auto& frame = t.frame()) {
        ox = -frame->x;
        oy = -frame->y;
    }
    const double rw = t.regionWidth(), rh = t.regionHeight();
    if (rw <= 0 || rh <= 0) return;
    const Rectangle part = source.intersection({ox, oy, rw, rh});
    if (part.isEmpty()) return;
    // The scale comes from the whole source, not the clipped part, so trimmed edges leave a
    // proportional gap. With source x 0 to 10, dest x 0 to 20 and content 20 wide starting at 4,
    // the quad spans 8 to 20 and u runs from 0 to 0.3.
    const double sx = dest.width / source.width, sy = dest.height / source.height;
    const double x0 = dest.x + (part.x - source.x) * sx, y0 = dest.y + (part.y - source.y) * sy;
    const double x1 = x0 + part.width * sx, y1 = y0 + part.height * sy;
    const double u0 = (part.x - ox) / rw, v0 = (part.y - oy) / rh;
    const double u1 = (part.right() - ox) / rw, v1 = (part.bottom() - oy) / rh;
    QuadGeometry q;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of the index picks right and bit 1 bottom: top left, top right, bottom left,
        // bottom right.
        const bool right = i & 1, bottom = i & 2;
        const Point uv = t.uv(right ? u1 : u0, bottom ? v1 : v0);
        q.v[i] = Vertex{static_cast<float>(right ? x1 : x0), static_cast<float>(bottom ? y1 : y0), 0xFFFFFF, 1,
                        static_cast<float>(uv.x), static_cast<float>(uv.y)};
    }
    out.push_back(q);
}

Rectangle SlicedImage::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBox(width_, height_);
}

void SlicedImage::render(Painter& painter, double parentAlpha) {
    if (texture_->isDisposed()) return;
    // Alpha is applied at draw time and kept out of the cached quads, so a fade does not rebuild
    // them.
    const double a = parentAlpha * alpha();
    for (const QuadGeometry& q : quads()) painter.drawQuad(q, texture_->base(), a);
}

bool SlicedImage::getProperty(std::string_view name, double& out) const {
    if (name == "color") {
        out = color_;
        return true;
    }
    return DisplayObject::getProperty(name, out);
}

bool SlicedImage::setProperty(std::string_view name, double value) {
    if (name == "color") {
        // Negative or non-finite values become 0, black.
        setColor(std::isfinite(value) && value >= 0 ? static_cast<uint32_t>(value) : 0);
        return true;
    }
    return DisplayObject::setProperty(name, value);
}

}  // namespace rt::controls
