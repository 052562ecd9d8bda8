/*
 * Turns a nine-part texture into a grid of three by three quads. The two axes are independent:
 * bands() splits each into a start, middle and end, and buildQuads() pairs every row band with
 * every column band. Replacing the textures also updates the texture held by the base image.
 */
#include "runtime/controls/Scale9Image.h"

namespace rt::controls {

namespace {

// Source and destination extents of the three bands along one axis.
struct Bands {
    double src[3];
    double dst[3];
};

Bands bands(double fixedStart, double middle, double fixedEnd, double size) {
    Bands b{{fixedStart, middle, fixedEnd}, {fixedStart, size - fixedStart - fixedEnd, fixedEnd}};
    if (b.dst[1] < 0) {
        // Too small for both ends: with ends of 10 and 30 in a size of 20, the factor is 0.5 and
        // they become 5 and 15.
        const double f = fixedStart + fixedEnd > 0 ? size / (fixedStart + fixedEnd) : 0;
        b.dst[0] = fixedStart * f;
        b.dst[1] = 0;
        b.dst[2] = fixedEnd * f;
    }
    return b;
}

}  // namespace

Scale9Image::Scale9Image(Scale9Textures textures)
    : Scale9Image(textures, textures.texture()->width(), textures.texture()->height()) {}

Scale9Image::Scale9Image(Scale9Textures textures, double width, double height)
    : SlicedImage(textures.texture(), width, height), textures_(std::move(textures)) {}

void Scale9Image::setTextures(Scale9Textures textures) {
    textures_ = std::move(textures);
    setTexture(textures_.texture());
}

void Scale9Image::buildQuads(std::vector<QuadGeometry>& out) const {
    const Rectangle& g = textures_.grid();
    const double tw = textures_.texture()->width(), th = textures_.texture()->height();
    const Bands h = bands(g.x, g.width, tw - g.right(), explicitWidth());
    const Bands v = bands(g.y, g.height, th - g.bottom(), explicitHeight());
    // Source and destination offsets advance separately, as the bands differ in size between
    // texture and image.
    double sy = 0, dy = 0;
    for (int row = 0; row < 3; ++row) {
        double sx = 0, dx = 0;
        for (int col = 0; col < 3; ++col) {
            addSlice(out, {sx, sy, h.src[col], v.src[row]}, {dx, dy, h.dst[col], v.dst[row]});
            sx += h.src[col];
            dx += h.dst[col];
        }
        sy += v.src[row];
        dy += v.dst[row];
    }
}

}  // namespace rt::controls
