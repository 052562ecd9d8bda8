// The pictures: the texture atlases (sheets drawn with Canvas and packed by AtlasWriter into
// atlases/<id>.*: the runtime tests' small atlas and the game's own), the animation archives
// and the particle pictures and emitter configurations.
#include <string>

#include "AtlasWriter.h"
#include "Canvas.h"
#include "GameAnimations.h"
#include "GameAtlases.h"
#include "Generators.h"
#include "ParticleConfigs.h"
#include "ParticleImages.h"

namespace assetgen {
namespace {

using Paint = Canvas::Paint;

// A small atlas the runtime's tests read: two untrimmed shapes and a four-frame sequence of a
// square moving right inside a 32 x 32 point frame (trimmed to the square).
void writeTestAtlas(const std::string& dir) {
    AtlasWriter atlas;
    Canvas box(40, 30);
    box.fillRect(0, 0, 40, 30, Paint::solid(0xFFE04040));
    atlas.add("red_box0000", box);

    Canvas circle(32, 32);
    circle.fillCircle(16, 16, 16, Paint::radial(0xFF80A0FF, 0xFF3050D0, 12, 12, 20));
    atlas.add("blue_circle0000", circle);

    for (int k = 0; k < 4; ++k) {
        Canvas frame(32, 32);
        frame.fillRect(4 + 4 * k, 6, 8, 8, Paint::solid(0xFF40B060));
        atlas.add("frame000" + std::to_string(k), frame);
    }
    atlas.write(dir, "test_atlas");
}

}  // namespace

void generateAtlases(const Context& ctx) {
    writeTestAtlas(ctx.outDir + "/atlases");
    GameAtlases::generate(ctx);
    GameAnimations::generate(ctx);
    ParticleImages::generate(ctx);
    ParticleConfigs::generate(ctx);
}

}  // namespace assetgen
