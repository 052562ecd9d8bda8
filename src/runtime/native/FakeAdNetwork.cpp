/*
 * Stands in for an ad network by recording calls and letting a test play the network's part. Code
 * under test gets its objects from the create methods, and the test reaches the same objects
 * through the lists. Loading only records the request; the outcome comes when the test calls an
 * answer method, whose event goes through the network's queue.
 */
#include "runtime/native/FakeAdNetwork.h"

#include "runtime/base/Error.h"

namespace rt::native {

namespace {
// Fills in only what the type calls for: failures get a message, "No fill" for that one code and
// "Failed" for the rest, and rewards are a fixed 1 of "coins".
AdEvent event(AdEventType type, int errorCode = 0) {
    AdEvent e;
    e.type = type;
    e.errorCode = errorCode;
    if (type == AdEventType::FAILED_TO_LOAD) e.message = errorCode == AdEvent::ERROR_CODE_NO_FILL ? "No fill" : "Failed";
    if (type == AdEventType::REWARDED) {
        e.rewardType = "coins";
        e.rewardAmount = 1;
    }
    return e;
}
}  // namespace

FakeAdNetwork::FakeAdNetwork(App* app, bool supported) : AdNetwork(app), supported(supported) {}

// The event is copied into the queued function, because the caller's temporary is gone by the time
// it runs.
void FakeAdNetwork::send(AdObject& object, AdEvent e) {
    // The objects live in the lists above for the network's life.
    post([&object, e] { object.dispatch(e); });
}

void FakeAdNetwork::requestAdvertisingId() {
    ++advertisingIdRequests;
    // advertisingId is read at delivery, so a test can still change it after the request.
    post([this] { sigAdvertisingId().dispatch(advertisingId); });
}

std::shared_ptr<BannerView> FakeAdNetwork::createBannerView() {
    if (!supported) throw IllegalOperationError("The ad network is not supported");
    banners.push_back(std::make_shared<Banner>(*this));
    return banners.back();
}

std::shared_ptr<InterstitialAd> FakeAdNetwork::createInterstitial() {
    if (!supported) throw IllegalOperationError("The ad network is not supported");
    interstitials.push_back(std::make_shared<Interstitial>(*this));
    return interstitials.back();
}

std::shared_ptr<RewardedVideoAd> FakeAdNetwork::createRewardedVideo() {
    // Rewarded videos need both flags: a supported network can still refuse them.
    if (!supported || !rewardedVideoSupported) throw IllegalOperationError("Rewarded videos are not supported");
    videos.push_back(std::make_shared<Video>(*this));
    return videos.back();
}

void FakeAdNetwork::Banner::load(const AdRequest& request) {
    if (destroyed) throw IllegalOperationError("The banner view has been destroyed");
    loads.push_back(request);
}

void FakeAdNetwork::Banner::show() {
    if (destroyed) throw IllegalOperationError("The banner view has been destroyed");
    // Thrown before the count and visibility change, so a failed show leaves no trace in either.
    if (throwOnShow) throw IllegalOperationError("The banner cannot be shown");
    ++shows;
    visible = true;
}

void FakeAdNetwork::Banner::hide() { visible = false; }

void FakeAdNetwork::Banner::destroy() {
    // A destroy that throws leaves the banner usable: neither destroyed nor visible has been
    // touched.
    if (throwOnDestroy) throw IllegalOperationError("The banner cannot be destroyed");
    destroyed = true;
    visible = false;
}

void FakeAdNetwork::Banner::answerLoaded() {
    // The flag changes inside the queued function, just before the event, so hasAdvert stays false
    // until delivery and listeners already see it true.
    network_.post([this] {
        hasAdvert = true;
        dispatch(event(AdEventType::LOADED));
    });
}

void FakeAdNetwork::Banner::answerFailed(int errorCode) { network_.send(*this, event(AdEventType::FAILED_TO_LOAD, errorCode)); }

void FakeAdNetwork::Interstitial::load(const AdRequest& request) {
    if (throwOnLoad) throw IllegalOperationError("The interstitial cannot load");
    loads.push_back(request);
}

void FakeAdNetwork::Interstitial::show() {
    if (!loaded) throw IllegalOperationError("No interstitial is loaded");
    // A show uses up the advert; another needs a new load and answerLoaded().
    loaded = false;
    ++shows;
    // The show has been counted and the advert spent, but open stays false and no event follows.
    if (!opensOnShow) return;
    open = true;
    network_.send(*this, event(AdEventType::OPENED));
}

void FakeAdNetwork::Interstitial::answerLoaded() {
    network_.post([this] {
        loaded = true;
        dispatch(event(AdEventType::LOADED));
    });
}

void FakeAdNetwork::Interstitial::answerFailed(int errorCode) {
    network_.send(*this, event(AdEventType::FAILED_TO_LOAD, errorCode));
}

void FakeAdNetwork::Interstitial::close() {
    // The advert counts as open until the queued close is delivered.
    network_.post([this] {
        open = false;
        dispatch(event(AdEventType::CLOSED));
    });
}

void FakeAdNetwork::Video::load(const std::string& adUnitId, const AdRequest& request) {
    if (throwOnLoad) throw IllegalOperationError("The video cannot load");
    loadedUnits.push_back(adUnitId);
    loads.push_back(request);
}

void FakeAdNetwork::Video::show() {
    // Checked before loaded, so the forced failure comes even without a video, and a loaded one is
    // kept.
    if (throwOnShow) throw IllegalOperationError("The video cannot be shown");
    if (!loaded) throw IllegalOperationError("No video is loaded");
    loaded = false;
    open = true;
    ++shows;
    network_.send(*this, event(AdEventType::OPENED));
}

void FakeAdNetwork::Video::answerLoaded() {
    network_.post([this] {
        loaded = true;
        dispatch(event(AdEventType::LOADED));
    });
}

void FakeAdNetwork::Video::answerFailed(int errorCode) { network_.send(*this, event(AdEventType::FAILED_TO_LOAD, errorCode)); }

// Grants the reward without touching open or loaded; ending the video is left to close().
void FakeAdNetwork::Video::reward() { network_.send(*this, event(AdEventType::REWARDED)); }

void FakeAdNetwork::Video::close() {
    network_.post([this] {
        open = false;
        dispatch(event(AdEventType::CLOSED));
    });
}

}  // namespace rt::native
