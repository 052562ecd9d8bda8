/*
 * Reads an emitter configuration from XML into a shared object that callers can't modify. parse()
 * indexes the root's child elements by lower-cased name in Settings, then fills the fields from
 * that index, with a default for whatever is missing. Settings that must be whole numbers pass a
 * range check that throws. The emission rate comes last because it may be derived from the
 * particle count and lifespan read before it.
 */
#include "runtime/particles/ParticleConfig.h"

#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "runtime/base/Error.h"
#include "runtime/display/XmlResource.h"

namespace rt {

namespace {

constexpr const char* kWhat = "particle configuration";
constexpr int kGlOne = 1;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The settings by lower-cased element name: tools differ in the case of some names
// ("FinishParticleSizeVariance").
class Settings {
public:
    Settings(const pugi::xml_node& root, std::string source) : source_(std::move(source)) {
        // Text and comment nodes are skipped. emplace keeps the entry already there, so when an
        // element is repeated, or differs only in case, the first one counts.
        for (const pugi::xml_node& child : root.children())
            if (child.type() == pugi::node_element) nodes_.emplace(lower(child.name()), child);
    }

    // Returns nothing for a missing element, which leaves the choice of default to the caller. The
    // source and element name are passed along so that an error can say where the bad number is.
    std::optional<double> attr(const char* element, const char* attribute) const {
        auto it = nodes_.find(lower(element));
        if (it == nodes_.end()) return std::nullopt;
        return xmlresource::numberAttribute(it->second, attribute, source_ + ": " + element);
    }
    double value(const char* element, double fallback = 0) const { return attr(element, "value").value_or(fallback); }
    void point(const char* element, double& x, double& y) const {
        x = attr(element, "x").value_or(0);
        y = attr(element, "y").value_or(0);
    }
    // Each channel falls back on its own, so an element that gives only red keeps the fallback's
    // green, blue and alpha.
    ParticleColor color(const char* element, ParticleColor fallback) const {
        return {static_cast<float>(attr(element, "red").value_or(fallback.red)),
                static_cast<float>(attr(element, "green").value_or(fallback.green)),
                static_cast<float>(attr(element, "blue").value_or(fallback.blue)),
                static_cast<float>(attr(element, "alpha").value_or(fallback.alpha))};
    }
    // A missing element and a missing attribute both give an empty string, since pugixml returns
    // an empty value for an attribute that isn't there.
    std::string text(const char* element, const char* attribute) const {
        auto it = nodes_.find(lower(element));
        return it == nodes_.end() ? std::string() : std::string(it->second.attribute(attribute).value());
    }
    bool has(const char* element) const { return nodes_.count(lower(element)) > 0; }
    const std::string& source() const { return source_; }

private:
    std::string source_;
    std::map<std::string, pugi::xml_node> nodes_;
};

int wholeNumber(const Settings& s, const char* element, double fallback, double lo, double hi) {
    const double v = s.value(element, fallback);
    // The range is tested before the cast, so the value fits an int. With limits 0 and 1, 0.5 is
    // refused for its fraction and 2 for its size. A NaN would be refused too, as it differs from
    // its own floor.
    if (v < lo || v > hi || v != std::floor(v))
        throw Error("Malformed " + std::string(kWhat) + " " + s.source() + ": " + element + " out of range");
    return static_cast<int>(v);
}

}  // namespace

BlendMode ParticleConfig::blendMode() const {
    // Only the destination factor decides: 1 gives Add, while the default 771 gives Normal. The
    // source factor plays no part.
    return blendFuncDestination == kGlOne ? BlendMode::Add : BlendMode::Normal;
}

std::shared_ptr<const ParticleConfig> ParticleConfig::parse(const std::string& xml, const std::string& source) {
    const pugi::xml_document doc = xmlresource::parse(xml, kWhat, source, "particleEmitterConfig");
    // Settings holds pugixml node handles that point into doc, so doc has to outlive it. Both are
    // locals and doc is declared first, so it is destroyed last.
    const Settings s(doc.child("particleEmitterConfig"), source);
    auto c = std::make_shared<ParticleConfig>();
    // The limits 0 and 1 are the values of the two enumerators, so the cast can't produce an
    // unnamed type. A new emitter type needs the upper limit raised as well.
    c->emitterType = static_cast<EmitterType>(wholeNumber(s, "emitterType", 0, 0, 1));
    c->textureName = s.text("texture", "name");
    s.point("sourcePosition", c->sourceX, c->sourceY);
    s.point("sourcePositionVariance", c->sourceVarianceX, c->sourceVarianceY);
    c->lifespan = s.value("particleLifeSpan");
    c->lifespanVariance = s.value("particleLifespanVariance");
    c->angle = s.value("angle");
    c->angleVariance = s.value("angleVariance");
    c->speed = s.value("speed");
    c->speedVariance = s.value("speedVariance");
    s.point("gravity", c->gravityX, c->gravityY);
    c->radialAcceleration = s.value("radialAcceleration");
    // The acceleration variances use shortened element names, "radialAccelVariance" and
    // "tangentialAccelVariance". Unlike a difference in case, a difference in spelling isn't
    // bridged by the lookup.
    c->radialAccelerationVariance = s.value("radialAccelVariance");
    c->tangentialAcceleration = s.value("tangentialAcceleration");
    c->tangentialAccelerationVariance = s.value("tangentialAccelVariance");
    c->maxRadius = s.value("maxRadius");
    c->maxRadiusVariance = s.value("maxRadiusVariance");
    c->minRadius = s.value("minRadius");
    c->minRadiusVariance = s.value("minRadiusVariance");
    c->rotatePerSecond = s.value("rotatePerSecond");
    c->rotatePerSecondVariance = s.value("rotatePerSecondVariance");
    c->startColor = s.color("startColor", {1, 1, 1, 1});
    // The variances must default to zero on all channels, alpha included; the opaque white used
    // for the base colours would make the colours random.
    c->startColorVariance = s.color("startColorVariance", {0, 0, 0, 0});
    c->endColor = s.color("finishColor", {1, 1, 1, 1});
    c->endColorVariance = s.color("finishColorVariance", {0, 0, 0, 0});
    c->startSize = s.value("startParticleSize");
    c->startSizeVariance = s.value("startParticleSizeVariance");
    c->endSize = s.value("finishParticleSize");
    c->endSizeVariance = s.value("finishParticleSizeVariance");
    c->rotationStart = s.value("rotationStart");
    c->rotationStartVariance = s.value("rotationStartVariance");
    c->rotationEnd = s.value("rotationEnd");
    c->rotationEndVariance = s.value("rotationEndVariance");
    c->maxParticles = wholeNumber(s, "maxParticles", 0, 0, MAX_PARTICLES_LIMIT);
    c->duration = s.value("duration", -1);
    // The fallback is the field's own initial value, so the defaults are kept in one place, the
    // class declaration.
    c->blendFuncSource = static_cast<int>(s.value("blendFuncSource", c->blendFuncSource));
    c->blendFuncDestination = static_cast<int>(s.value("blendFuncDestination", c->blendFuncDestination));
    // An element that is present wins even when it says 0, which emits nothing. Without it the
    // rate is the one that keeps about maxParticles alive: 500 particles living 2 seconds give 250
    // per second. A lifespan of 0 or less gives rate 0 and avoids the division.
    if (s.has("emissionRate")) {
        c->emissionRate = s.value("emissionRate");
        if (c->emissionRate < 0)
            throw Error("Malformed " + std::string(kWhat) + " " + source + ": emissionRate out of range");
    } else {
        c->emissionRate = c->lifespan > 0 ? c->maxParticles / c->lifespan : 0;
    }
    return c;
}

std::shared_ptr<const ParticleConfig> ParticleConfig::fromFile(const std::string& path) {
    // The path doubles as the source name, so parse errors name the file.
    return parse(xmlresource::readTextFile(path, kWhat), path);
}

}  // namespace rt
