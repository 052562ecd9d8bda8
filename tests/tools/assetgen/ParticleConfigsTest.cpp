#include "ParticleConfigs.h"

#include <gtest/gtest.h>

#include <memory>

#include "Catalogue.h"
#include "ParticleImages.h"
#include "runtime/anim/Juggler.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/XmlResource.h"
#include "runtime/particles/ParticleSystem.h"

namespace {

// Each effect runs for the emission time the game gives it: the short ones must throw a visible
// burst and be over soon after, the fever background must keep a steady fall of stars.
TEST(ParticleConfigsTest, EveryEffectParsesAndRunsAsTheGameUsesIt) {
    struct Case {
        const char* name;
        double emission;  // seconds; negative: until removed
        int atLeast;      // live particles at the end of the emission (or after 8 s)
        int atMost;
    };
    const Case cases[] = {
        {"get_rent", 0.1, 20, 40},
        {"occur_fever", 2.5, 80, 160},
        {"fever_background", -1, 60, 100},
        {"add_resident", 0.3, 25, 50},
    };
    ASSERT_EQ(assetgen::Catalogue::particleConfigs().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = rt::ParticleConfig::parse(assetgen::ParticleConfigs::xml(c.name), c.name);
        auto stage = std::make_shared<rt::Stage>(320, 480);
        auto system = std::make_shared<rt::ParticleSystem>(config, rt::Texture::fromColor(32, 32, 0xFFFFFFFF));
        system->setRandomSeed(3);
        int completes = 0;
        system->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
        stage->addChild(system);
        rt::Juggler juggler;
        juggler.add(system);
        system->start(c.emission);
        const double frame = 1.0 / 60;
        const double shown = c.emission > 0 ? c.emission : 8.0;
        for (double t = 0; t + 1e-9 < shown; t += frame) juggler.advanceTime(frame);
        EXPECT_GE(system->numParticles(), c.atLeast);
        EXPECT_LE(system->numParticles(), c.atMost);
        for (int i = 0; i < 3 * 60; ++i) juggler.advanceTime(frame);
        if (c.emission > 0) {
            EXPECT_EQ(completes, 1);
        } else {
            EXPECT_EQ(completes, 0);
            EXPECT_GE(system->numParticles(), c.atLeast);
        }
    }
    EXPECT_THROW(assetgen::ParticleConfigs::xml("fireworks"), std::runtime_error);
}

TEST(ParticleConfigsTest, TheBuildWritesEachConfigurationAndTheCoin) {
    for (const auto& config : assetgen::Catalogue::particleConfigs()) {
        const std::string path = std::string(PURRLOFT_BUILD_ASSET_DIR) + "/" + config.file;
        EXPECT_EQ(rt::xmlresource::readTextFile(path, "particle configuration"),
                  assetgen::ParticleConfigs::xml(config.name));
    }
    const rt::Bitmap coin = rt::Bitmap::readFile(std::string(PURRLOFT_BUILD_ASSET_DIR) + "/" +
                                                 assetgen::Catalogue::particleCoinFile());
    EXPECT_EQ(coin.width(), 32);
    // Gold in the middle, clear in the corners.
    const uint32_t middle = coin.getPixel(16, 22);
    EXPECT_EQ(middle >> 24, 0xFFu);
    EXPECT_GT((middle >> 16) & 0xFF, (middle & 0xFF) + 60);
    EXPECT_EQ(coin.getPixel(0, 0) >> 24, 0u);
}

}  // namespace
