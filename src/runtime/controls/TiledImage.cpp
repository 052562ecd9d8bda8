/*
 * Covers the image's explicit size with one quad per tile, row by row, stepping by the texture's
 * size times a scale that falls back to 1 when it is not finite and positive.
 */
#include "runtime/controls/TiledImage.h"

#include <algorithm>
#include <cmath>

namespace rt::controls {

namespace {

// A size far beyond any screen must not make millions of quads.
constexpr double kMaxTiles = 1 << 16;

double validScale(double s) { return std::isfinite(s) && s > 0 ? s : 1; }

}  // namespace

TiledImage::TiledImage(TexturePtr texture, double textureScale)
    : SlicedImage(texture, texture ? texture->width() * validScale(textureScale) : 0,
                  texture ? texture->height() * validScale(textureScale) : 0),
      textureScale_(validScale(textureScale)) {}

void TiledImage::setTextureScale(double scale) {
    textureScale_ = validScale(scale);
    invalidate();
}

void TiledImage::buildQuads(std::vector<QuadGeometry>& out) const {
    const double tw = texture()->width(), th = texture()->height();
    const double stepX = tw * textureScale_, stepY = th * textureScale_;
    const double w = explicitWidth(), h = explicitHeight();
    if (!(stepX > 0) || !(stepY > 0)) return;
    // Over the limit no tile is drawn at all.
    if (std::ceil(w / stepX) * std::ceil(h / stepY) > kMaxTiles) return;
    for (double y = 0; y < h; y += stepY) {
        const double dh = std::min(stepY, h - y);
        for (double x = 0; x < w; x += stepX) {
            const double dw = std::min(stepX, w - x);
            // The source part is in texture units, so the drawn size is divided by the scale: a
            // 32-wide texture at scale 2 across 100 gives tiles of 64 and 36, the second showing
            // 18 of the 32.
            addSlice(out, {0, 0, dw / textureScale_, dh / textureScale_}, {x, y, dw, dh});
        }
    }
}

}  // namespace rt::controls
