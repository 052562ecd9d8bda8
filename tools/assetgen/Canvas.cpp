/*
 * Draws each shape by measuring a signed distance at pixel centres and turning it into a coverage
 * that blends a paint into a float buffer. The shape calls build a distance function and hand it,
 * with a box, to fillShape, which asks the Paint for a colour and passes it to blend. The buffer
 * holds premultiplied colour: clear and blend multiply by alpha on the way in, and pixel divides
 * by it on the way out for rgba and encodePng. Shapes composite over what is already there, so
 * call order is stacking order.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "Png.h"

namespace assetgen {
namespace {

// Shift 24 picks alpha, 16 red, 8 green and 0 blue, scaled to 0 to 1: 0x80 gives 128/255, about
// 0.502.
double channel(uint32_t argb, int shift) { return static_cast<double>((argb >> shift) & 0xFF) / 255.0; }

// Interpolates the four channels separately in straight alpha, so a fade from white to 0x00000000
// also darkens on the way (halfway is 0x80808080). Fade to 0x00FFFFFF to keep the hue.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    // Positions past either end of a gradient take the end colour. Without the clamp a channel
    // could exceed 255 and spill into its neighbour's bits.
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double v = channel(a, shift) * (1 - t) + channel(b, shift) * t;
        out |= static_cast<uint32_t>(std::lround(v * 255.0)) << shift;
    }
    return out;
}

// Negative inside, positive outside. The point is folded into one quadrant about the centre and
// measured from the centre of the corner arc: the hypot term counts beyond it, the min term within
// it. For a 10 by 10 box with r 2, the centre gives qx = qy = -3, so 0 - 3 - 2 = -5.
double roundRectDistance(double px, double py, double x, double y, double w, double h, double r) {
    // Limits the corners to half the shorter side, where the arcs meet. w and h must not be
    // negative, or the clamp's bounds would be reversed.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    const double qx = std::abs(px - (x + w / 2)) - w / 2 + r;
    const double qy = std::abs(py - (y + h / 2)) - h / 2 + r;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    const double ex = x1 - x0, ey = y1 - y0;
    const double len2 = ex * ex + ey * ey;
    // Projects the point onto the segment and holds it between the ends, which gives drawLine its
    // round caps. A segment of zero length has no direction, so t stays 0 and the distance is to
    // that single point.
    const double t = len2 > 0 ? std::clamp(((px - x0) * ex + (py - y0) * ey) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(px - (x0 + ex * t), py - (y0 + ey * t));
}

}  // namespace

Canvas::Paint Canvas::Paint::solid(uint32_t argb) {
    Paint p;
    // kind_ keeps its default, Solid, so at() returns from_ whatever the position.
    p.from_ = p.to_ = argb;
    return p;
}

Canvas::Paint Canvas::Paint::linear(uint32_t from, uint32_t to, double x0, double y0, double x1, double y1) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.from_ = from;
    p.to_ = to;
    p.x0_ = x0;
    p.y0_ = y0;
    p.x1_ = x1;
    p.y1_ = y1;
    return p;
}

Canvas::Paint Canvas::Paint::vertical(uint32_t top, uint32_t bottom, double y0, double y1) {
    // With no x part in the direction only y counts: from y0 10 to y1 30, y 15 gives t = 0.25.
    return linear(top, bottom, 0, y0, 0, y1);
}

Canvas::Paint Canvas::Paint::radial(uint32_t inner, uint32_t outer, double cx, double cy, double radius) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.from_ = inner;
    p.to_ = outer;
    // A radial paint keeps its centre in x0_ and y0_; x1_ and y1_ stay unused.
    p.x0_ = cx;
    p.y0_ = cy;
    p.radius_ = radius;
    return p;
}

uint32_t Canvas::Paint::at(double x, double y) const {
    switch (kind_) {
        case Kind::Solid: return from_;
        case Kind::Linear: {
            const double dx = x1_ - x0_, dy = y1_ - y0_;
            const double len2 = dx * dx + dy * dy;
            // Coinciding ends would divide by zero, so they give the first colour everywhere.
            return mix(from_, to_, len2 > 0 ? ((x - x0_) * dx + (y - y0_) * dy) / len2 : 0);
        }
        case Kind::Radial:
            // A radius of zero or less counts every point as beyond the edge and gives the outer
            // colour.
            return mix(from_, to_, radius_ > 0 ? std::hypot(x - x0_, y - y0_) / radius_ : 1);
    }
    return from_;
}

// The 1e-9 stops rounding noise from adding a pixel: 100 * 1.1 comes out just above 110 and would
// otherwise round up to 111. Each side has at least one pixel, and the buffer starts transparent.
// px_ is sized from pw_ and ph_, so they must stay declared before it.
Canvas::Canvas(double widthPoints, double heightPoints, double scale)
    : widthPoints_(widthPoints),
      heightPoints_(heightPoints),
      scale_(scale),
      pw_(std::max(1, static_cast<int>(std::ceil(widthPoints * scale - 1e-9)))),
      ph_(std::max(1, static_cast<int>(std::ceil(heightPoints * scale - 1e-9)))),
      px_(static_cast<size_t>(pw_) * static_cast<size_t>(ph_) * 4, 0.0f) {}

// Overwrites instead of blending, so the default 0 makes the canvas transparent again.
void Canvas::clear(uint32_t argb) {
    const float a = static_cast<float>(channel(argb, 24));
    const float r = static_cast<float>(channel(argb, 16)) * a;
    const float g = static_cast<float>(channel(argb, 8)) * a;
    const float b = static_cast<float>(channel(argb, 0)) * a;
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = r;
        px_[i + 1] = g;
        px_[i + 2] = b;
        px_[i + 3] = a;
    }
}

// Composites source over destination, with coverage scaling the source's alpha: opaque red at
// coverage 0.5 on an empty pixel stores red 0.5 and alpha 0.5.
void Canvas::blend(int px, int py, uint32_t argb, double coverage) {
    // Dropping pixels outside the canvas lets fillMask place a mask partly over the edge.
    if (px < 0 || py < 0 || px >= pw_ || py >= ph_ || coverage <= 0) return;
    const double a = channel(argb, 24) * std::min(coverage, 1.0);
    float* d = &px_[(static_cast<size_t>(py) * static_cast<size_t>(pw_) + static_cast<size_t>(px)) * 4];
    const double keep = 1 - a;
    d[0] = static_cast<float>(channel(argb, 16) * a + d[0] * keep);
    d[1] = static_cast<float>(channel(argb, 8) * a + d[1] * keep);
    d[2] = static_cast<float>(channel(argb, 0) * a + d[2] * keep);
    d[3] = static_cast<float>(a + d[3] * keep);
}

// The box must enclose the shape, since pixels beyond its small margin are not tested. The
// distance function takes and returns points.
template <class Distance>
void Canvas::fillShape(double left, double top, double right, double bottom, const Paint& paint,
                       Distance distance) {
    // The extra pixel on each side leaves room for the antialiasing ramp. Clipping to the canvas
    // makes the loops empty for a shape wholly outside.
    const int x0 = std::max(0, static_cast<int>(std::floor(left * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top * scale_)) - 1);
    const int x1 = std::min(pw_, static_cast<int>(std::ceil(right * scale_)) + 1);
    const int y1 = std::min(ph_, static_cast<int>(std::ceil(bottom * scale_)) + 1);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // At scale 2, a pixel centre 0.1 points outside the edge is 0.2 pixels away and gets
            // coverage 0.3; from 0.25 points on it gets none.
            const double x = (px + 0.5) / scale_, y = (py + 0.5) / scale_;
            // A pixel-wide ramp across the edge gives the antialiasing.
            const double coverage = std::clamp(0.5 - distance(x, y) * scale_, 0.0, 1.0);
            if (coverage > 0) blend(px, py, paint.at(x, y), coverage);
        }
    }
}

void Canvas::fillRect(double x, double y, double w, double h, const Paint& paint) {
    fillRoundRect(x, y, w, h, 0, paint);
}

void Canvas::fillRoundRect(double x, double y, double w, double h, double radius, const Paint& paint) {
    if (w <= 0 || h <= 0) return;
    fillShape(x, y, x + w, y + h, paint,
              [=](double px, double py) { return roundRectDistance(px, py, x, y, w, h, radius); });
}

void Canvas::strokeRoundRect(double x, double y, double w, double h, double radius, double lineWidth,
                             const Paint& paint) {
    if (w <= 0 || h <= 0 || lineWidth <= 0) return;
    // Keeps the hole's sides at zero or more when the line is thicker than the shape allows.
    const double lw = std::min(lineWidth, std::min(w, h) / 2);
    // Taking the line width off the corner radius keeps both arcs concentric, so the line stays
    // even round corners: radius 8 and width 3 leave 5.
    const double inner = std::max(0.0, std::min(radius, std::min(w, h) / 2) - lw);
    fillShape(x, y, x + w, y + h, paint, [=](double px, double py) {
        const double outside = roundRectDistance(px, py, x, y, w, h, radius);
        const double hole = roundRectDistance(px, py, x + lw, y + lw, w - 2 * lw, h - 2 * lw, inner);
        // The larger distance wins, which intersects the shape with everything outside the hole.
        // Within the hole -hole is positive, so nothing is painted.
        return std::max(outside, -hole);
    });
}

void Canvas::fillCircle(double cx, double cy, double r, const Paint& paint) {
    if (r <= 0) return;
    fillShape(cx - r, cy - r, cx + r, cy + r, paint,
              [=](double px, double py) { return std::hypot(px - cx, py - cy) - r; });
}

void Canvas::strokeCircle(double cx, double cy, double r, double lineWidth, const Paint& paint) {
    if (r <= 0 || lineWidth <= 0) return;
    const double inner = std::max(0.0, r - lineWidth);
    fillShape(cx - r, cy - r, cx + r, cy + r, paint, [=](double px, double py) {
        const double d = std::hypot(px - cx, py - cy);
        // With r 10 and lineWidth 3, d = 8 gives max(-2, -1) = -1, on the ring, and d = 5 gives
        // max(-5, 2) = 2, in the hole.
        return std::max(d - r, inner - d);
    });
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, const Paint& paint) {
    if (rx <= 0 || ry <= 0) return;
    // Distance in the circle the ellipse is stretched from; close enough at the edge for
    // antialiasing.
    const double m = std::min(rx, ry);
    // Scaling by the smaller radius understates distance along the longer axis: with rx 20 and ry
    // 10, a point 2 beyond the long end yields 1, so the ramp is wider there.
    fillShape(cx - rx, cy - ry, cx + rx, cy + ry, paint, [=](double px, double py) {
        return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1) * m;
    });
}

void Canvas::fillPolygon(const std::vector<Vec2>& pts, const Paint& paint) {
    if (pts.size() < 3) return;
    double l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (const Vec2& p : pts) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    // Capturing pts by reference works because fillShape calls the function only before it
    // returns.
    fillShape(l, t, r, b, paint, [&pts](double px, double py) {
        double d = 1e30;
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2& a = pts[i];
            const Vec2& c = pts[j];
            d = std::min(d, segmentDistance(px, py, a.x, a.y, c.x, c.y));
            // Even-odd test with a ray towards larger x, so areas a self-crossing outline covers
            // twice stay empty. The one-sided comparison counts a shared corner once and skips
            // horizontal edges, which keeps the division from being by zero.
            if ((a.y > py) != (c.y > py) && px < (c.x - a.x) * (py - a.y) / (c.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -d : d;
    });
}

void Canvas::drawLine(double x0, double y0, double x1, double y1, double lineWidth, const Paint& paint) {
    if (lineWidth <= 0) return;
    const double h = lineWidth / 2;
    fillShape(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, paint,
              [=](double px, double py) { return segmentDistance(px, py, x0, y0, x1, y1) - h; });
}

// Copies pixel for pixel without resampling, hence the need for equal scales. The offset rounds to
// whole pixels: x 1.3 at scale 2 is 2.6, so 3.
void Canvas::draw(const Canvas& source, double x, double y) {
    const int ox = static_cast<int>(std::lround(x * scale_));
    const int oy = static_cast<int>(std::lround(y * scale_));
    for (int sy = 0; sy < source.ph_; ++sy) {
        for (int sx = 0; sx < source.pw_; ++sx) {
            const int dx = ox + sx, dy = oy + sy;
            if (dx < 0 || dy < 0 || dx >= pw_ || dy >= ph_) continue;
            const float* s = &source.px_[(static_cast<size_t>(sy) * static_cast<size_t>(source.pw_) +
                                          static_cast<size_t>(sx)) * 4];
            float* d = &px_[(static_cast<size_t>(dy) * static_cast<size_t>(pw_) + static_cast<size_t>(dx)) * 4];
            const float keep = 1 - s[3];
            for (int k = 0; k < 4; ++k) d[k] = s[k] + d[k] * keep;
        }
    }
}

void Canvas::fillMask(const std::vector<float>& mask, int maskWidth, int maskHeight, int px, int py,
                      const Paint& paint) {
    for (int my = 0; my < maskHeight; ++my) {
        for (int mx = 0; mx < maskWidth; ++mx) {
            const float coverage = mask[static_cast<size_t>(my) * static_cast<size_t>(maskWidth) + static_cast<size_t>(mx)];
            if (coverage <= 0) continue;
            const int x = px + mx, y = py + my;
            // The mask is placed in pixels, but the paint is asked in points, so a gradient lines
            // up with one used for shapes.
            blend(x, y, paint.at((x + 0.5) / scale_, (y + 0.5) / scale_), coverage);
        }
    }
}

// Scaling all four premultiplied channels fades a pixel without shifting its hue. It acts on what
// has been drawn so far; later drawing is not clipped.
void Canvas::keepInsideRoundRect(double x, double y, double w, double h, double radius) {
    for (int py = 0; py < ph_; ++py) {
        for (int px = 0; px < pw_; ++px) {
            const double d = roundRectDistance((px + 0.5) / scale_, (py + 0.5) / scale_, x, y, w, h, radius);
            const float keep = static_cast<float>(std::clamp(0.5 - d * scale_, 0.0, 1.0));
            if (keep >= 1) continue;
            float* p = &px_[(static_cast<size_t>(py) * static_cast<size_t>(pw_) + static_cast<size_t>(px)) * 4];
            for (int k = 0; k < 4; ++k) p[k] *= keep;
        }
    }
}

uint32_t Canvas::pixel(int px, int py) const {
    if (px < 0 || py < 0 || px >= pw_ || py >= ph_) return 0;
    const float* s = &px_[(static_cast<size_t>(py) * static_cast<size_t>(pw_) + static_cast<size_t>(px)) * 4];
    const double a = std::clamp(static_cast<double>(s[3]), 0.0, 1.0);
    // A transparent pixel has no colour to recover, and the division below would be by zero.
    if (a <= 0) return 0;
    // Undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5, stored as 128.
    auto byte = [&](float premultiplied) {
        return static_cast<uint32_t>(std::lround(std::clamp(premultiplied / a, 0.0, 1.0) * 255.0));
    };
    return static_cast<uint32_t>(std::lround(a * 255.0)) << 24 | byte(s[0]) << 16 | byte(s[1]) << 8 | byte(s[2]);
}

std::vector<uint8_t> Canvas::rgba() const {
    std::vector<uint8_t> out(static_cast<size_t>(pw_) * static_cast<size_t>(ph_) * 4);
    size_t i = 0;
    for (int y = 0; y < ph_; ++y) {
        for (int x = 0; x < pw_; ++x) {
            // Reorders the packed value into bytes: 0x80FF4000 is written as FF 40 00 80.
            const uint32_t p = pixel(x, y);
            out[i++] = static_cast<uint8_t>(p >> 16);
            out[i++] = static_cast<uint8_t>(p >> 8);
            out[i++] = static_cast<uint8_t>(p);
            out[i++] = static_cast<uint8_t>(p >> 24);
        }
    }
    return out;
}

std::string Canvas::encodePng() const { return Png::encode(pw_, ph_, rgba()); }

}  // namespace assetgen
