/*
 * Draws two small particle textures in code, encodes them as PNG and hands them to
 * writeIfChanged().
 */
#include "ParticleImages.h"

#include "Art.h"
#include "Catalogue.h"

namespace assetgen {

using namespace art;

std::string ParticleImages::starPng() {
    // At scale 1 a point is one pixel.
    Canvas c(32, 32, 1);
    // The glow fades to nothing at radius 15, one pixel inside the 32-pixel picture, so its edge
    // is not cut off square.
    c.fillCircle(16, 16, 15, Paint::radial(withAlpha(WHITE, 0.55), withAlpha(WHITE, 0), 16, 16, 15));
    c.fillPolygon(starPoints(16, 16.5, 14, 5.5, 5), Paint::solid(WHITE));
    return c.encodePng();
}

std::string ParticleImages::coinPng() {
    Canvas c(32, 32, 1);
    Pen p(c);
    p.line = 1.6;
    p.circle(16, 16, 13.5, p.vertical(0xFFFFE88A, 0xFFE8A530, 2.5, 29.5));
    p.ring(16, 16, 10, 1.3, p.flat(0xFFD08A1E));
    p.star(16, 16.5, 6.5, 2.8, p.flat(0xFFFFF4C4), false);
    p.gloss(11, 10, 4, 2.4, 0.7);
    return c.encodePng();
}

void ParticleImages::generate(const Context& ctx) {
    writeIfChanged(ctx.outDir + "/" + Catalogue::particleStarFile(), starPng());
    writeIfChanged(ctx.outDir + "/" + Catalogue::particleCoinFile(), coinPng());
}

}  // namespace assetgen
