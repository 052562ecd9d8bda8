/*
 * Gives the simulated ads their timers, pictures, font and a layer on the stage. Timer ids are
 * kept in timers_ so that the destructor can clear those still pending, and the callbacks hold the
 * context weakly. The context must already be owned by a shared_ptr when after or every is called,
 * because both use weak_from_this; the constructor is too early for that.
 */
#include "runtime/native/SimulatedAdContext.h"

#include <cstdio>
#include <exception>
#include <iterator>

#include "runtime/app/App.h"
#include "runtime/display/BitmapFont.h"
#include "runtime/display/DefaultFontFiles.h"
#include "runtime/display/TextField.h"
#include "runtime/native/AdNetworkAssets.h"

namespace rt::native {

namespace {
constexpr const char* FONT = "_adnetwork";
}

SimulatedAdContext::SimulatedAdContext(AdNetwork& network, App& app, SimulatedAdScript script)
    : network_(network), app_(app), script_(std::move(script)), layer_(std::make_shared<Sprite>()) {
    layer_->setName("adnetwork");
    app_.stage().addChild(layer_);
}

SimulatedAdContext::~SimulatedAdContext() {
    for (Timers::Id id : timers_) app_.timers().clear(id);
    layer_->removeChildren();
    layer_->removeFromParent();
}

Timers::Id SimulatedAdContext::after(double ms, std::function<void()> fn) {
    // The callback needs its own id, which is known once setTimeout returns, so both share a box
    // that is filled in afterwards.
    auto id = std::make_shared<Timers::Id>(0);
    *id = app_.timers().setTimeout(
        [weak = weak_from_this(), id, fn = std::move(fn)] {
            auto self = weak.lock();
            if (!self) return;
            // Forgotten before fn runs, so fn may cancel this id without effect. self keeps the
            // context alive until fn returns.
            self->timers_.erase(*id);
            fn();
        },
        ms);
    timers_.insert(*id);
    return *id;
}

void SimulatedAdContext::answerLoad(SimulatedAdScript::Load outcome, std::function<void(const AdEvent&)> answer) {
    after(script_.delayMs, [outcome, answer = std::move(answer)] {
        // A filled load leaves the error code and message at their defaults.
        AdEvent e;
        e.type = outcome == SimulatedAdScript::Load::FILL ? AdEventType::LOADED : AdEventType::FAILED_TO_LOAD;
        if (outcome == SimulatedAdScript::Load::NO_FILL) {
            e.errorCode = AdEvent::ERROR_CODE_NO_FILL;
            e.message = "No fill";
        } else if (outcome == SimulatedAdScript::Load::FAIL) {
            e.errorCode = AdEvent::ERROR_CODE_NETWORK_ERROR;
            e.message = "Network error";
        }
        answer(e);
    });
}

Timers::Id SimulatedAdContext::every(double ms, std::function<void()> fn) {
    const Timers::Id id = app_.timers().setInterval(
        [weak = weak_from_this(), fn = std::move(fn)] {
            if (weak.lock()) fn();
        },
        ms);
    timers_.insert(id);
    return id;
}

void SimulatedAdContext::cancel(Timers::Id id) {
    // An id that has fired as a timeout or was cancelled before is no longer in the set, so
    // cancelling it again does nothing.
    if (timers_.erase(id)) app_.timers().clear(id);
}

TexturePtr SimulatedAdContext::picture(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) return it->second;
    // Failures are remembered too, so a missing file is tried and reported once.
    if (missing_.count(file)) return nullptr;
    try {
        TexturePtr texture = Texture::fromFile(app_.assetsDir() + "/" + AdNetworkAssets::DIR + "/" + file, 2);
        pictures_[file] = texture;
        return texture;
    } catch (const std::exception& e) {
        // A missing picture is drawn as a plain panel instead.
        missing_.insert(file);
        std::fprintf(stderr, "ad network: %s\n", e.what());
        return nullptr;
    }
}

TexturePtr SimulatedAdContext::nextBanner() {
    constexpr int count = static_cast<int>(std::size(AdNetworkAssets::BANNERS));
    const char* file = AdNetworkAssets::BANNERS[nextBanner_];
    // Moves on even when the picture cannot be read, so one missing banner does not block the
    // rest.
    nextBanner_ = (nextBanner_ + 1) % count;
    return picture(file);
}

void SimulatedAdContext::raise() {
    Stage& stage = app_.stage();
    // Puts the layer back if it was taken off the stage, which also guarantees that last is a
    // valid index.
    if (layer_->parent() != &stage) stage.addChild(layer_);
    const int last = stage.numChildren() - 1;
    // An empty layer stays where it is, and one already on top is not moved.
    if (layer_->numChildren() > 0 && stage.getChildAt(last) != layer_) stage.setChildIndex(layer_.get(), last);
}

std::string SimulatedAdContext::fontName() {
    if (TextField::getBitmapFont(FONT)) return FONT;
    try {
        TextField::registerBitmapFont(BitmapFont::fromFiles(app_.assetsDir() + "/" + DefaultFontFiles::XML), FONT);
        return FONT;
    } catch (const std::exception&) {
        // Nothing is registered on failure, so the next call tries the files again.
        return TextField::DEFAULT_FONT;
    }
}

}  // namespace rt::native
