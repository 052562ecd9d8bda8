#pragma once
// Plain 2D geometry in points: Point, Rectangle and an affine Matrix.
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // The common part; empty (zero size at the nearer corner) when they do not overlap.
    Rectangle intersection(const Rectangle& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    bool containsRect(const Rectangle& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    Rectangle united(const Rectangle& o) const {
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // this then m: the result first applies this matrix, then m.
    Matrix concat(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    // The axis-aligned bounds of the box (0, 0, w, h) after this transform.
    Rectangle transformBox(double w, double h) const { return transformRect({0, 0, w, h}); }
    // The axis-aligned bounds of a rectangle after this transform.
    Rectangle transformRect(const Rectangle& rc) const {
        const Point p[4] = {transform(rc.x, rc.y), transform(rc.right(), rc.y), transform(rc.x, rc.bottom()),
                            transform(rc.right(), rc.bottom())};
        double l = p[0].x, r = l, t = p[0].y, b = t;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            r = std::max(r, q.x);
            t = std::min(t, q.y);
            b = std::max(b, q.y);
        }
        return {l, t, r - l, b - t};
    }
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace rt
