/*
 * Turns a three-part texture into three quads laid end to end. The constructors and setTextures()
 * keep the slice description and the base image's texture in step, and buildQuads() derives the
 * geometry from the current size.
 */
#include "runtime/controls/Scale3Image.h"

namespace rt::controls {

Scale3Image::Scale3Image(Scale3Textures textures)
    : Scale3Image(textures, textures.texture()->width(), textures.texture()->height()) {}

Scale3Image::Scale3Image(Scale3Textures textures, double width, double height)
    : SlicedImage(textures.texture(), width, height), textures_(std::move(textures)) {}

void Scale3Image::setTextures(Scale3Textures textures) {
    textures_ = std::move(textures);
    setTexture(textures_.texture());
}

void Scale3Image::buildQuads(std::vector<QuadGeometry>& out) const {
    const bool horizontal = textures_.direction() == Scale3Textures::Direction::HORIZONTAL;
    const double tw = textures_.texture()->width(), th = textures_.texture()->height();
    const double along = horizontal ? explicitWidth() : explicitHeight();
    const double across = horizontal ? explicitHeight() : explicitWidth();
    const double textureAcross = horizontal ? th : tw;
    // The scale across the axis also sets the length of the fixed ends. A horizontal 30 by 20
    // texture in parts of 10, drawn at 100 by 40, has scale 2: ends of 20 and a middle of 60.
    const double s = textureAcross > 0 ? across / textureAcross : 0;
    const double src[3] = {textures_.firstRegionSize(), textures_.secondRegionSize(), textures_.thirdRegionSize()};
    double dst[3] = {src[0] * s, 0, src[2] * s};
    dst[1] = along - dst[0] - dst[2];
    if (dst[1] < 0) {
        // Drawn 30 wide instead, the ends would need 40, so both shrink by 0.75 to 15 and the
        // middle is empty.
        const double f = dst[0] + dst[2] > 0 ? along / (dst[0] + dst[2]) : 0;
        dst[0] *= f;
        dst[2] *= f;
        dst[1] = 0;
    }
    double sp = 0, dp = 0;
    for (int i = 0; i < 3; ++i) {
        if (horizontal) {
            addSlice(out, {sp, 0, src[i], th}, {dp, 0, dst[i], across});
        } else {
            addSlice(out, {0, sp, tw, src[i]}, {0, dp, across, dst[i]});
        }
        sp += src[i];
        dp += dst[i];
    }
}

}  // namespace rt::controls
