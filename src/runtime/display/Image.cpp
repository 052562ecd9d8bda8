/*
 * Draws a textured quad whose initial size comes from its texture; a later texture is stretched to
 * the current size until readjustSize() runs. render() rebuilds corners and texture coordinates
 * through geometry() on each call.
 */
#include "runtime/display/Image.h"

#include "runtime/base/Error.h"

namespace rt {

namespace {

const TexturePtr& checked(const TexturePtr& texture) {
    if (!texture) throw ArgumentError("Texture cannot be null");
    return texture;
}

}  // namespace

// The base is initialised before texture_, so the null check and both size reads happen before the
// pointer is moved.
Image::Image(TexturePtr texture)
    : Quad(checked(texture)->width(), checked(texture)->height(), 0xFFFFFF), texture_(std::move(texture)) {}

void Image::setTexture(TexturePtr texture) { texture_ = checked(texture); }

void Image::readjustSize() { setLocalSize(texture_->width(), texture_->height()); }

QuadGeometry Image::geometry() const {
    QuadGeometry g = Quad::geometry();
    const double w = localWidth(), h = localHeight();
    // A trimmed texture covers only part of its untrimmed frame, which the quad stands for.
    double left = 0, top = 0, right = w, bottom = h;
    if (const auto& frame = texture_->frame(); frame && frame->width > 0 && frame->height > 0) {
        const double sx = w / frame->width, sy = h / frame->height;
        // With a frame 100 wide at x = -10, a region 60 wide and a local width of 200, sx is 2,
        // left 20 and right 140.
        left = -frame->x * sx;
        top = -frame->y * sy;
        right = left + texture_->regionWidth() * sx;
        bottom = top + texture_->regionHeight() * sy;
    }
    const double xs[4] = {left, right, left, right};
    const double ys[4] = {top, top, bottom, bottom};
    // Bit 0 of i picks the right edge, bit 1 the bottom one.
    for (int i = 0; i < 4; ++i) {
        const Point uv = texture_->uv((i & 1) ? 1 : 0, (i & 2) ? 1 : 0);
        g.v[i].x = static_cast<float>(xs[i]);
        g.v[i].y = static_cast<float>(ys[i]);
        g.v[i].u = static_cast<float>(uv.x);
        g.v[i].v = static_cast<float>(uv.y);
    }
    return g;
}

void Image::render(Painter& painter, double parentAlpha) {
    if (texture_->isDisposed()) return;
    painter.drawQuad(geometry(), texture_->base(), parentAlpha * alpha());
}

}  // namespace rt
