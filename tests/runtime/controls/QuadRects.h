#pragma once
// The quads of a sliced image as rectangles, for comparing geometry with tables.
#include <ostream>
#include <vector>

#include "runtime/controls/SlicedImage.h"

namespace rt::controls::test {

struct QuadRect {
    float x0, y0, x1, y1;
    bool operator==(const QuadRect&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const QuadRect& r) {
    return os << "[" << r.x0 << "," << r.y0 << " " << r.x1 << "," << r.y1 << "]";
}

inline std::vector<QuadRect> quadRects(const SlicedImage& image) {
    std::vector<QuadRect> out;
    for (const QuadGeometry& q : image.quads()) out.push_back({q.v[0].x, q.v[0].y, q.v[3].x, q.v[3].y});
    return out;
}

// The texture coordinates of a quad's top-left and bottom-right corners.
inline QuadRect uvRect(const QuadGeometry& q) { return {q.v[0].u, q.v[0].v, q.v[3].u, q.v[3].v}; }

}  // namespace rt::controls::test
