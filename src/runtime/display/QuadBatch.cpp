/*
 * Keeps a list of quads frozen as they were when added, and draws them in that order. addQuad
 * bakes position and alpha into copied vertices, so later changes to the source quad do not show
 * here. The batch's own alpha is applied only in render, and its own matrix in getBounds.
 */
#include "runtime/display/QuadBatch.h"

#include <algorithm>

namespace rt {

void QuadBatch::addQuad(const Quad& quad, double alpha, const Matrix* matrix) {
    const Matrix m = matrix ? *matrix : quad.transformationMatrix();
    Item item;
    item.geometry = quad.geometry();
    const float a = static_cast<float>(alpha * quad.alpha());
    for (Vertex& v : item.geometry.v) {
        const Point p = m.transform(v.x, v.y);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        // Three factors end up in the vertex: a corner alpha of 0.5, a quad alpha of 0.5 and an
        // argument of 1 give 0.25.
        v.alpha *= a;
    }
    // An image passed as a plain quad still brings its texture.
    if (const auto* image = dynamic_cast<const Image*>(&quad)) item.texture = image->texture()->base();
    items_.push_back(std::move(item));
}

void QuadBatch::addImage(const Image& image, double alpha, const Matrix* matrix) { addQuad(image, alpha, matrix); }

void QuadBatch::reset() { items_.clear(); }

Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const {
    const Matrix m = getTransformationMatrix(targetSpace);
    if (items_.empty()) {
        // An empty batch still has a position: a zero-sized box at its origin, seen from the
        // target space.
        const Point p = m.transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    bool first = true;
    double l = 0, t = 0, r = 0, b = 0;
    for (const Item& item : items_) {
        for (const Vertex& v : item.geometry.v) {
            const Point p = m.transform(v.x, v.y);
            // The first vertex seeds all four limits; starting from 0 would pull the origin into
            // the box.
            if (first) {
                l = r = p.x;
                t = b = p.y;
                first = false;
            }
            l = std::min(l, p.x);
            r = std::max(r, p.x);
            t = std::min(t, p.y);
            b = std::max(b, p.y);
        }
    }
    return {l, t, r - l, b - t};
}

void QuadBatch::render(Painter& painter, double parentAlpha) {
    const double a = parentAlpha * alpha();
    for (const Item& item : items_) painter.drawQuad(item.geometry, item.texture, a);
}

}  // namespace rt
