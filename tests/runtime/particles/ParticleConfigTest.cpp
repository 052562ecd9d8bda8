/*
 * Parses particle emitter settings from XML text and compares the resulting fields with the
 * numbers written there. One test covers a full document, one the defaults of a nearly empty one,
 * and the rest the choice of blend mode and the refusal of bad input. Two results are derived
 * rather than read: the emission rate when no element gives it, and the blend mode from the blend
 * factors.
 */
#include "runtime/particles/ParticleConfig.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace rt {
namespace {

TEST(ParticleConfigTest, ReadsEverySettingOfTheDesignerForm) {
    // Element names are spelled as the form has them, with uneven capitals: particleLifeSpan
    // beside particleLifespanVariance, and FinishParticleSizeVariance with a capital F. The finish
    // elements fill the fields whose names begin with end.
    const auto c = ParticleConfig::parse(R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="star.png"/>
  <sourcePosition x="160.00" y="200"/>
  <sourcePositionVariance x="4" y="6"/>
  <speed value="120"/> <speedVariance value="30"/>
  <particleLifeSpan value="1.5"/> <particleLifespanVariance value="0.25"/>
  <angle value="270"/> <angleVariance value="45"/>
  <gravity x="0" y="300"/>
  <radialAcceleration value="-10"/> <radialAccelVariance value="5"/>
  <tangentialAcceleration value="20"/> <tangentialAccelVariance value="2"/>
  <startColor red="1" green="0.8" blue="0.2" alpha="1"/>
  <startColorVariance red="0" green="0.1" blue="0.1" alpha="0"/>
  <finishColor red="1" green="0.5" blue="0" alpha="0"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0.5"/>
  <maxParticles value="90"/>
  <startParticleSize value="24"/> <startParticleSizeVariance value="8"/>
  <finishParticleSize value="6"/> <FinishParticleSizeVariance value="2"/>
  <duration value="0.1"/>
  <emitterType value="1"/>
  <maxRadius value="80"/> <maxRadiusVariance value="10"/>
  <minRadius value="5"/> <minRadiusVariance value="1"/>
  <rotatePerSecond value="90"/> <rotatePerSecondVariance value="15"/>
  <rotationStart value="10"/> <rotationStartVariance value="3"/>
  <rotationEnd value="370"/> <rotationEndVariance value="7"/>
  <blendFuncSource value="770"/> <blendFuncDestination value="1"/>
</particleEmitterConfig>)");
    EXPECT_EQ(c->textureName, "star.png");
    EXPECT_EQ(c->emitterType, ParticleConfig::EmitterType::Radial);
    // The values in this list are compared as doubles, the whole number maxParticles included. The
    // last pair is derived: 90 particles over a lifespan of 1.5 give a rate of 60.
    const std::pair<double, double> numbers[] = {
        {c->sourceX, 160}, {c->sourceY, 200}, {c->sourceVarianceX, 4}, {c->sourceVarianceY, 6},
        {c->speed, 120}, {c->speedVariance, 30}, {c->lifespan, 1.5}, {c->lifespanVariance, 0.25},
        {c->angle, 270}, {c->angleVariance, 45}, {c->gravityX, 0}, {c->gravityY, 300},
        {c->radialAcceleration, -10}, {c->radialAccelerationVariance, 5}, {c->tangentialAcceleration, 20},
        {c->tangentialAccelerationVariance, 2}, {c->startSize, 24}, {c->startSizeVariance, 8},
        {c->endSize, 6}, {c->endSizeVariance, 2}, {c->duration, 0.1}, {c->maxRadius, 80},
        {c->maxRadiusVariance, 10}, {c->minRadius, 5}, {c->minRadiusVariance, 1}, {c->rotatePerSecond, 90},
        {c->rotatePerSecondVariance, 15}, {c->rotationStart, 10}, {c->rotationStartVariance, 3},
        {c->rotationEnd, 370}, {c->rotationEndVariance, 7}, {c->maxParticles, 90},
        // Without an emissionRate element: maxParticles / lifespan.
        {c->emissionRate, 60},
    };
    for (size_t i = 0; i < std::size(numbers); ++i) EXPECT_DOUBLE_EQ(numbers[i].first, numbers[i].second) << i;
    EXPECT_EQ(c->startColor, (ParticleColor{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(c->startColorVariance, (ParticleColor{0, 0.1f, 0.1f, 0}));
    EXPECT_EQ(c->endColor, (ParticleColor{1, 0.5f, 0, 0}));
    EXPECT_EQ(c->endColorVariance, (ParticleColor{0, 0, 0, 0.5f}));
    EXPECT_EQ(c->blendMode(), BlendMode::Add);
}

TEST(ParticleConfigTest, MissingSettingsTakeTheirDefaultsAndAnEmissionRateMayBeGiven) {
    const auto bare = ParticleConfig::parse("<particleEmitterConfig/>");
    EXPECT_EQ(bare->emitterType, ParticleConfig::EmitterType::Gravity);
    EXPECT_EQ(bare->maxParticles, 0);
    EXPECT_DOUBLE_EQ(bare->duration, -1);
    // With maxParticles at 0 the derived rate is 0 as well.
    EXPECT_DOUBLE_EQ(bare->emissionRate, 0);
    EXPECT_EQ(bare->startColor, (ParticleColor{1, 1, 1, 1}));
    EXPECT_EQ(bare->blendMode(), BlendMode::Normal);

    const auto burst = ParticleConfig::parse(
        R"(<particleEmitterConfig><maxParticles value="40"/><particleLifeSpan value="2"/>
           <emissionRate value="400"/></particleEmitterConfig>)");
    // The given rate wins over the derived one, which would be 40 / 2 = 20.
    EXPECT_DOUBLE_EQ(burst->emissionRate, 400);
}

TEST(ParticleConfigTest, BlendFactorsChooseAddedLightOnlyForADestinationOfOne) {
    // The source factor makes no difference in these rows: 770 and 1 both give Add with a
    // destination of 1 and Normal with 771.
    const std::tuple<int, int, BlendMode> cases[] = {
        {770, 1, BlendMode::Add}, {1, 1, BlendMode::Add}, {770, 771, BlendMode::Normal}, {1, 771, BlendMode::Normal}};
    for (const auto& [source, destination, mode] : cases) {
        ParticleConfig c;
        c.blendFuncSource = source;
        c.blendFuncDestination = destination;
        EXPECT_EQ(c.blendMode(), mode) << source << "/" << destination;
    }
}

TEST(ParticleConfigTest, MalformedConfigurationsAreErrorsNamingTheirSource) {
    // Number parsers commonly accept nan, so it has to be refused separately; let through, it
    // would spread into the values computed from it. maxParticles has to be a whole number within
    // limits: 1e9, -1 and 2.5 are refused.
    const char* cases[] = {
        "<particleEmitterConfig>",
        "<emitter/>",
        R"(<particleEmitterConfig><speed value="fast"/></particleEmitterConfig>)",
        R"(<particleEmitterConfig><gravity x="nan" y="0"/></particleEmitterConfig>)",
        R"(<particleEmitterConfig><emitterType value="2"/></particleEmitterConfig>)",
        R"(<particleEmitterConfig><maxParticles value="1e9"/></particleEmitterConfig>)",
        R"(<particleEmitterConfig><maxParticles value="-1"/></particleEmitterConfig>)",
        R"(<particleEmitterConfig><maxParticles value="2.5"/></particleEmitterConfig>)",
        R"(<particleEmitterConfig><emissionRate value="-3"/></particleEmitterConfig>)",
    };
    for (const char* xml : cases) {
        // Caught by hand rather than with EXPECT_THROW, because the message is examined as well.
        try {
            ParticleConfig::parse(xml, "effect.pex");
            // Reached if parse returned; ADD_FAILURE records that and lets the loop go on to the
            // next row.
            ADD_FAILURE() << "accepted " << xml;
        } catch (const Error& e) {
            // The second argument of parse names the source, and the message has to repeat it so
            // that a user can find the faulty file.
            EXPECT_NE(std::string(e.what()).find("effect.pex"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ParticleConfig::fromFile("/nonexistent/effect.pex"), IOError);
}

}  // namespace
}  // namespace rt
