/*
 * Hands out advert objects that share one context holding the script, and that context exists only
 * when the platform test passes. Each created object keeps a weak reference, so it can outlive the
 * network but then refuses to load or show. Creation throws where support is missing.
 */
#include "runtime/native/SimulatedAdNetwork.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/native/SimulatedAdContext.h"
#include "runtime/native/SimulatedBannerView.h"
#include "runtime/native/SimulatedInterstitial.h"
#include "runtime/native/SimulatedRewardedVideo.h"

namespace rt::native {

SimulatedAdNetwork::SimulatedAdNetwork(App& app)
    : SimulatedAdNetwork(app, SimulatedAdScript::fromSettings(app.options().settings)) {}

// Without support the constructor stops early and context_ stays null, so other members must test
// supported_ before touching it.
SimulatedAdNetwork::SimulatedAdNetwork(App& app, SimulatedAdScript script)
    : AdNetwork(&app), supported_(isPhone(app.os())) {
    if (!supported_) return;
    context_ = std::make_shared<SimulatedAdContext>(*this, app, std::move(script));
    // The views lie over everything the stage holds, whatever was added after them.
    raiseHook_ = app.addFrameHook(FramePhase::Threads, [this] { context_->raise(); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// A case-sensitive substring test: "Linux 5.10" passes, "Windows 10" does not.
bool SimulatedAdNetwork::isPhone(const std::string& os) {
    for (const char* system : {"Linux", "iPhone", "iPad", "iPod"})
        if (os.find(system) != std::string::npos) return true;
    return false;
}

// The order matters: the short circuit keeps a null context_ from being dereferenced.
bool SimulatedAdNetwork::isRewardedVideoSupported() const { return supported_ && context_->script().rewardedVideo; }

// The first non-empty id stays; later calls change nothing.
void SimulatedAdNetwork::initialize(const std::string& appId) {
    if (appId_.empty()) appId_ = appId;
}

// The id goes out through post(), not inside this call, and needs no ad support.
void SimulatedAdNetwork::requestAdvertisingId() {
    post([this] { sigAdvertisingId().dispatch(ADVERTISING_ID); });
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBannerView() {
    if (!supported_) throw IllegalOperationError("The ad network is not supported");
    return std::make_shared<SimulatedBannerView>(context_);
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::createInterstitial() {
    if (!supported_) throw IllegalOperationError("The ad network is not supported");
    return std::make_shared<SimulatedInterstitial>(context_);
}

std::shared_ptr<RewardedVideoAd> SimulatedAdNetwork::createRewardedVideo() {
    if (!isRewardedVideoSupported()) throw IllegalOperationError("Rewarded videos are not supported");
    return std::make_shared<SimulatedRewardedVideo>(context_);
}

}  // namespace rt::native
