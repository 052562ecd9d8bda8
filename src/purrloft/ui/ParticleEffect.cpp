/*
 * Shows one particle system for one stay on the stage: it is made on arrival, driven by the app's
 * juggler, and removes the effect when it completes. The design is held by reference and filled on
 * first use, so it must outlive its effects, which share its configuration and texture.
 */
#include "purrloft/ui/ParticleEffect.h"

#include <cmath>

#include "purrloft/resources/ParticleImageHolder.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/App.h"
#include "runtime/display/Event.h"
#include "velvane/display/texture/AssetClass.h"

namespace purrloft {

ParticleEffect::ParticleEffect(Design& design, double x, double y, double emissionTime)
    : design_(design), x_(std::trunc(x)), y_(std::trunc(y)), emissionTime_(emissionTime) {
    setTouchable(false);
    stageConnections_ += sigAddedToStage().add([this](rt::Event&) { onAddedToStage(); });
    stageConnections_ += sigRemovedFromStage().add([this](rt::Event&) { onRemovedFromStage(); });
}

// Takes the system off the juggler when the effect ends without having left the stage first.
ParticleEffect::~ParticleEffect() {
    if (system_)
        if (rt::App* app = rt::App::current()) app->juggler().remove(system_.get());
}

rt::TexturePtr ParticleEffect::starTexture() {
    return rt::Texture::fromBitmap(*ParticleImageHolder::createStarBitmap(), 1);
}

void ParticleEffect::onAddedToStage() {
    if (shown_) return;
    shown_ = true;
    if (!design_.config) design_.config = rt::ParticleConfig::fromFile(velvane::AssetClass::assetPath(design_.configFile));
    if (!design_.texture) design_.texture = design_.makeTexture();
    const double s = design_.scale;
    system_ = std::make_shared<rt::ParticleSystem>(design_.config, design_.texture);
    // The scale also applies to the emitter's position, so it is divided out first: x 100 at scale
    // 0.8 becomes 125, which shows at 100.
    system_->setEmitterPosition(x_ / s, y_ / s);
    system_->setScale(s);
    addChild(system_);
    completeConnection_ = system_->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { removeFromParent(); });
    if (rt::App* app = rt::App::current()) app->juggler().add(system_);
    system_->start(emissionTime_ == UNLIMITED ? -1 : emissionTime_);
}

void ParticleEffect::onRemovedFromStage() {
    // This also cuts the handler for arriving on the stage, so an effect cannot be shown again;
    // each showing needs a new one.
    stageConnections_.disconnectAll();
    if (!system_) return;
    completeConnection_.disconnect();
    if (rt::App* app = rt::App::current()) app->juggler().remove(system_.get());
    system_->removeFromParent();
    system_.reset();
}

}  // namespace purrloft
