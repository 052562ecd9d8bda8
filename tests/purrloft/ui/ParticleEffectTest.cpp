/*
 * Runs four particle effects in a headless app and follows their life: an effect has no particle
 * system until it reaches the stage, then creates one, adds it as a child and puts it on the app's
 * juggler. Limited effects stop emitting, wait for their last particles and remove themselves;
 * unlimited ones go on until taken away. Configuration and texture are shared by the instances of
 * a class, so the fixture resets that static state after each test.
 */
#include "purrloft/ui/ParticleEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "purrloft/ui/AddResidentEffect.h"
#include "purrloft/ui/FeverBackgroundEffect.h"
#include "purrloft/ui/GetRentEffect.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "support/HeadlessApp.h"

namespace purrloft::test {
namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    // Runs before the member h is destroyed, so the shared state of the four classes is dropped
    // while the app still exists.
    void TearDown() override {
        GetRentEffect::resetForTest();
        OccurFeverEffect::resetForTest();
        FeverBackgroundEffect::resetForTest();
        AddResidentEffect::resetForTest();
    }
    // False for a null system too, so a true result proves both that it exists and that the
    // juggler drives it.
    bool onClock(const rt::ParticleSystemPtr& system) { return system && h.app().juggler().contains(system.get()); }

    rt::test::HeadlessApp h;
};

TEST_F(ParticleEffectTest, EachEffectStartsItsParticlesAtItsPointWithItsScaleAndEmissionTime) {
    struct Case {
        std::string name;
        // A factory, so that the effect is made inside the loop and can be looked at before it is
        // added to the stage.
        std::function<std::shared_ptr<ParticleEffect>()> make;
        double scale, emission;
        const char* config;
    };
    // The 100.6 in the last row gives the whole-number check below a fraction to work on; the
    // other coordinates are whole already.
    const Case cases[] = {
        {"GetRentEffect", [] { return std::make_shared<GetRentEffect>(160, 142); }, 0.8, 0.1, "get_rent"},
        {"OccurFeverEffect", [] { return std::make_shared<OccurFeverEffect>(160, 200); }, 0.8, 2.5, "occur_fever"},
        {"FeverBackgroundEffect", [] { return std::make_shared<FeverBackgroundEffect>(160, 0.7); }, 1,
         ParticleEffect::UNLIMITED, "fever_background"},
        {"AddResidentEffect", [] { return std::make_shared<AddResidentEffect>(100.6, 230); }, 0.8, 0.3, "add_resident"},
    };
    for (const Case& c : cases) {
        auto effect = c.make();
        EXPECT_EQ(effect->particleSystem(), nullptr) << c.name;
        EXPECT_EQ(effect->emissionTime(), c.emission) << c.name;
        h.stage().addChild(effect);
        // Bound by reference to the effect's own pointer, which is filled in when the effect is
        // added.
        const auto& system = effect->particleSystem();
        ASSERT_NE(system, nullptr) << c.name;
        EXPECT_EQ(system->parent(), effect.get());
        EXPECT_DOUBLE_EQ(system->scaleX(), c.scale) << c.name;
        // Whole points, divided by the scale, so the particles start at the effect's point.
        EXPECT_DOUBLE_EQ(system->emitterX() * c.scale, effect->emitterX()) << c.name;
        // With a scale of 0.8, an effect point of 142 needs 177.5 in the system's own coordinates,
        // as 177.5 * 0.8 = 142.
        EXPECT_DOUBLE_EQ(system->emitterY() * c.scale, effect->emitterY()) << c.name;
        EXPECT_EQ(effect->emitterX(), std::trunc(effect->emitterX()));
        EXPECT_TRUE(system->isEmitting());
        EXPECT_TRUE(onClock(system)) << c.name;
        h.advanceSeconds(0.2);
        // By now the 0.1 s emission of GetRentEffect is over, yet its particles are still alive.
        EXPECT_GT(system->numParticles(), 0) << c.name;
    }
}

TEST_F(ParticleEffectTest, AClassMakesItsConfigurationAndTextureOnce) {
    auto a = std::make_shared<AddResidentEffect>(10, 10);
    auto b = std::make_shared<AddResidentEffect>(20, 20);
    auto c = std::make_shared<OccurFeverEffect>(20, 20);
    h.stage().addChild(a);
    h.stage().addChild(b);
    h.stage().addChild(c);
    // Compares addresses, so two equal but separate configurations would fail.
    EXPECT_EQ(&a->particleSystem()->config(), &b->particleSystem()->config());
    EXPECT_EQ(a->particleSystem()->texture(), b->particleSystem()->texture());
    EXPECT_NE(a->particleSystem()->texture(), c->particleSystem()->texture());
}

TEST_F(ParticleEffectTest, ACollectionEffectRemovesItselfOnceItsParticlesHaveDied) {
    auto screen = std::make_shared<rt::Sprite>();
    h.stage().addChild(screen);
    auto effect = std::make_shared<GetRentEffect>(160, 142);
    screen->addChild(effect);
    // A copy, not a reference: the effect lets go of its system at the end, and the test still has
    // to ask the juggler about it.
    const auto system = effect->particleSystem();
    h.advanceSeconds(0.2);
    EXPECT_FALSE(system->isEmitting());
    // The end of emission alone does not remove the effect; living particles keep it on the
    // screen.
    EXPECT_EQ(effect->parent(), screen.get());
    h.advanceSeconds(10);
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_FALSE(onClock(system));
    EXPECT_EQ(effect->particleSystem(), nullptr);
    // Shown again: nothing starts.
    screen->addChild(effect);
    // A finished effect is spent, so showing the particles again takes a new instance.
    EXPECT_EQ(effect->particleSystem(), nullptr);
}

TEST_F(ParticleEffectTest, LeavingWithItsScreenTakesTheSystemOffTheClock) {
    auto screen = std::make_shared<rt::Sprite>();
    h.stage().addChild(screen);
    auto effect = std::make_shared<GetRentEffect>(160, 142);
    screen->addChild(effect);
    const auto system = effect->particleSystem();
    h.stepFrame();
    screen->removeFromParent();
    EXPECT_FALSE(onClock(system));
    EXPECT_EQ(system->parent(), nullptr);
    // Only the screen was removed, so the effect still has its parent. The clean-up must therefore
    // follow from leaving the stage, not from losing the parent.
    EXPECT_EQ(effect->parent(), screen.get());
}

TEST_F(ParticleEffectTest, AnUnlimitedFeverBurstKeepsEmittingUntilRemoved) {
    auto effect = std::make_shared<OccurFeverEffect>(160, 210, ParticleEffect::UNLIMITED);
    h.stage().addChild(effect);
    // Far beyond the 2.5 s this effect emits for when no third argument is given.
    h.advanceSeconds(30);
    ASSERT_NE(effect->particleSystem(), nullptr);
    EXPECT_TRUE(effect->particleSystem()->isEmitting());
    EXPECT_GT(effect->particleSystem()->numParticles(), 0);
    EXPECT_EQ(effect->parent(), &h.stage());
    const auto system = effect->particleSystem();
    effect->removeFromParent();
    EXPECT_FALSE(onClock(system));
}

}  // namespace
}  // namespace purrloft::test
