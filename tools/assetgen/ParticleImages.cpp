#include "ParticleImages.h"

#include "Art.h"
#include "Catalogue.h"

namespace assetgen {

using namespace art;

std::string ParticleImages::starPng() {
    Canvas c(32, 32, 1);
    c.fillCircle(16, 16, 15, Paint::radial(withAlpha(WHITE, 0.55), withAlpha(WHITE, 0), 16, 16, 15));
    c.fillPolygon(starPoints(16, 16.5, 14, 5.5, 5), Paint::solid(WHITE));
    return c.encodePng();
}

void ParticleImages::generate(const Context& ctx) { writeIfChanged(ctx.outDir + "/" + Catalogue::particleStarFile(), starPng()); }

}  // namespace assetgen
