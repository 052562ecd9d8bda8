/*
 * Runs a rewarded-advert flow as a chain of callbacks around one shared State. playIncentiveAd
 * stores a completer and starts the network probe, and onProbe then chooses between the reward
 * video and fallback. Whichever way the flow ends, settle completes the future and clears the
 * completer, which lets the next flow start. The loading icon stays up until the probe, init or
 * preload has decided what comes next.
 */
#include "tovaro/util/AdVideoUtil.h"

#include <memory>
#include <optional>

#include "ane/admobsetvolume/AdmobSetVolume.h"
#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/native/AdTypes.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/ad/video/AdmobRewardVideo.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/util/NetworkUtil.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {

constexpr double PROBE_TIMEOUT_SEC = 5;
constexpr int32_t SLOW_NETWORK_MS = 2500;
constexpr double PRELOAD_TIMEOUT_SEC = 15;
constexpr double REWARD_DELAY_SEC = 0.2;

// completer is set only while a flow runs, so it doubles as the busy mark. admob is made when
// first needed and, like setVolumeInstance, kept for later flows.
struct State {
    std::optional<async::Completer> completer;
    bool allowFail = false;
    int32_t checkTime = 0;
    bool indicatorShown = false;
    std::shared_ptr<AdmobRewardVideo> admob;
    std::unique_ptr<ane::AdmobSetVolume> setVolumeInstance = std::make_unique<ane::AdmobSetVolume>();
};

State& state() {
    static State s;
    return s;
}

void hideIndicator() {
    State& s = state();
    if (!s.indicatorShown) return;
    s.indicatorShown = false;
    LoadingIcon::hide();
}

// Settles the running flow once and forgets it.
void settle(bool earned) {
    State& s = state();
    if (!s.completer) return;
    // The completer is copied out and cleared first, so a listener that calls playIncentiveAd from
    // inside complete starts a new flow and does not get the finished one's future.
    const async::Completer completer = *s.completer;
    s.completer.reset();
    completer.complete(earned);
}

void reward() {
    // The flow stays open during the delay, so a call to playIncentiveAd in that time still joins
    // it.
    async::Futures::delayed(REWARD_DELAY_SEC)->then([](const async::Any&) { settle(true); });
}

void interruption() {
    settle(false);
    velvane::DialogUtil::alert("動画中断", "動画視聴が中断されました");
}

void failure() {
    State& s = state();
    if (s.allowFail) {
        // With allowFail the failure shows no dialog and ends like a played video.
        s.allowFail = false;
        reward();
        return;
    }
    settle(false);
    velvane::DialogUtil::alert("エラー", "動画広告の再生に失敗しました");
}

void fallback(int32_t probe) {
    // -1 means the probe gave no usable figure, so no interstitial is tried. A slow 3000, or a
    // video whose init failed, goes on to the interstitial, and showing that counts as earned.
    if (probe == -1) {
        failure();
        return;
    }
    AdmobInterstitialHelper::show()->then([](const async::Any&) { settle(true); },
                                          [](const async::Any&) { failure(); });
}

// Tells a player who left early from a playback error. Only the first leads to interruption, which
// ignores allowFail; other errors go to failure, where allowFail can still give the reward.
bool isClosedWithoutReward(const async::Any& error) {
    const auto* event = error.tryAs<rt::native::AdEvent>();
    return event && event->type == rt::native::AdEventType::CLOSED;
}

// The callback captures video, so the object stays alive until preload has answered even if the
// State drops its own pointer.
void preloadAndPlay(const std::shared_ptr<AdmobRewardVideo>& video) {
    video->preload(PRELOAD_TIMEOUT_SEC)
        ->then(
            [video](const async::Any&) {
                hideIndicator();
                auto& sound = velvane::XSoundManager::instance();
                // Remembered so that only music stopped here is resumed; if none was playing, none
                // starts after the advert.
                const bool paused = sound.isPlayingBgm();
                if (paused) sound.pauseBgm();
                video->play()->then(
                    [paused](const async::Any&) {
                        if (paused) velvane::XSoundManager::instance().resumeBgm();
                        reward();
                    },
                    [paused](const async::Any& error) {
                        if (paused) velvane::XSoundManager::instance().resumeBgm();
                        if (isClosedWithoutReward(error))
                            interruption();
                        else
                            failure();
                    });
            },
            [](const async::Any&) {
                hideIndicator();
                failure();
            });
}

void onProbe(const async::Any& result) {
    State& s = state();
    const rt::Value& value = result.value();
    // A result that is not a number becomes -1. Of real figures, 2499 goes on to the video and
    // 2500 falls back.
    s.checkTime = value.isNumber() ? rt::toInt32(value.asNumber()) : -1;
    if (s.checkTime == -1 || s.checkTime >= SLOW_NETWORK_MS) {
        hideIndicator();
        fallback(s.checkTime);
        return;
    }
    if (!s.admob) {
        auto video = std::make_shared<AdmobRewardVideo>();
        if (!video->init()) {
            hideIndicator();
            fallback(s.checkTime);
            return;
        }
        // Stored only after init has succeeded, so after a failed init the next flow tries again
        // with a new object.
        s.admob = std::move(video);
    }
    preloadAndPlay(s.admob);
}

}  // namespace

AdVideoUtil::AdVideoUtil() { throw rt::IllegalOperationError("インスタンスを生成できません"); }

async::FuturePtr AdVideoUtil::playIncentiveAd(bool allow_fail) {
    State& s = state();
    // The running flow settles once; a second offer waits for it.
    if (s.completer) return s.completer->future();
    s.completer = async::Completer();
    // The future is taken before the probe starts, because settle clears the completer and it
    // could not be read from there afterwards.
    const async::FuturePtr future = s.completer->future();
    s.allowFail = allow_fail;
    s.indicatorShown = true;
    LoadingIcon::show();
    NetworkUtil::checkNetworkSpeed(PROBE_TIMEOUT_SEC)->then(onProbe);
    return future;
}

void AdVideoUtil::setVolume(double volume) {
    State& s = state();
    if (velvane::OsUtil::isEmulator()) return;
    s.setVolumeInstance->setVolume(volume);
}

void AdVideoUtil::setVideoMute(bool mute) { setVolume(mute ? 0 : 1); }

int32_t AdVideoUtil::checkTime() { return state().checkTime; }

void AdVideoUtil::resetForTest() {
    // The icon is hidden before the State is replaced, as a new State no longer knows that it is
    // shown.
    hideIndicator();
    state() = State{};
}

}  // namespace tovaro
