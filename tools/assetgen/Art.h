#pragma once
// The house style of the game's art: a pastel palette, one dark outline colour, and a pen that
// draws outlined, softly shaded shapes in a local coordinate system (origin, unit size, mirror)
// onto a Canvas, so one drawing serves an icon, a picture and an animation part alike.
#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace assetgen::art {

using Paint = Canvas::Paint;
using Vec2 = Canvas::Vec2;

constexpr uint32_t OUTLINE = 0xFF3B3350;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t CREAM = 0xFFFFF6D5;
constexpr uint32_t PINK = 0xFFFF9EC4;
constexpr uint32_t SOFT_PINK = 0xFFFFC9DE;
constexpr uint32_t RED = 0xFFF26B6B;
constexpr uint32_t ORANGE = 0xFFFFB26B;
constexpr uint32_t YELLOW = 0xFFFFDF6E;
constexpr uint32_t GOLD = 0xFFF5C342;
constexpr uint32_t LIME = 0xFFC5E87A;
constexpr uint32_t GREEN = 0xFF86D08A;
constexpr uint32_t MINT = 0xFF8EE3C8;
constexpr uint32_t SKY = 0xFF9FD6FF;
constexpr uint32_t BLUE = 0xFF6FA8F0;
constexpr uint32_t NAVY = 0xFF3A4A8C;
constexpr uint32_t LAVENDER = 0xFFC9B6FF;
constexpr uint32_t PURPLE = 0xFF9A7BE0;
constexpr uint32_t BROWN = 0xFFB07A55;
constexpr uint32_t DARK_BROWN = 0xFF6E4A35;
constexpr uint32_t BEIGE = 0xFFF2D7B0;
constexpr uint32_t GREY = 0xFFC4C4D0;
constexpr uint32_t DARK_GREY = 0xFF6C6A7A;
constexpr uint32_t BLACK = 0xFF2A2633;

uint32_t lighter(uint32_t argb, double t);
uint32_t darker(uint32_t argb, double t);
uint32_t withAlpha(uint32_t argb, double alpha);
uint32_t mixColor(uint32_t a, uint32_t b, double t);

// Local coordinates (x, y) map to canvas points (ox + s * x, oy + s * y), with x mirrored
// about the local `mirrorX` when mirrored. Shapes with `outline` true get a ring of the
// outline colour `line` units wide around them.
class Pen {
public:
    Pen(Canvas& canvas, double ox = 0, double oy = 0, double unit = 1) : c_(canvas), ox_(ox), oy_(oy), s_(unit) {}

    Pen mirrored(double mirrorX) const;
    Pen moved(double dx, double dy, double scale = 1) const;
    Canvas& canvas() const { return c_; }
    Vec2 at(double x, double y) const;
    double len(double v) const { return v * s_; }

    double line = 2.2;  // outline width, local units
    uint32_t outlineColor = OUTLINE;

    // A soft top-lit gradient of the colour for a shape spanning y0..y1.
    Paint shade(uint32_t color, double y0, double y1) const;
    Paint flat(uint32_t color) const { return Paint::solid(color); }
    Paint vertical(uint32_t top, uint32_t bottom, double y0, double y1) const;

    void rect(double x, double y, double w, double h, const Paint& p, bool outline = false) const;
    void roundRect(double x, double y, double w, double h, double r, const Paint& p, bool outline = true) const;
    void circle(double cx, double cy, double r, const Paint& p, bool outline = true) const;
    void ellipse(double cx, double cy, double rx, double ry, const Paint& p, bool outline = true) const;
    void polygon(std::vector<Vec2> points, const Paint& p, bool outline = true) const;
    void stroke(double x0, double y0, double x1, double y1, double width, const Paint& p) const;
    // A line through the points with round joins.
    void polyline(const std::vector<Vec2>& points, double width, const Paint& p) const;
    void ring(double cx, double cy, double r, double width, const Paint& p) const;
    // A five-pointed star.
    void star(double cx, double cy, double outer, double inner, const Paint& p, bool outline = true) const;
    void heart(double cx, double cy, double size, const Paint& p, bool outline = true) const;
    // A glossy white highlight on the upper left of a round shape.
    void gloss(double cx, double cy, double rx, double ry, double alpha = 0.55) const;

private:
    Canvas& c_;
    double ox_, oy_, s_;
    bool mirror_ = false;
    double mirrorX_ = 0;
};

// Points of a star or a regular polygon around (cx, cy), first point straight up.
std::vector<Vec2> starPoints(double cx, double cy, double outer, double inner, int tips);

}  // namespace assetgen::art
