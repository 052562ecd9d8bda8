/*
 * Turns a UTF-8 string into one coverage mask and fills that mask onto the canvas. Both drawing
 * calls end in paint(), which picks a pixel size that fits, merges the glyphs into the mask,
 * thickens it for bold, and fills the ring before the letters. Callers work in points; the canvas
 * scale converts them to pixels on the way in. Rasterizers are kept per pixel size and shared by
 * measuring and painting.
 */
#include "WordPainter.h"

#include <algorithm>
#include <cmath>

#include "LiteralScanner.h"

namespace assetgen {

namespace {

// Each output pixel takes the strongest coverage in reach, weighted by distance: full weight up to
// radius - 0.5, none from radius + 0.5. With radius 1.5, a neighbour at distance 1 counts fully, a
// diagonal one (1.414) at about 0.586, and one at distance 2 not at all. Results go to a second
// buffer so that growth does not feed on itself.
std::vector<float> dilate(const std::vector<float>& mask, int w, int h, double radius) {
    if (radius <= 0) return mask;
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<float> out(mask.size(), 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    const float fall = static_cast<float>(std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0));
                    if (fall > 0) v = std::max(v, mask[static_cast<size_t>(sy) * w + sx] * fall);
                }
            out[static_cast<size_t>(y) * w + x] = v;
        }
    return out;
}

}  // namespace

WordPainter::WordPainter(std::string fontFile) : fontFile_(std::move(fontFile)) {}

WordPainter::~WordPainter() = default;

// The returned reference survives later additions because the vector holds pointers, not the
// rasterizers themselves.
const GlyphRasterizer& WordPainter::rasterizer(int pixelSize) {
    for (auto& r : fonts_)
        if (r->pixelSize() == pixelSize) return *r;
    fonts_.push_back(std::make_unique<GlyphRasterizer>(fontFile_, pixelSize));
    return *fonts_.back();
}

double WordPainter::width(const std::string& text, double size, double scale) {
    const GlyphRasterizer& font = rasterizer(std::max(6, static_cast<int>(std::lround(size * scale))));
    double w = 0;
    for (char32_t c : LiteralScanner::decodeUtf8(text))
        if (font.hasGlyph(c)) w += font.render(c).advance;
    return w / scale;
}

void WordPainter::draw(Canvas& canvas, const std::string& text, double cx, double cy, const Style& style) {
    paint(canvas, text, cx, cy, style, style.fill, style.fill);
}

void WordPainter::drawGradient(Canvas& canvas, const std::string& text, double cx, double cy, const Style& style,
                               uint32_t top, uint32_t bottom) {
    paint(canvas, text, cx, cy, style, top, bottom);
}

void WordPainter::paint(Canvas& canvas, const std::string& text, double cx, double cy, const Style& style,
                        uint32_t top, uint32_t bottom) {
    const double scale = canvas.scale();
    const std::u32string chars = LiteralScanner::decodeUtf8(text);
    const int spacing = static_cast<int>(std::lround(style.spacing * scale));
    // The loop below shrinks by a twentieth with integer truncation, for example 40, 38, 36, until
    // the text plus its bold margin fits maxWidth or 6 pixels is reached.
    int px = std::max(6, static_cast<int>(std::lround(style.size * scale)));
    auto measure = [&](const GlyphRasterizer& font) {
        int w = 0;
        for (char32_t c : chars)
            if (font.hasGlyph(c)) w += font.render(c).advance + spacing;
        // Every drawn glyph added a spacing, so the one after the last is taken off again.
        return w - (chars.empty() ? 0 : spacing);
    };
    while (px > 6 && measure(rasterizer(px)) + 2 * style.bold * scale > style.maxWidth * scale) px = std::max(6, px * 19 / 20);
    const GlyphRasterizer& font = rasterizer(px);
    const int bold = static_cast<int>(std::ceil(style.bold * scale));
    const int ring = style.ring ? static_cast<int>(std::ceil(style.ringWidth * scale)) : 0;
    // Both dilations need room to grow inside the mask, since they cannot write past its edge.
    const int pad = bold + ring + 2;
    const int mw = measure(font) + 2 * pad, mh = font.lineHeight() + 2 * pad;
    std::vector<float> mask(static_cast<size_t>(mw) * mh, 0.f);
    int pen = pad;
    for (char32_t c : chars) {
        if (!font.hasGlyph(c)) continue;
        const auto g = font.render(c);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int mx = pen + g.left + x, my = pad + font.ascender() - g.top + y;
                if (mx < 0 || my < 0 || mx >= mw || my >= mh) continue;
                float& m = mask[static_cast<size_t>(my) * mw + mx];
                // The maximum, not the sum, keeps overlapping glyphs within 0 to 1.
                m = std::max(m, g.coverage[static_cast<size_t>(y) * g.width + x] / 255.f);
            }
        pen += g.advance + spacing;
    }
    if (style.bold > 0) mask = dilate(mask, mw, mh, style.bold * scale);
    const int ox = static_cast<int>(std::lround(cx * scale)) - mw / 2;
    const int oy = static_cast<int>(std::lround(cy * scale)) - mh / 2;
    // The ring grows from the already bold mask and is filled first, so the letters cover its
    // inner part.
    if (ring > 0)
        canvas.fillMask(dilate(mask, mw, mh, style.ringWidth * scale), mw, mh, ox, oy, Canvas::Paint::solid(style.ring));
    const double y0 = (oy + pad) / scale, y1 = (oy + mh - pad) / scale;
    // A gradient runs across the line box.
    canvas.fillMask(mask, mw, mh, ox, oy,
                    top == bottom ? Canvas::Paint::solid(top) : Canvas::Paint::vertical(top, bottom, y0, y1));
}

}  // namespace assetgen
