/*
 * Draws a rectangle whose four corners each carry a colour and an alpha, and offers its colour as
 * a property by name. Rendering and batching both take their vertices from geometry(), which is
 * virtual, so a subclass can change what is drawn by overriding that one method. Colours are
 * masked to 24 bits on every path in, and corner indices outside 0 to 3 throw.
 */
#include "runtime/display/Quad.h"

#include <algorithm>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace rt {

namespace {

void checkVertex(int vertex) {
    if (vertex < 0 || vertex > 3) throw RangeError("Invalid vertex index");
}

}  // namespace

Quad::Quad(double width, double height, uint32_t color) : w_(width), h_(height) {
    colors_.fill(color & 0xFFFFFF);
}

void Quad::setColor(uint32_t rgb) { colors_.fill(rgb & 0xFFFFFF); }

uint32_t Quad::getVertexColor(int vertex) const {
    checkVertex(vertex);
    return colors_[vertex];
}

void Quad::setVertexColor(int vertex, uint32_t rgb) {
    checkVertex(vertex);
    colors_[vertex] = rgb & 0xFFFFFF;
}

double Quad::getVertexAlpha(int vertex) const {
    checkVertex(vertex);
    return alphas_[vertex];
}

void Quad::setVertexAlpha(int vertex, double alpha) {
    checkVertex(vertex);
    // Values outside the range are pulled to the nearest limit instead of being refused: 1.5 is
    // stored as 1.
    alphas_[vertex] = std::clamp(alpha, 0.0, 1.0);
}

void Quad::setLocalSize(double w, double h) {
    w_ = w;
    h_ = h;
}

QuadGeometry Quad::geometry() const {
    QuadGeometry g;
    const double xs[4] = {0, w_, 0, w_};
    const double ys[4] = {0, 0, h_, h_};
    for (int i = 0; i < 4; ++i) {
        Vertex& v = g.v[i];
        v.x = static_cast<float>(xs[i]);
        v.y = static_cast<float>(ys[i]);
        v.color = colors_[i];
        v.alpha = static_cast<float>(alphas_[i]);
        // Bit 0 of the index picks the right edge and bit 1 the bottom one, so corner 2 (binary
        // 10) gets u = 0, v = 1.
        v.u = (i & 1) ? 1.0f : 0.0f;
        v.v = (i & 2) ? 1.0f : 0.0f;
    }
    return g;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {0, 0, w_, h_};
    return getTransformationMatrix(targetSpace).transformBox(w_, h_);
}

void Quad::render(Painter& painter, double parentAlpha) {
    // The null texture means plain colour; the corner alphas travel in the geometry, apart from
    // this factor.
    painter.drawQuad(geometry(), nullptr, parentAlpha * alpha());
}

bool Quad::getProperty(std::string_view name, double& out) const {
    if (name == "color") {
        out = static_cast<double>(color());
        return true;
    }
    return DisplayObject::getProperty(name, out);
}

bool Quad::setProperty(std::string_view name, double value) {
    if (name == "color") {
        setColor(toUint32(value) & 0xFFFFFF);
        return true;
    }
    return DisplayObject::setProperty(name, value);
}

}  // namespace rt
