/*
 * Drives a particle system through fixed clock steps and compares its live count, particle states,
 * completions, draw runs and pixels with values worked out by hand. Apart from one pixel test that
 * runs a headless app, the tests build a Fixture, start its system, advance its juggler and read
 * the result. The system has to be on the stage as well as in the juggler, because time passed
 * while it is off the stage does not age its particles. Random values come from a seeded
 * generator, so runs can be repeated exactly.
 */
#include "runtime/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "runtime/anim/Juggler.h"
#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "support/HeadlessApp.h"

namespace rt {
namespace {

// A configuration of the given settings (element name, value attribute) over plain defaults.
ParticleConfigPtr config(const std::string& settings) {
    return ParticleConfig::parse("<particleEmitterConfig>" + settings + "</particleEmitterConfig>");
}

// Eight particles a second that live exactly one second; steps of 1/8 s are exact in binary.
const char* kSteady = R"(<maxParticles value="8"/><particleLifeSpan value="1"/><startParticleSize value="4"/>
                         <finishParticleSize value="4"/>)";

// One system on a stage and in a juggler, with a counter of its completion events. Tests still
// have to call start() themselves; until then no particles are born.
struct Fixture {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(320, 480);
    Juggler juggler;
    std::shared_ptr<ParticleSystem> system;
    int completes = 0;

    explicit Fixture(const std::string& settings = kSteady) {
        system = std::make_shared<ParticleSystem>(config(settings), Texture::fromColor(8, 8, 0xFFFFFFFF));
        // A fixed seed makes each run draw the same random values; a test that needs another seed
        // sets it before start().
        system->setRandomSeed(7);
        // The listener captures this, so a Fixture must stay where it was built: a copy's system
        // would go on counting into the original.
        system->addEventListener(Event::COMPLETE, [this](Event&) { ++completes; });
        stage->addChild(system);
        juggler.add(system);
    }
    // Runs whole steps until the span is covered, so a span that is no multiple of the step
    // overshoots: advance(0.1) still moves 0.125 s. The 1e-9 keeps rounding in t from adding a
    // step, which matters for steps such as 0.01 that are not exact in binary.
    void advance(double seconds, double step = 0.125) {
        for (double t = 0; t + 1e-9 < seconds; t += step) juggler.advanceTime(step);
    }
};

TEST(ParticleSystemTest, CountAndLifeFollowTheClockAndCompleteComesOnceAfterTheLastParticle) {
    Fixture f;
    f.system->start(2);
    struct Step {
        double until;
        int count;
        int completes;
    };
    // Births every 1/8 s up to 2 s, each gone one second after its birth.
    const Step steps[] = {{0.5, 4, 0}, {1.0, 8, 0}, {1.125, 8, 0}, {2.0, 8, 0}, {2.5, 4, 0},
                          {2.875, 1, 0}, {3.0, 0, 1}, {4.0, 0, 1}};
    double time = 0;
    for (const Step& s : steps) {
        // Advances by the difference, as the table holds absolute times: from 2.5 to 2.875 is
        // 0.375 s, three steps.
        f.advance(s.until - time);
        time = s.until;
        EXPECT_EQ(f.system->numParticles(), s.count) << time;
        EXPECT_EQ(f.completes, s.completes) << time;
        // Emission is already over at exactly 2.0, although eight particles are still alive then.
        EXPECT_EQ(f.system->isEmitting(), time < 2.0) << time;
    }
}

TEST(ParticleSystemTest, TheLiveCountNeverExceedsMaxParticlesNorAreParticlesOwedAfterwards) {
    // At 64 births a second one step of 1/8 s asks for eight particles, more than the five
    // allowed, so the cap is reached in the first step.
    Fixture f(R"(<maxParticles value="5"/><particleLifeSpan value="1"/><emissionRate value="64"/>)");
    f.system->start();
    f.advance(0.5);
    EXPECT_EQ(f.system->numParticles(), 5);
    f.advance(0.5);  // still the first five
    EXPECT_EQ(f.system->numParticles(), 5);
    // Stopping with five alive leaves one life span to wait. Births the cap refused must not be
    // made up for now, or the count would not reach zero within that second.
    f.system->stop();
    f.advance(1);
    EXPECT_EQ(f.system->numParticles(), 0);
    EXPECT_EQ(f.completes, 1);
}

TEST(ParticleSystemTest, OffTheStageNothingMovesAndBackOnItGoesOn) {
    Fixture f;
    f.system->start();
    f.advance(0.5);
    ASSERT_EQ(f.system->numParticles(), 4);
    const double age = f.system->particleAt(0).age;
    // This takes the system off the stage but not out of the juggler: nothing adds it to the
    // juggler again, yet it ages once back on the stage. The fixture's shared pointer keeps it
    // alive meanwhile.
    f.system->removeFromParent();
    // Five seconds is five life spans, so if time counted here all four particles would be gone.
    f.advance(5);
    EXPECT_EQ(f.system->numParticles(), 4);
    EXPECT_DOUBLE_EQ(f.system->particleAt(0).age, age);
    EXPECT_EQ(f.completes, 0);
    // A container off the stage keeps it off the stage too.
    auto holder = std::make_shared<Sprite>();
    holder->addChild(f.system);
    f.advance(1);
    EXPECT_DOUBLE_EQ(f.system->particleAt(0).age, age);
    f.stage->addChild(holder);
    // The oldest particle is at most 0.5 s old, so another 0.25 s cannot kill it and index 0 still
    // means the same particle.
    f.advance(0.25);
    EXPECT_DOUBLE_EQ(f.system->particleAt(0).age, age + 0.25);
}

TEST(ParticleSystemTest, StopLetsTheLiveParticlesDieAndAClearingStopEndsAtOnce) {
    Fixture dying;
    // A negative duration emits without end: the system is still emitting after three seconds.
    dying.system->start(-1);
    dying.advance(3);
    EXPECT_EQ(dying.system->numParticles(), 8);
    EXPECT_TRUE(dying.system->isEmitting());
    dying.system->stop();
    // Half a life span after the stop, the four older particles of the eight have died and the
    // four younger remain.
    dying.advance(0.5);
    EXPECT_EQ(dying.system->numParticles(), 4);
    EXPECT_EQ(dying.completes, 0);
    dying.advance(0.5);
    EXPECT_EQ(dying.completes, 1);

    Fixture cleared;
    cleared.system->start(std::numeric_limits<double>::max());
    cleared.advance(1);
    // The clearing stop empties the system before any further step; the completion is checked
    // after the next one.
    cleared.system->stop(true);
    EXPECT_EQ(cleared.system->numParticles(), 0);
    cleared.advance(0.125);
    EXPECT_EQ(cleared.completes, 1);

    // Never started: no completion, however long it runs.
    Fixture idle;
    idle.advance(2);
    EXPECT_EQ(idle.completes, 0);
}

// One particle each, followed to half its life (no variances).
TEST(ParticleSystemTest, ParticlesMoveGrowAndChangeColourAsTheirSettingsSay) {
    struct Case {
        std::string settings;
        double x, y, size;
        ParticleColor color;
    };
    // A rate of 1000 gives one birth in the first millisecond, and the cap of one prevents a
    // second. With a life of 2 s, one second later the particle is half-way, so its size is (10 +
    // 30) / 2 = 20.
    const std::string life = R"(<maxParticles value="1"/><particleLifeSpan value="2"/><emissionRate value="1000"/>
        <sourcePosition x="100" y="100"/><startParticleSize value="10"/><finishParticleSize value="30"/>)";
    // Expected positions start from the source at (100, 100). Speed 40 adds 40 points in one
    // second; in the radial case the radius is half-way from 50 to 10, so 30, and the 90 degree
    // turn puts the particle below the centre, at y 130.
    const Case cases[] = {
        // Angle 0 runs right, 90 down (y grows downwards).
        {life + R"(<speed value="40"/><angle value="0"/>)", 140, 100, 20, {1, 1, 1, 1}},
        {life + R"(<speed value="40"/><angle value="90"/>)", 100, 140, 20, {1, 1, 1, 1}},
        // Radial: from radius 50 towards 10, turning 90 degrees a second.
        {life + R"(<emitterType value="1"/><maxRadius value="50"/><minRadius value="10"/>
                   <rotatePerSecond value="90"/><angle value="0"/>)",
         100, 130, 20, {1, 1, 1, 1}},
        {life + R"(<startColor red="1" green="0" blue="0" alpha="1"/>
                   <finishColor red="0" green="0" blue="1" alpha="0"/>)",
         100, 100, 20, {0.5f, 0, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        Fixture f(c.settings);
        f.system->start();
        f.juggler.advanceTime(0.001);  // born with age 0
        f.juggler.advanceTime(1);
        ASSERT_EQ(f.system->numParticles(), 1) << c.settings;
        const ParticleSystem::State p = f.system->particleAt(0);
        EXPECT_NEAR(p.x, c.x, 0.1) << c.settings;
        EXPECT_NEAR(p.y, c.y, 0.1) << c.settings;
        EXPECT_NEAR(p.size, c.size, 0.01) << c.settings;
        EXPECT_NEAR(p.color.red, c.color.red, 1e-3) << c.settings;
        EXPECT_NEAR(p.color.blue, c.color.blue, 1e-3) << c.settings;
        EXPECT_NEAR(p.color.alpha, c.color.alpha, 1e-3) << c.settings;
    }
}

TEST(ParticleSystemTest, GravityAndTheEmittersPlaceAreHonoured) {
    Fixture f(R"(<maxParticles value="1"/><particleLifeSpan value="4"/><emissionRate value="1000"/>
                 <gravity x="0" y="100"/>)");
    f.system->setEmitterPosition(20, 30);
    f.system->start();
    f.juggler.advanceTime(0.001);
    // Taken after the birth step, so the distance below measures the fall alone: 0.5 * 100 * 1 * 1
    // = 50.
    const double y0 = f.system->particleAt(0).y;
    EXPECT_NEAR(f.system->particleAt(0).x, 20, 1e-3);
    f.advance(1, 0.01);
    // Euler steps of 10 ms: a little more than the exact half g t^2.
    EXPECT_NEAR(f.system->particleAt(0).y - y0, 50, 1.0);
}

TEST(ParticleSystemTest, VariancesSpreadValuesWithinTheirBoundsAndASeedRepeatsThem) {
    const std::string settings = R"(<maxParticles value="200"/><particleLifeSpan value="10"/>
        <emissionRate value="200"/><sourcePosition x="50" y="50"/><sourcePositionVariance x="10" y="0"/>
        <startParticleSize value="20"/><startParticleSizeVariance value="5"/>
        <finishParticleSize value="20"/><finishParticleSizeVariance value="5"/>)";
    // Runs a fresh system with the given seed and returns the x positions in particle order,
    // checking the bounds on the way. The seed has to be set before the first birth to affect
    // every particle.
    auto spread = [&](uint32_t seed) {
        Fixture f(settings);
        f.system->setRandomSeed(seed);
        f.system->start();
        // Half a second at 200 a second gives 100 births, below the cap of 200, and none is near
        // its ten second life.
        f.juggler.advanceTime(0.5);
        std::vector<double> xs;
        for (int i = 0; i < f.system->numParticles(); ++i) {
            const auto p = f.system->particleAt(i);
            EXPECT_GE(p.x, 40);
            EXPECT_LE(p.x, 60);
            // Start and finish size each lie within 20 ± 5, so a size between the two does as
            // well; the small margin allows for float rounding.
            EXPECT_GE(p.size, 15 - 1e-3);
            EXPECT_LE(p.size, 25 + 1e-3);
            xs.push_back(p.x);
        }
        return xs;
    };
    const auto a = spread(1), b = spread(1), c = spread(2);
    ASSERT_EQ(a.size(), 100u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    const auto [lo, hi] = std::minmax_element(a.begin(), a.end());
    // The allowed range is 20 wide; spanning over 15 of it shows that the variance is really
    // applied and not merely kept within bounds.
    EXPECT_GT(*hi - *lo, 15);
}

TEST(ParticleSystemTest, AllParticlesAreOneRunOfTheirTextureAndBlendMode) {
    struct RecordingBackend : RenderBackend {
        std::vector<DrawRun> runs;
        void drawRun(const DrawRun& run) override { runs.push_back(run); }
    };
    // This pair of blend factors is expected to come out as BlendMode::Add below.
    Fixture f(std::string(kSteady) + R"(<blendFuncSource value="770"/><blendFuncDestination value="1"/>)");
    f.system->start();
    f.advance(1);
    ASSERT_EQ(f.system->numParticles(), 8);
    RecordingBackend backend;
    Painter painter(&backend);
    Quad before(4, 4);
    // The same quad is drawn before and after the system, so the particles must form the middle
    // one of three runs, and the last run shows which blend mode they left behind.
    before.render(painter, 1);
    f.system->render(painter, 0.5);
    before.render(painter, 1);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 3u);
    EXPECT_EQ(backend.runs[1].blend, BlendMode::Add);
    EXPECT_EQ(backend.runs[1].texture, f.system->texture()->base());
    EXPECT_EQ(backend.runs[1].vertices.size(), 8u * 6u);
    // The particles' own alpha of 1 times the 0.5 passed to render().
    EXPECT_FLOAT_EQ(backend.runs[1].vertices[0].alpha, 0.5f);
    // The painter's own mode is left as it was.
    EXPECT_EQ(backend.runs[2].blend, BlendMode::Normal);
    EXPECT_EQ(painter.blendMode(), BlendMode::Normal);
}

TEST(ParticleSystemTest, AddedLightBrightensWhatLiesBelowWhereNormalBlendingCoversIt) {
    // Only the destination factor differs between the two passes; the particle, the stage colour
    // and the sampled pixels are the same.
    for (const bool add : {true, false}) {
        test::HeadlessApp h;
        h.stage().setColor(0x404040);
        const std::string blend = add ? "1" : "771";
        auto system = std::make_shared<ParticleSystem>(
            config(R"(<maxParticles value="1"/><particleLifeSpan value="10"/><emissionRate value="100"/>
                      <startParticleSize value="40"/><finishParticleSize value="40"/>
                      <startColor red="0.25" green="0.5" blue="0" alpha="1"/>
                      <finishColor red="0.25" green="0.5" blue="0" alpha="1"/>
                      <blendFuncDestination value=")" + blend + R"("/>)"),
            Texture::fromColor(8, 8, 0xFFFFFFFF));
        system->setEmitterPosition(h.stage().stageWidth() / 2, h.stage().stageHeight() / 2);
        h.stage().addChild(system);
        h.app().juggler().add(system);
        system->start();
        h.advanceSeconds(0.1);
        const uint32_t centre = h.pixel(h.app().screenWidth() / 2, h.app().screenHeight() / 2);
        // Red 0.25 is 0x40 and green 0.5 is 0x80. Added to the stage's 0x404040 they give
        // 0x80C040, while normal blending at alpha 1 replaces the stage colour with 0x408000.
        EXPECT_EQ(centre, add ? 0x80C040u : 0x408000u) << std::hex << centre;
        EXPECT_EQ(h.pixel(10, 10), 0x404040u);
    }
}

TEST(ParticleSystemTest, BoundsCoverTheLiveParticlesAndTouchesPassThrough) {
    Fixture f(R"(<maxParticles value="1"/><particleLifeSpan value="10"/><emissionRate value="100"/>
                 <startParticleSize value="20"/><finishParticleSize value="20"/>)");
    // With no live particle the bounds are an empty rectangle at the origin.
    EXPECT_EQ(f.system->getBounds(f.system.get()), (Rectangle{0, 0, 0, 0}));
    f.system->setEmitterPosition(100, 100);
    // The scale applies to the emitter position too: (100, 100) in the system appears at (50, 50)
    // on the stage, and a particle of size 20 is 10 wide there.
    f.system->setScale(0.5);
    f.system->start();
    f.advance(0.125);
    const Rectangle b = f.system->getBounds(f.stage.get());
    EXPECT_NEAR(b.x + b.width / 2, 50, 1e-3);
    EXPECT_GE(b.width, 10);
    // The point is the particle's centre, yet the hit goes to the stage behind it.
    EXPECT_EQ(f.stage->hitTest({50, 50}), f.stage.get());
    EXPECT_THROW(ParticleSystem(nullptr, Texture::fromColor(1, 1, 0)), ArgumentError);
    EXPECT_THROW(ParticleSystem(config(""), nullptr), ArgumentError);
    // One particle is alive, so 0 is the last valid index.
    EXPECT_THROW(f.system->particleAt(1), RangeError);
}

}  // namespace
}  // namespace rt
