/*
 * Carries out requests for a full-screen advert over a single interstitial kept in a shared State.
 * show() checks the interval, makes a completer and attaches the handlers, then shows a loaded
 * advert or starts a load that onLoaded() turns into a show. The completer is settled by
 * onClosed() with true, or by onFailed() or a time-out with an error, and each of these takes the
 * listeners off. onOpened() silences the game's sound; onClosed() restores it and preloads the
 * next advert.
 */
#include "tovaro/ad/AdmobInterstitialHelper.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <optional>

#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/native/AdNetwork.h"
#include "tovaro/Platform.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/util/AdmobInitializer.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {

using rt::native::AdEvent;
using rt::native::AdEventType;

// tm_mon counts from 0, so 1 is February; tm_isdst -1 leaves it to mktime() to find out whether
// daylight saving time applies. Seconds times 1000 give milliseconds.
double firstOfFebruary1970() {
    std::tm tm{};
    tm.tm_year = 70;
    tm.tm_mon = 1;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm)) * 1000.0;
}

double nowMs() {
    rt::App* app = rt::App::current();
    return app ? app->wallMs() : static_cast<double>(std::time(nullptr)) * 1000.0;
}

struct State {
    std::shared_ptr<rt::native::InterstitialAd> interstitial;
    std::optional<async::Completer> interstitialCompleter;
    std::optional<double> lastShowDate;
    bool preventTimeout = false;
    bool loadAfterShow = false;
    bool soundPaused = false;
    bool muteSeConfigBeforeShow = false;
    bool indicatorShown = false;
    uint64_t timeoutGeneration = 0;
    rt::Connection loaded, failed, opened, closed;
};

State& state() {
    static State s;
    return s;
}

void showIndicator() {
    State& s = state();
    if (s.indicatorShown) return;
    s.indicatorShown = true;
    LoadingIcon::show();
}

void hideIndicator() {
    State& s = state();
    if (!s.indicatorShown) return;
    s.indicatorShown = false;
    LoadingIcon::hide();
}

void fail(const async::Any& error) {
    if (state().interstitialCompleter) state().interstitialCompleter->completeError(error);
}

void removeListeners() {
    State& s = state();
    for (rt::Connection* c : {&s.opened, &s.closed, &s.loaded, &s.failed}) c->disconnect();
}

// The handlers; adding one that is registered already adds nothing.
void listen(rt::Connection& connection, AdEventType type, std::function<void(const AdEvent&)> handler) {
    State& s = state();
    if (!s.interstitial || connection.connected()) return;
    connection = s.interstitial->on(type).add(std::move(handler));
}

// A delayed call is not cancelled but outdated by the generation number. Say show(10) arms
// generation 1 and the advert loads after 4 s: onLoaded() shows it and arms generation 2. At 10 s
// the first call compares 1 with 2 and returns; the second is due at 14 s and fails the request
// unless the advert has opened or the completer is settled by then.
void armTimeout(double seconds) {
    State& s = state();
    s.preventTimeout = false;
    const uint64_t generation = ++s.timeoutGeneration;
    async::Futures::delayed(seconds)->then([generation](const async::Any&) {
        State& st = state();
        if (generation != st.timeoutGeneration || st.preventTimeout) return;
        if (!st.interstitialCompleter || st.interstitialCompleter->isCompleted()) return;
        hideIndicator();
        fail(rt::Error("timeout"));
        removeListeners();
    });
}

// The time is stored after show(), so a show that throws leaves the interval as it was.
void showLoaded() {
    state().interstitial->show();
    state().lastShowDate = nowMs();
}

void onLoaded(const AdEvent&) {
    State& s = state();
    s.preventTimeout = true;
    hideIndicator();
    if (!s.loadAfterShow) return;
    s.loadAfterShow = false;
    try {
        showLoaded();
    } catch (const std::exception& e) {
        fail(rt::Error(e.what()));
        removeListeners();
        return;
    }
    // The wait for loading is over; this one, of 10 seconds, covers the opening of the advert.
    armTimeout(10);
}

void onFailed(const AdEvent& event) {
    state().loadAfterShow = false;
    hideIndicator();
    fail(event);
    removeListeners();
}

void onOpened(const AdEvent&) {
    State& s = state();
    s.preventTimeout = true;
    hideIndicator();
    auto& sound = velvane::XSoundManager::instance();
    // Remembers whether music was playing, so that onClosed() does not start music that was off
    // before the advert. The mute setting below is kept for the same reason: effects that were
    // muted before stay muted afterwards.
    s.soundPaused = sound.isPlayingBgm();
    if (s.soundPaused) sound.pauseBgm();
    s.muteSeConfigBeforeShow = sound.muteSe();
    sound.setMuteSe(true);
}

void onClosed(const AdEvent&) {
    State& s = state();
    if (s.interstitialCompleter) s.interstitialCompleter->complete(true);
    removeListeners();
    auto& sound = velvane::XSoundManager::instance();
    if (s.soundPaused) sound.resumeBgm();
    s.soundPaused = false;
    sound.setMuteSe(s.muteSeConfigBeforeShow);
    // The listeners are off by now, so the events of this load reach none of the handlers here.
    AdmobInterstitialHelper::preload();
}

}  // namespace

int32_t AdmobInterstitialHelper::SHOW_INTERVAL_SEC = 180;

AdmobInterstitialHelper::AdmobInterstitialHelper() { throw rt::IllegalOperationError("インスタンスを生成できません"); }

void AdmobInterstitialHelper::init() {
    if (velvane::OsUtil::isEmulator()) return;
    AdmobInitializer::initialize();
    State& s = state();
    if (s.interstitial) return;
    rt::native::AdNetwork* network = AdmobInitializer::supportedNetwork();
    // A phone without the network has no interstitial; requests then fail.
    if (!network) return;
    s.interstitial = network->createInterstitial();
    const ApplicationSetting& setting = Platform::appliSetting();
    s.interstitial->setAdUnitId(velvane::OsUtil::isAndroid() ? setting.admobInterstitialIdForAndroid()
                                                             : setting.admobInterstitialIdForIos());
}

void AdmobInterstitialHelper::preload() {
    if (velvane::OsUtil::isEmulator()) return;
    init();
    State& s = state();
    if (!s.interstitial || s.interstitial->isLoaded()) return;
    try {
        s.interstitial->load(AdmobInitializer::createRequest());
    } catch (const std::exception&) {
        // The outcome of a preload is not watched.
    }
}

async::FuturePtr AdmobInterstitialHelper::show(int timeout_sec) {
    if (velvane::OsUtil::isEmulator()) {
        async::Completer dismissed;
        velvane::NativeUi::showConfirmDialog("ad", "ここで広告を表示", std::string("OK"),
                                             [dismissed] { dismissed.complete(nullptr); });
        return dismissed.future();
    }
    const double now = nowMs();
    // With 180 the limit is 180000 ms: a request 179 s after the last show succeeds with null and
    // shows nothing, one at exactly 180 s goes on. The 1970 date used at first lets the first
    // request through.
    if (now - lastShowDate() < SHOW_INTERVAL_SEC * 1000.0) return async::Futures::success(nullptr);
    init();
    State& s = state();
    if (!s.interstitial) return async::Futures::error(rt::Error("interstitial adverts are not supported"));
    s.interstitialCompleter = async::Completer();
    // The handlers use the completer in the state; this copy gives the caller the future of this
    // request even if a later one replaces it there.
    const async::Completer completer = *s.interstitialCompleter;
    listen(s.opened, AdEventType::OPENED, onOpened);
    listen(s.closed, AdEventType::CLOSED, onClosed);
    if (s.interstitial->isLoaded()) {
        try {
            showLoaded();
        } catch (const std::exception& e) {
            fail(rt::Error(e.what()));
            removeListeners();
            return completer.future();
        }
    } else {
        listen(s.loaded, AdEventType::LOADED, onLoaded);
        listen(s.failed, AdEventType::FAILED_TO_LOAD, onFailed);
        showIndicator();
        // Set before load(), since onLoaded() shows the advert only when it finds this flag.
        s.loadAfterShow = true;
        try {
            s.interstitial->load(AdmobInitializer::createRequest());
            s.lastShowDate = now;
        } catch (const std::exception& e) {
            hideIndicator();
            s.loadAfterShow = false;
            fail(rt::Error(e.what()));
            removeListeners();
        }
    }
    // A load that threw also gets here; its timer finds the completer completed and does nothing.
    armTimeout(timeout_sec);
    return completer.future();
}

void AdmobInterstitialHelper::dispose() { removeListeners(); }

double AdmobInterstitialHelper::lastShowDate() {
    State& s = state();
    if (!s.lastShowDate) s.lastShowDate = firstOfFebruary1970();
    return *s.lastShowDate;
}

void AdmobInterstitialHelper::setLastShowDate(double ms) { state().lastShowDate = ms; }

const std::shared_ptr<rt::native::InterstitialAd>& AdmobInterstitialHelper::interstitial() {
    return state().interstitial;
}

void AdmobInterstitialHelper::resetForTest() {
    removeListeners();
    // The flag is about to be lost with the state, so an indicator still up is hidden now.
    if (state().indicatorShown) LoadingIcon::hide();
    state() = State{};
    SHOW_INTERVAL_SEC = 180;
}

}  // namespace tovaro
