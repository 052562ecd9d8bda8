#pragma once
// The design the game's particle effects share: on its first arrival on the stage the effect
// makes a particle system of its class's emitter configuration and picture, so that particles
// start at the effect's point, runs it on the animation clock for the class's emission time and
// removes itself once the last particle has died. Leaving the stage ends it for good.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "runtime/particles/ParticleConfig.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class ParticleEffect : public velvane::VelvaneSprite {
public:
    // Emission that lasts until the effect is removed.
    static constexpr double UNLIMITED = std::numeric_limits<double>::max();

    // What one effect class shares for the whole run: its configuration and its particle
    // texture, made on the first showing of any effect of the class.
    struct Design {
        std::string configFile;
        std::function<rt::TexturePtr()> makeTexture;
        double scale;
        rt::ParticleConfigPtr config;
        rt::TexturePtr texture;

        void forget() {
            config.reset();
            texture.reset();
        }
    };

    ~ParticleEffect() override;

    double emitterX() const { return x_; }
    double emitterY() const { return y_; }
    double emissionTime() const { return emissionTime_; }
    // The running system, null before the first showing and after the effect has left.
    const rt::ParticleSystemPtr& particleSystem() const { return system_; }

    // A texture of the star picture, for the star effects' designs.
    static rt::TexturePtr starTexture();

protected:
    ParticleEffect(Design& design, double x, double y, double emissionTime);

private:
    void onAddedToStage();
    void onRemovedFromStage();

    Design& design_;
    double x_, y_;
    double emissionTime_;
    bool shown_ = false;
    rt::ParticleSystemPtr system_;
    rt::ConnectionList stageConnections_;
    rt::Connection completeConnection_;
};

}  // namespace purrloft
