/*
 * Builds the XML of particle emitters from settings written down in code and saves one file for
 * each catalogued effect. generate() walks the catalogue and asks xml() for each name, which picks
 * the function that holds that effect's numbers. Such a function chains calls on a temporary
 * Emitter, which stores the settings in call order, and its closing xml() call turns them into
 * text. Emitters share no state, so an effect can be changed without touching the others.
 */
#include "ParticleConfigs.h"

#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Catalogue.h"

namespace assetgen {

namespace {

// The blend factors' numeric values in OpenGL, as the XML stores them; no GL header is included
// here.
constexpr int GL_ONE = 1;
constexpr int GL_SRC_ALPHA = 770;
constexpr int GL_ONE_MINUS_SRC_ALPHA = 771;

struct Rgba {
    double r, g, b, a;
};

// The settings of one emitter, written in the order they are given.
class Emitter {
public:
    Emitter& value(const char* element, double v) { return add(element, {{"value", v}}); }
    Emitter& point(const char* element, double x, double y) { return add(element, {{"x", x}, {"y", y}}); }
    Emitter& color(const char* element, Rgba c) {
        return add(element, {{"red", c.r}, {"green", c.g}, {"blue", c.b}, {"alpha", c.a}});
    }
    // Both factors at once: added light or the usual blend.
    Emitter& additive(bool on) {
        value("blendFuncSource", GL_SRC_ALPHA);
        // The source factor is the same in both cases. With GL_ONE the picture behind is kept in
        // full and light adds up; with GL_ONE_MINUS_SRC_ALPHA a particle of alpha 0.8 leaves 0.2
        // of what is behind.
        return value("blendFuncDestination", on ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }

    std::string xml(const std::string& picture) const {
        std::string out = "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n  <texture name=\"" + picture + "\"/>\n";
        for (const auto& [element, attributes] : settings_) {
            out += "  <" + element;
            for (const auto& [name, v] : attributes) {
                char number[32];
                // Six significant digits without trailing zeros: 820 gives 820, 0.15 gives 0.15
                // and -1 gives -1. The decimal point follows the C locale in force.
                std::snprintf(number, sizeof number, "%.6g", v);
                out += " " + std::string(name) + "=\"" + number + "\"";
            }
            out += "/>\n";
        }
        return out + "</particleEmitterConfig>\n";
    }

private:
    using Attributes = std::vector<std::pair<const char*, double>>;
    Emitter& add(const char* element, Attributes attributes) {
        settings_.emplace_back(element, std::move(attributes));
        return *this;
    }
    // A vector, not a map, because the order of the calls is the order in the file. Attribute
    // names are kept as bare pointers, so they must outlive the emitter, as string literals do.
    std::vector<std::pair<std::string, Attributes>> settings_;
};

// Emission runs at maxParticles / particleLifeSpan a second; the short effects get a large
// maximum so that their whole burst comes out within their brief emission time.

// Coins thrown up out of the rent box, spinning, falling back and fading (0.1 s of emission).
std::string getRent() {
    // Angle 270 points up, since positive y is down here, as the gravity shows. A coin of the mean
    // speed climbs for 390 / 820 = 0.48 s to about 93 units, then falls for the rest of its 1.2 s.
    return Emitter()
        .value("emitterType", 0)
        .point("sourcePosition", 0, 0)
        .point("sourcePositionVariance", 26, 4)
        .value("particleLifeSpan", 1.2)
        .value("particleLifespanVariance", 0.25)
        .value("maxParticles", 360)  // 300 a second: about 30 coins
        .value("angle", 270)
        .value("angleVariance", 45)
        .value("speed", 390)
        .value("speedVariance", 180)
        .point("gravity", 0, 820)
        .value("radialAcceleration", 0)
        .value("tangentialAcceleration", 0)
        .value("startParticleSize", 24)
        .value("startParticleSizeVariance", 4)
        .value("finishParticleSize", 18)
        .value("finishParticleSizeVariance", 3)
        .value("rotationStart", 0)
        .value("rotationStartVariance", 180)
        .value("rotationEnd", 240)
        .value("rotationEndVariance", 360)
        .color("startColor", {1, 1, 1, 1})
        .color("startColorVariance", {0, 0, 0, 0})
        .color("finishColor", {1, 1, 1, 0.15})
        .color("finishColorVariance", {0, 0, 0, 0})
        .value("duration", 0.1)
        .additive(false)
        .xml("coin.png");
}

// A ring of warm stars bursting outwards and swirling away, glowing over the darkened screen.
std::string occurFever() {
    // The negative radial acceleration pulls the stars back towards the centre while the
    // tangential one turns them aside, which makes the swirl. Over 2.5 s at 90 a second about 225
    // stars appear, at most 108 of them at once.
    return Emitter()
        .value("emitterType", 0)
        .point("sourcePosition", 0, 0)
        .point("sourcePositionVariance", 14, 14)
        .value("particleLifeSpan", 1.2)
        .value("particleLifespanVariance", 0.4)
        .value("maxParticles", 108)  // 90 a second
        .value("angle", 0)
        .value("angleVariance", 180)
        .value("speed", 250)
        .value("speedVariance", 60)
        .point("gravity", 0, 40)
        .value("radialAcceleration", -60)
        .value("radialAccelVariance", 20)
        .value("tangentialAcceleration", 70)
        .value("tangentialAccelVariance", 40)
        .value("startParticleSize", 36)
        .value("startParticleSizeVariance", 12)
        .value("finishParticleSize", 10)
        .value("finishParticleSizeVariance", 6)
        .value("rotationStart", 0)
        .value("rotationStartVariance", 180)
        .value("rotationEnd", 0)
        .value("rotationEndVariance", 360)
        .color("startColor", {1, 0.85, 0.35, 0.8})
        .color("startColorVariance", {0, 0.15, 0.35, 0.2})
        .color("finishColor", {1, 0.45, 0.7, 0.15})
        .color("finishColorVariance", {0, 0.2, 0.3, 0})
        .value("duration", 2.5)
        .additive(true)
        .xml("star.png");
}

// Stars drifting down across the whole width from the top edge, for as long as the fever lasts.
std::string feverBackground() {
    // A duration of -1 means no end: the emitter runs until it is stopped from outside. The
    // variance of 165 spreads the stars over 330 units, and in 6 s a mean star falls 60 * 6 + 5 *
    // 6 * 6 / 2 = 450 units.
    return Emitter()
        .value("emitterType", 0)
        .point("sourcePosition", 0, 0)
        .point("sourcePositionVariance", 165, 0)
        .value("particleLifeSpan", 6)
        .value("particleLifespanVariance", 1)
        .value("maxParticles", 84)  // 14 a second
        .value("angle", 90)
        .value("angleVariance", 15)
        .value("speed", 60)
        .value("speedVariance", 20)
        .point("gravity", 0, 5)
        .value("radialAcceleration", 0)
        .value("tangentialAcceleration", 0)
        .value("startParticleSize", 20)
        .value("startParticleSizeVariance", 8)
        .value("finishParticleSize", 14)
        .value("finishParticleSizeVariance", 6)
        .value("rotationStart", 0)
        .value("rotationStartVariance", 180)
        .value("rotationEnd", 360)
        .value("rotationEndVariance", 180)
        .color("startColor", {1, 0.85, 0.35, 0.95})
        .color("startColorVariance", {0, 0.15, 0.4, 0.05})
        .color("finishColor", {1, 0.55, 0.85, 0.25})
        .color("finishColorVariance", {0, 0.15, 0.15, 0.1})
        .value("duration", -1)
        .additive(false)
        .xml("star.png");
}

// A small pop of sparkles around the newcomer, rising a little and settling (0.3 s of emission).
std::string addResident() {
    // The angle variance of 180 covers the full circle, so some sparkles start downwards. One sent
    // straight up at 220 is still rising slowly, at 220 - 200 * 0.9 = 40, when its 0.9 s are over.
    // The end alpha of 0 lets them vanish without a jump.
    return Emitter()
        .value("emitterType", 0)
        .point("sourcePosition", 0, 0)
        .point("sourcePositionVariance", 10, 8)
        .value("particleLifeSpan", 0.9)
        .value("particleLifespanVariance", 0.25)
        .value("maxParticles", 144)  // 160 a second: about 48 sparkles
        .value("angle", 270)
        .value("angleVariance", 180)
        .value("speed", 220)
        .value("speedVariance", 80)
        .point("gravity", 0, 200)
        .value("radialAcceleration", 0)
        .value("tangentialAcceleration", 0)
        .value("startParticleSize", 28)
        .value("startParticleSizeVariance", 8)
        .value("finishParticleSize", 6)
        .value("finishParticleSizeVariance", 3)
        .value("rotationStart", 0)
        .value("rotationStartVariance", 90)
        .value("rotationEnd", 180)
        .value("rotationEndVariance", 90)
        .color("startColor", {1, 0.9, 0.3, 1})
        .color("startColorVariance", {0, 0.1, 0.6, 0})
        .color("finishColor", {1, 0.5, 0.8, 0})
        .color("finishColorVariance", {0, 0.1, 0.1, 0})
        .value("duration", 0.3)
        .additive(false)
        .xml("star.png");
}

}  // namespace

std::string ParticleConfigs::xml(const std::string& name) {
    if (name == "get_rent") return getRent();
    if (name == "occur_fever") return occurFever();
    if (name == "fever_background") return feverBackground();
    if (name == "add_resident") return addResident();
    // A name added to the catalogue without a function here stops the run instead of leaving a
    // file out.
    throw std::runtime_error("no particle effect " + name);
}

void ParticleConfigs::generate(const Context& ctx) {
    for (const auto& config : Catalogue::particleConfigs()) writeIfChanged(ctx.outDir + "/" + config.file, xml(config.name));
}

}  // namespace assetgen
