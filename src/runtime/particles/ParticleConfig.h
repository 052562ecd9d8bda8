#pragma once
// An emitter configuration in the common particle-designer XML form (root element
// particleEmitterConfig, one element per setting with value / x, y / red, green, blue, alpha
// attributes). Angles are in degrees and, like every position, in the display's y-down space:
// 90 points down and a positive gravity y pulls down. Missing settings are 0 (colours: opaque
// white; duration: -1, for ever).
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/render/Painter.h"

namespace rt {

struct ParticleColor {
    float red = 1, green = 1, blue = 1, alpha = 1;
    bool operator==(const ParticleColor&) const = default;
};

class ParticleConfig {
public:
    enum class EmitterType { Gravity = 0, Radial = 1 };
    // More live particles than this per emitter is refused as a malformed configuration.
    static constexpr int MAX_PARTICLES_LIMIT = 10000;

    // Throws rt::Error naming the source on malformed XML, a wrong root element, a value that is
    // not a finite number or an emitter type or particle count out of range.
    static std::shared_ptr<const ParticleConfig> parse(const std::string& xml, const std::string& source = "particles");
    static std::shared_ptr<const ParticleConfig> fromFile(const std::string& path);

    EmitterType emitterType = EmitterType::Gravity;
    std::string textureName;  // informative: the picture the designer used
    double sourceX = 0, sourceY = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double lifespan = 0, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    // Gravity emitters.
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radial emitters: particles start at maxRadius and reach minRadius at the end of their life,
    // turning rotatePerSecond degrees each second.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    ParticleColor startColor, startColorVariance{0, 0, 0, 0};
    ParticleColor endColor, endColorVariance{0, 0, 0, 0};
    // Sizes are the particle's width in points; the picture is scaled to it.
    double startSize = 0, startSizeVariance = 0;
    double endSize = 0, endSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    int maxParticles = 0;
    double duration = -1;  // seconds of emission; negative: until stopped
    // Particles per second: an emissionRate element when given, else maxParticles / lifespan.
    double emissionRate = 0;
    // OpenGL blend factors; blendMode() reads them.
    int blendFuncSource = 770;       // GL_SRC_ALPHA
    int blendFuncDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA
    // A destination factor of GL_ONE adds light; everything else blends normally.
    BlendMode blendMode() const;
};

using ParticleConfigPtr = std::shared_ptr<const ParticleConfig>;

}  // namespace rt
