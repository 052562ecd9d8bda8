#pragma once
// A particle emitter on the display tree: emits particles of one picture as its configuration
// says, advanced by an animation clock it has been added to, and only while it is on the stage.
// All its particles are drawn as one batch (one run of one texture and blend mode). After
// start(), once emission has ended (its time ran out or stop()) and its last particle has died,
// it dispatches "complete" once. It never catches touches.
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"
#include "runtime/particles/ParticleConfig.h"

namespace rt {

class ParticleSystem : public DisplayObject, public IAnimatable {
public:
    // Throws ArgumentError without a configuration or a texture. The emitter starts at the
    // configuration's source position.
    ParticleSystem(ParticleConfigPtr config, TexturePtr texture);

    // Emits for that many seconds (negative or infinite: until stopped); without an argument,
    // for the configuration's duration. Starting again while emitting sets a new time.
    void start();
    void start(double duration);
    // Ends emission; the live particles run out their lives unless cleared at once.
    void stop(bool clearParticles = false);
    bool isEmitting() const { return emissionTime_ > 0; }
    // Seconds of emission left (infinity: until stopped).
    double emissionTime() const { return emissionTime_; }

    int numParticles() const { return static_cast<int>(particles_.size()); }
    int capacity() const { return config_->maxParticles; }
    double emissionRate() const { return emissionRate_; }
    void setEmissionRate(double perSecond) { emissionRate_ = perSecond > 0 ? perSecond : 0; }
    double emitterX() const { return emitterX_; }
    double emitterY() const { return emitterY_; }
    void setEmitterPosition(double x, double y);
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    const ParticleConfig& config() const { return *config_; }
    const TexturePtr& texture() const { return texture_; }
    // Makes the variances repeatable (tests, screenshots).
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }

    // A particle as it is now, for tests: position, size in points, colour and age.
    struct State {
        double x, y, size, rotation;
        ParticleColor color;
        double age, lifespan;
    };
    State particleAt(int index) const;

    void advanceTime(double seconds) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Painter& painter, double parentAlpha) override;
    void dispose() override;
    const char* className() const override { return "ParticleSystem"; }

private:
    struct Particle {
        float x, y, startX, startY;
        float vx, vy;
        float radialAccel, tangentialAccel;
        float radius, radiusDelta, turn, turnDelta;  // radial emitters
        float size, sizeDelta;
        float rotation, rotationDelta;
        ParticleColor color, colorDelta;
        float age, lifespan;
    };
    float vary(double base, double variance);
    bool spawn(Particle& p);
    void advanceParticle(Particle& p, float dt) const;

    ParticleConfigPtr config_;
    TexturePtr texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    double emitterX_, emitterY_;
    double emissionRate_;
    double emissionTime_ = 0;
    double sinceEmission_ = 0;  // time owed to emission, carried between frames
    bool completionPending_ = false;
    BlendMode blend_;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace rt
