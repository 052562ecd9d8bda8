/*
 * Sets up one rewarded video, loads it and shows it, turning the network's events into futures.
 * init() must have succeeded first, since preload() and play() fail at once without a video
 * object. In preload() the first of loaded, failed or time-out settles the pending completer.
 * play() goes through preload() when nothing is loaded and then calls itself; the closed event
 * ends it, and a reward seen before that event decides between success and failure.
 */
#include "tovaro/ad/video/AdmobRewardVideo.h"

#include <exception>

#include "async/Futures.h"
#include "runtime/base/Error.h"
#include "runtime/native/AdNetwork.h"
#include "tovaro/Platform.h"
#include "tovaro/util/AdmobInitializer.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {

using rt::native::AdEvent;
using rt::native::AdEventType;

// Tells a callback whether the pending preload is still the one it was made for, judged by the
// shared future.
bool same(const std::optional<async::Completer>& pending, const async::Completer& completer) {
    return pending && pending->future() == completer.future();
}

}  // namespace

struct AdmobRewardVideo::LoadListeners {
    rt::Connection loaded, failed;
    void remove() {
        loaded.disconnect();
        failed.disconnect();
    }
};

// The reward flag lives with one showing, so each play starts from false.
struct AdmobRewardVideo::PlayListeners {
    bool rewarded = false;
    rt::Connection opened, reward, closed;
    void remove() {
        opened.disconnect();
        reward.disconnect();
        closed.disconnect();
    }
};

std::string AdmobRewardVideo::adUnitId() {
    const bool android = velvane::OsUtil::isAndroid(), ios = velvane::OsUtil::isIos();
    if (Platform::isDevelopment()) return android ? TEST_UNIT_ANDROID : ios ? TEST_UNIT_IOS : "";
    const ApplicationSetting& setting = Platform::appliSetting();
    return android ? setting.admobRewardVideoIdForAndroid() : ios ? setting.admobRewardVideoIdForIos() : "";
}

bool AdmobRewardVideo::init() {
    // A repeated call also gives false although the video is ready, so use initialized() to ask
    // about the state. A failed set-up leaves the flag off and may be tried again.
    if (initialized_) return false;
    rt::native::AdNetwork* network = AdmobInitializer::supportedNetwork();
    if (!network) return false;
    AdmobInitializer::initialize();
    if (!network->isRewardedVideoSupported()) return false;
    rewardedVideoAd_ = network->createRewardedVideo();
    initialized_ = true;
    return true;
}

async::FuturePtr AdmobRewardVideo::preload(double timeout) {
    if (!rewardedVideoAd_) return async::Futures::error(rt::Error("the rewarded video is not set up"));
    // This path gives true where a finished load gives the event, so callers should rely on
    // success and not on the value.
    if (rewardedVideoAd_->isLoaded()) return async::Futures::success(true);
    // A caller that joins a running preload gets that one's time limit; its own is ignored.
    if (preloadCompleter_) return preloadCompleter_->future();
    const async::Completer completer;
    preloadCompleter_ = completer;
    // The listeners go with the next loaded or failed event; a later load replaces them.
    if (loadListeners_) loadListeners_->remove();
    loadListeners_ = std::make_shared<LoadListeners>();
    auto listeners = loadListeners_;
    auto settle = [weak = weak_from_this(), completer, weakListeners = std::weak_ptr(listeners)](const AdEvent& e,
                                                                                                 bool loaded) {
        // The listeners come off even when the preload has already timed out. With a 15 s limit
        // and a video arriving at 20 s, nothing is settled and the next preload() finds the video
        // loaded. A new preload() at 17 s would have put its own listeners in place and be settled
        // by that event.
        if (auto l = weakListeners.lock()) l->remove();
        auto self = weak.lock();
        if (!self || !same(self->preloadCompleter_, completer)) return;
        self->preloadCompleter_.reset();
        if (loaded)
            completer.complete(e);
        else
            completer.completeError(e);
    };
    // Both listeners are connected before load() is called, so an event sent during that call is
    // not missed.
    listeners->loaded = rewardedVideoAd_->on(AdEventType::LOADED).add([settle](const AdEvent& e) { settle(e, true); });
    listeners->failed =
        rewardedVideoAd_->on(AdEventType::FAILED_TO_LOAD).add([settle](const AdEvent& e) { settle(e, false); });
    try {
        rewardedVideoAd_->load(adUnitId(), AdmobInitializer::createRequest());
    } catch (const std::exception& e) {
        listeners->remove();
        const rt::Error error(e.what());
        // load() may have sent an event before throwing; the check keeps the completer from being
        // settled twice.
        if (same(preloadCompleter_, completer)) {
            preloadCompleter_.reset();
            completer.completeError(error);
        }
        return async::Futures::error(error);
    }
    if (timeout > 0) {
        // The timer is not cancelled by success. If this load ends at 3 s and another preload
        // starts at 10 s, the timer at 15 s finds a different completer and leaves it alone.
        async::Futures::delayed(timeout)->then([weak = weak_from_this(), completer](const async::Any&) {
            auto self = weak.lock();
            if (!self || !same(self->preloadCompleter_, completer)) return;
            self->preloadCompleter_.reset();
            completer.completeError(rt::Error("timeout"));
        });
    }
    return completer.future();
}

async::FuturePtr AdmobRewardVideo::play(double preloadTimeout) {
    if (!rewardedVideoAd_) return async::Futures::error(rt::Error("the rewarded video is not set up"));
    const async::Completer completer;
    if (!rewardedVideoAd_->isLoaded()) {
        preload(preloadTimeout)->then(
            [weak = weak_from_this(), completer](const async::Any&) {
                auto self = weak.lock();
                if (!self) {
                    completer.completeError(rt::Error("the rewarded video is gone"));
                    return;
                }
                // The video is normally loaded by now, so this call goes on to show it. Were it
                // not, it would preload again with the default limit.
                self->play()->then([completer](const async::Any& v) { completer.complete(v); },
                                   [completer](const async::Any& e) { completer.completeError(e); });
            },
            [completer](const async::Any& e) { completer.completeError(e); });
        return completer.future();
    }
    if (playListeners_) playListeners_->remove();
    playListeners_ = std::make_shared<PlayListeners>();
    auto watch = playListeners_;
    const std::weak_ptr<PlayListeners> weakWatch = watch;
    watch->opened = rewardedVideoAd_->on(AdEventType::OPENED).add([](const AdEvent&) {});
    watch->reward = rewardedVideoAd_->on(AdEventType::REWARDED).add([weakWatch](const AdEvent&) {
        if (auto w = weakWatch.lock()) w->rewarded = true;
    });
    watch->closed =
        rewardedVideoAd_->on(AdEventType::CLOSED).add([weak = weak_from_this(), weakWatch, completer](const AdEvent& e) {
            auto w = weakWatch.lock();
            if (!w) return;
            w->remove();
            // Read through the locked pointer before the signal is sent, because a listener of the
            // signal may call play() and replace the stored set. The signal goes out before the
            // future settles.
            const bool rewarded = w->rewarded;
            if (auto self = weak.lock()) self->sigEndPlay_.dispatch(rewarded);
            if (rewarded)
                completer.complete(true);
            else
                completer.completeError(e);
        });
    try {
        rewardedVideoAd_->show();
    } catch (const std::exception& e) {
        // A video that could not be shown fails the future without sending sigEndPlay().
        watch->remove();
        completer.completeError(rt::Error(e.what()));
    }
    return completer.future();
}

}  // namespace tovaro
