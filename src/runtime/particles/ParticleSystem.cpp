/*
 * Simulates one emitter's particles and draws them as textured quads. start() sets how long
 * emission lasts; advanceTime() then moves the living particles, drops the expired ones, adds
 * those that are due and dispatches COMPLETE when emission is over and no particle is left.
 * spawn() draws a particle's random values and turns them into rates per second, so
 * advanceParticle() needs no randomness and can apply a step of any length. render() and
 * getBounds() read the particle list without changing it.
 */
#include "runtime/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/base/Error.h"
#include "runtime/display/Event.h"

namespace rt {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kDegrees = static_cast<float>(std::numbers::pi / 180.0);

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Rounded by adding a half: lround costs more than the rest of a particle's colour.
uint8_t channel(float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); }

// Packs as 0xRRGGBB: red 1, green 0.5 and blue 0 become 255, 128 and 0, giving 0xFF8000.
uint32_t packRgb(const ParticleColor& c) {
    return (uint32_t(channel(c.red)) << 16) | (uint32_t(channel(c.green)) << 8) | uint32_t(channel(c.blue));
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfigPtr config, TexturePtr texture)
    : config_(std::move(config)), texture_(std::move(texture)), random_(std::random_device{}()) {
    if (!config_) throw ArgumentError("A particle system needs a configuration");
    if (!texture_) throw ArgumentError("A particle system needs a texture");
    // Position, rate and blend mode are copied, because the configuration is const and may be
    // shared with other systems. The null checks have to come before these reads.
    emitterX_ = config_->sourceX;
    emitterY_ = config_->sourceY;
    emissionRate_ = config_->emissionRate;
    blend_ = config_->blendMode();
    setTouchable(false);
}

void ParticleSystem::start() { start(config_->duration); }

void ParticleSystem::start(double duration) {
    // A NaN would pass the negative test below and be stored as the emission time, so it is
    // refused here.
    if (std::isnan(duration)) throw ArgumentError("The emission time is not a number");
    // Calling start() during emission replaces the remaining time but keeps the fraction of an
    // interval already accumulated, so the rhythm of the particles isn't disturbed.
    if (!isEmitting()) sinceEmission_ = 0;
    emissionTime_ = duration < 0 ? kInfinity : duration;
    completionPending_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    // Particles left alive play out their lives. completionPending_ stays set, so COMPLETE follows
    // from a later advanceTime(), even when the particles are cleared here.
    emissionTime_ = 0;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::setEmitterPosition(double x, double y) {
    emitterX_ = x;
    emitterY_ = y;
}

// Spreads evenly around base: 90 with variance 10 gives values from 80 to 100. A zero variance
// returns early and draws no random number.
float ParticleSystem::vary(double base, double variance) {
    if (variance == 0) return static_cast<float>(base);
    std::uniform_real_distribution<double> spread(-1.0, 1.0);
    return static_cast<float>(base + variance * spread(random_));
}

bool ParticleSystem::spawn(Particle& p) {
    const ParticleConfig& c = *config_;
    p.lifespan = vary(c.lifespan, c.lifespanVariance);
    // A variance larger than the lifespan can give zero or less. Such a particle is refused before
    // the rates below divide by its lifespan; the negated test also catches NaN.
    if (!(p.lifespan > 0)) return false;
    p.age = 0;
    // The start point is the emitter's position without the source variance. It is kept per
    // particle, so moving the emitter later doesn't shift the centre that living particles orbit
    // or are pushed from.
    p.startX = static_cast<float>(emitterX_);
    p.startY = static_cast<float>(emitterY_);
    p.x = vary(emitterX_, c.sourceVarianceX);
    p.y = vary(emitterY_, c.sourceVarianceY);

    const float angle = vary(c.angle, c.angleVariance) * kDegrees;
    const float speed = vary(c.speed, c.speedVariance);
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
    p.radialAccel = vary(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAccel = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);

    p.radius = vary(c.maxRadius, c.maxRadiusVariance);
    // A rate per second that reaches the end value exactly at the end of life: from radius 100 to
    // 20 in 2 seconds is -40. Size, rotation and colour work the same way.
    p.radiusDelta = (vary(c.minRadius, c.minRadiusVariance) - p.radius) / p.lifespan;
    p.turn = angle;
    p.turnDelta = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kDegrees;
    // Radial particles sit on the circle around the start point, which replaces the position drawn
    // with the source variance.
    if (c.emitterType == ParticleConfig::EmitterType::Radial) {
        p.x = p.startX + std::cos(p.turn) * p.radius;
        p.y = p.startY + std::sin(p.turn) * p.radius;
    }

    // The floor of 0.1 applies to both ends, so a size interpolated between them can't reach zero
    // or turn negative.
    p.size = std::max(0.1f, vary(c.startSize, c.startSizeVariance));
    p.sizeDelta = (std::max(0.1f, vary(c.endSize, c.endSizeVariance)) - p.size) / p.lifespan;
    p.rotation = vary(c.rotationStart, c.rotationStartVariance) * kDegrees;
    p.rotationDelta = (vary(c.rotationEnd, c.rotationEndVariance) * kDegrees - p.rotation) / p.lifespan;

    // Both end colours are clamped before the difference is taken, so the channels in between stay
    // within 0 to 1 apart from rounding.
    auto color = [this](const ParticleColor& base, const ParticleColor& variance) {
        return ParticleColor{clamp01(vary(base.red, variance.red)), clamp01(vary(base.green, variance.green)),
                             clamp01(vary(base.blue, variance.blue)), clamp01(vary(base.alpha, variance.alpha))};
    };
    p.color = color(c.startColor, c.startColorVariance);
    const ParticleColor end = color(c.endColor, c.endColorVariance);
    p.colorDelta = {(end.red - p.color.red) / p.lifespan, (end.green - p.color.green) / p.lifespan,
                    (end.blue - p.color.blue) / p.lifespan, (end.alpha - p.color.alpha) / p.lifespan};
    return true;
}

void ParticleSystem::advanceParticle(Particle& p, float dt) const {
    // The step is cut to the life that remains, so the rates can't run past their end values. At
    // age 1.9 of 2, a step of 0.5 counts as 0.1.
    dt = std::min(dt, p.lifespan - p.age);
    if (!(dt > 0)) return;
    p.age += dt;
    const ParticleConfig& c = *config_;
    if (c.emitterType == ParticleConfig::EmitterType::Radial) {
        p.turn += p.turnDelta * dt;
        p.radius += p.radiusDelta * dt;
        p.x = p.startX + std::cos(p.turn) * p.radius;
        p.y = p.startY + std::sin(p.turn) * p.radius;
    } else {
        // Radial acceleration pushes away from the point of emission, tangential acceleration
        // at right angles to it.
        const float dx = p.x - p.startX, dy = p.y - p.startY;
        // The floor avoids dividing by zero at the point of emission. There dx and dy are 0, so
        // both directions vanish and only gravity acts.
        const float distance = std::max(0.01f, std::sqrt(dx * dx + dy * dy));
        const float rx = dx / distance, ry = dy / distance;
        // (rx, ry) is the unit vector pointing outwards and (-ry, rx) is the same vector turned by
        // 90 degrees, which carries the tangential part.
        const float ax = static_cast<float>(c.gravityX) + rx * p.radialAccel - ry * p.tangentialAccel;
        const float ay = static_cast<float>(c.gravityY) + ry * p.radialAccel + rx * p.tangentialAccel;
        // Velocity is updated before position, so the acceleration of this step already affects
        // the movement in it.
        p.vx += ax * dt;
        p.vy += ay * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    p.size += p.sizeDelta * dt;
    p.rotation += p.rotationDelta * dt;
    p.color.red += p.colorDelta.red * dt;
    p.color.green += p.colorDelta.green * dt;
    p.color.blue += p.colorDelta.blue * dt;
    p.color.alpha += p.colorDelta.alpha * dt;
}

void ParticleSystem::advanceTime(double seconds) {
    // Off the stage nothing moves: an effect whose screen has gone costs nothing.
    if (!stage() || !(seconds > 0) || !std::isfinite(seconds)) return;
    const float dt = static_cast<float>(seconds);

    // Survivors are moved down over expired particles in one pass. kept never passes the particle
    // being read, so none is overwritten unread, and the drawing order is preserved.
    size_t kept = 0;
    for (Particle& p : particles_) {
        advanceParticle(p, dt);
        if (p.age < p.lifespan) {
            if (&particles_[kept] != &p) particles_[kept] = p;
            ++kept;
        }
    }
    particles_.resize(kept);

    if (emissionTime_ > 0 && emissionRate_ > 0) {
        const double interval = 1.0 / emissionRate_;
        // Emission may end within the frame, so only the part that still emits adds to the
        // accumulator.
        const double emitting = std::min(seconds, emissionTime_);
        sinceEmission_ += emitting;
        // A particle due at some moment of this frame is aged by what remains of the frame.
        while (sinceEmission_ + 1e-9 >= interval) {
            sinceEmission_ -= interval;
            // The interval is already subtracted, so a particle due while the system is full is
            // dropped, not saved up for a burst later.
            if (numParticles() >= capacity()) continue;
            Particle p{};
            if (!spawn(p)) continue;
            // The time after emission ended is added to the age. A particle whose whole life fits
            // in that span isn't added to the list.
            advanceParticle(p, static_cast<float>(std::max(0.0, sinceEmission_) + (seconds - emitting)));
            if (p.age < p.lifespan) particles_.push_back(p);
        }
    }
    if (emissionTime_ != kInfinity) emissionTime_ = std::max(0.0, emissionTime_ - seconds);

    if (completionPending_ && !isEmitting() && particles_.empty()) {
        // Cleared before the dispatch, so a listener that calls start() sets it again and gets
        // another COMPLETE later.
        completionPending_ = false;
        dispatchEventWith(Event::COMPLETE);
    }
}

ParticleSystem::State ParticleSystem::particleAt(int index) const {
    if (index < 0 || index >= numParticles()) throw RangeError("Invalid particle index");
    const Particle& p = particles_[static_cast<size_t>(index)];
    return {p.x, p.y, p.size, p.rotation, p.color, p.age, p.lifespan};
}

Rectangle ParticleSystem::getBounds(const DisplayObject* targetSpace) const {
    const Matrix m = getTransformationMatrix(targetSpace);
    // Without particles the bounds are an empty rectangle at the emitter, so they still report a
    // position.
    if (particles_.empty()) {
        const Point p = m.transform(emitterX_, emitterY_);
        return {p.x, p.y, 0, 0};
    }
    // Half the diagonal covers a particle at any rotation.
    const double aspect = texture_->width() > 0 ? texture_->height() / texture_->width() : 1;
    Rectangle local;
    bool first = true;
    for (const Particle& p : particles_) {
        // A square picture with size 10 gives r of about 7.07, where half the width would be only
        // 5 and miss the corners of a particle turned by 45 degrees.
        const double r = 0.5 * p.size * std::sqrt(1 + aspect * aspect);
        const Rectangle box{p.x - r, p.y - r, 2 * r, 2 * r};
        local = first ? box : local.united(box);
        first = false;
    }
    // transformBox() is given only a width and height, so the box's offset goes into the matrix
    // and is applied before m.
    const Matrix placed = Matrix{1, 0, 0, 1, local.x, local.y}.concat(m);
    return placed.transformBox(local.width, local.height);
}

void ParticleSystem::render(Painter& painter, double parentAlpha) {
    if (particles_.empty() || texture_->isDisposed()) return;
    const double alpha = parentAlpha * this->alpha();
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    // The width divides the particle size below, so an empty texture has to stop here.
    if (!(w > 0) || !(h > 0)) return;
    const Point uv0 = texture_->uv(0, 0), uv1 = texture_->uv(1, 1);
    const std::shared_ptr<TextureBase>& base = texture_->base();

    const BlendMode before = painter.blendMode();
    painter.setBlendMode(blend_);
    QuadGeometry quad;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of the index selects right over left and bit 1 bottom over top, here and for the
        // corner positions below. Texture coordinates are the same for all particles, so they are
        // set once.
        quad.v[i].u = static_cast<float>((i & 1) ? uv1.x : uv0.x);
        quad.v[i].v = static_cast<float>((i & 2) ? uv1.y : uv0.y);
    }
    for (const Particle& p : particles_) {
        // Size is the drawn width and the height follows the picture: 64 by 32 at size 16 gives
        // scale 0.25 and half extents 8 and 4.
        const float scale = p.size / w;
        const float hw = 0.5f * w * scale, hh = 0.5f * h * scale;
        const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        const uint32_t rgb = packRgb(p.color);
        const float a = clamp01(p.color.alpha);
        for (int i = 0; i < 4; ++i) {
            const float lx = (i & 1) ? hw : -hw, ly = (i & 2) ? hh : -hh;
            Vertex& v = quad.v[i];
            // Turns the corner about the particle's centre, then moves it into place.
            v.x = p.x + lx * cs - ly * sn;
            v.y = p.y + lx * sn + ly * cs;
            v.color = rgb;
            v.alpha = a;
        }
        // The particle's own alpha travels in the vertices, while the alpha of the display object
        // and its parents is passed separately.
        painter.drawQuad(quad, base, alpha);
    }
    // The painter is shared with whatever draws next, so its earlier blend mode is put back.
    painter.setBlendMode(before);
}

void ParticleSystem::dispose() {
    particles_.clear();
    emissionTime_ = 0;
    // Dropping the pending completion means disposal ends the effect without a COMPLETE event.
    completionPending_ = false;
    DisplayObject::dispose();
}

}  // namespace rt
