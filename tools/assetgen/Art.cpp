/*
 * Draws outlined, shaded shapes by turning local coordinates into canvas ones and passing them to
 * Canvas fill and stroke calls. The mapping sits in the Pen's origin, unit and mirror fields.
 * Points go through at() and lengths through len(), so a shape follows the pen's placement and
 * size together. The outline goes down before the fill, which then covers its inner part.
 * mirrored() and moved() return changed copies bound to the same canvas, leaving the original pen
 * as it was.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::art {

namespace {

// Blends channel by channel, with t clamped so that 0 gives a and 1 gives b. With keepAlphaOfA the
// loop stops below bit 24 and a's alpha is carried over unblended. Example: black lightened by
// 0.35 gives 255 * 0.35 = 89.25, rounded to 0x59 in each colour channel.
uint32_t channelMix(uint32_t a, uint32_t b, double t, bool keepAlphaOfA) {
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = keepAlphaOfA ? (a & 0xFF000000u) : 0;
    for (int shift = 0; shift < (keepAlphaOfA ? 24 : 32); shift += 8) {
        const double v = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

}  // namespace

uint32_t lighter(uint32_t argb, double t) { return channelMix(argb, 0xFFFFFFFFu, t, true); }
uint32_t darker(uint32_t argb, double t) { return channelMix(argb, 0xFF000000u, t, true); }
uint32_t mixColor(uint32_t a, uint32_t b, double t) { return channelMix(a, b, t, false); }
// Replaces the old alpha rather than scaling it: WHITE at 0.55 becomes 0x8CFFFFFF, since 0.55 *
// 255 rounds to 140.
uint32_t withAlpha(uint32_t argb, double alpha) {
    return (argb & 0x00FFFFFFu) | (static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)) << 24);
}

// A positive inner radius doubles the point count and puts the odd points on it; otherwise the
// result is a regular polygon with `tips` corners. Five tips with an inner radius give ten points
// 36 degrees apart. Starting at -pi/2 points upwards because canvas y grows downwards.
std::vector<Vec2> starPoints(double cx, double cy, double outer, double inner, int tips) {
    std::vector<Vec2> pts;
    const int n = inner > 0 ? tips * 2 : tips;
    for (int i = 0; i < n; ++i) {
        const double r = (inner > 0 && i % 2 == 1) ? inner : outer;
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / n;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

Pen Pen::mirrored(double mirrorX) const {
    Pen p = *this;
    // Toggles, so mirroring an already mirrored pen turns the mirror off whatever axis is passed.
    p.mirror_ = !mirror_;
    p.mirrorX_ = mirrorX;
    return p;
}

Pen Pen::moved(double dx, double dy, double scale) const {
    Pen p = *this;
    // The new origin is found through the current mirror, but the copy then drops the mirror: a
    // part lands on the mirrored side while its own shapes are not flipped.
    const Vec2 o = at(dx, dy);
    p.ox_ = o.x;
    p.oy_ = o.y;
    p.s_ = s_ * scale;
    p.mirror_ = false;
    // Cancels the scale so outlines keep their canvas thickness: at scale 2 a line of 2.2 becomes
    // 1.1, and len() gives the same width as before. The scale must not be zero.
    p.line = line / scale;
    return p;
}

Vec2 Pen::at(double x, double y) const {
    if (mirror_) x = 2 * mirrorX_ - x;
    return {ox_ + s_ * x, oy_ + s_ * y};
}

Paint Pen::vertical(uint32_t top, uint32_t bottom, double y0, double y1) const {
    return Paint::vertical(top, bottom, at(0, y0).y, at(0, y1).y);
}

Paint Pen::shade(uint32_t color, double y0, double y1) const {
    return vertical(lighter(color, 0.35), darker(color, 0.08), y0, y1);
}

void Pen::rect(double x, double y, double w, double h, const Paint& p, bool outline) const {
    roundRect(x, y, w, h, 0, p, outline);
}

void Pen::roundRect(double x, double y, double w, double h, double r, const Paint& p, bool outline) const {
    const Vec2 a = at(x, y), b = at(x + w, y + h);
    // Under a mirror the local left corner maps to the right, so the box is rebuilt from the
    // smaller coordinates and absolute sizes.
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y), cw = std::abs(b.x - a.x), ch = std::abs(b.y - a.y);
    if (outline) {
        // A ring rather than a filled backdrop, so translucent fills stay translucent; it reaches
        // half a pixel under the fill so no seam shows between them.
        const double lw = len(line), under = 0.5 / c_.scale();
        c_.strokeRoundRect(l - lw, t - lw, cw + 2 * lw, ch + 2 * lw, len(r) + lw, lw + under, Paint::solid(outlineColor));
    }
    c_.fillRoundRect(l, t, cw, ch, len(r), p);
}

void Pen::circle(double cx, double cy, double r, const Paint& p, bool outline) const {
    const Vec2 c = at(cx, cy);
    if (outline) c_.strokeCircle(c.x, c.y, len(r + line), len(line) + 0.5 / c_.scale(), Paint::solid(outlineColor));
    c_.fillCircle(c.x, c.y, len(r), p);
}

void Pen::ellipse(double cx, double cy, double rx, double ry, const Paint& p, bool outline) const {
    const Vec2 c = at(cx, cy);
    // The outline here is a larger filled ellipse, not a ring, so a translucent fill lets the
    // outline colour through.
    if (outline) c_.fillEllipse(c.x, c.y, len(rx + line), len(ry + line), Paint::solid(outlineColor));
    c_.fillEllipse(c.x, c.y, len(rx), len(ry), p);
}

void Pen::polygon(std::vector<Vec2> points, const Paint& p, bool outline) const {
    for (Vec2& v : points) v = at(v.x, v.y);
    if (outline) {
        const Paint o = Paint::solid(outlineColor);
        // Joins the last point to the first as well. Lines are centred on the edge, so they are
        // twice the outline width and the fill drawn afterwards hides the inner half. With no
        // points, j wraps but the loop never runs.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            c_.drawLine(points[j].x, points[j].y, points[i].x, points[i].y, 2 * len(line), o);
    }
    c_.fillPolygon(points, p);
}

void Pen::stroke(double x0, double y0, double x1, double y1, double width, const Paint& p) const {
    const Vec2 a = at(x0, y0), b = at(x1, y1);
    c_.drawLine(a.x, a.y, b.x, b.y, len(width), p);
}

void Pen::polyline(const std::vector<Vec2>& points, double width, const Paint& p) const {
    for (size_t i = 1; i < points.size(); ++i) stroke(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width, p);
}

void Pen::ring(double cx, double cy, double r, double width, const Paint& p) const {
    const Vec2 c = at(cx, cy);
    c_.strokeCircle(c.x, c.y, len(r), len(width), p);
}

void Pen::star(double cx, double cy, double outer, double inner, const Paint& p, bool outline) const {
    polygon(starPoints(cx, cy, outer, inner, 5), p, outline);
}

void Pen::heart(double cx, double cy, double size, const Paint& p, bool outline) const {
    std::vector<Vec2> pts;
    for (int i = 0; i < 48; ++i) {
        const double t = i * 2 * std::numbers::pi / 48;
        // A parametric heart 32 units wide, hence the division by 32 to make it `size` wide. It is
        // not centred vertically: at size 32 the notch is 5 above cy and the tip 17 below.
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        pts.push_back({cx + x * size / 32, cy + y * size / 32});
    }
    polygon(pts, p, outline);
}

void Pen::gloss(double cx, double cy, double rx, double ry, double alpha) const {
    ellipse(cx, cy, rx, ry, Paint::solid(withAlpha(WHITE, alpha)), false);
}

}  // namespace assetgen::art
