/*
 * Requests for a full-screen advert are made through the static helper, while the recording ad
 * network lets the test decide when an advert loads, opens, closes or fails. A request passes
 * through up to three stages: the load behind the loading indicator, the open advert with music
 * and effects held, and the close that settles its future. The fake's answers are followed by a
 * step before their effects are checked. The time of the last show is shared between requests and
 * closes the gate for later ones, so tests that need a second show in a row set it back to 0.
 */
#include "tovaro/ad/AdmobInterstitialHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "async/Any.h"
#include "runtime/native/FakeDialogs.h"
#include "tovaro/ad/AdTestApp.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro::test {
namespace {

using rt::native::AdEvent;
using rt::native::AdEventType;
using velvane::XSoundManager;

// How a request's future ended.
struct Outcome {
    // Engaged means settled, even when the Any inside is null. A skipped request ends with a null
    // value and has to be told apart from a pending one.
    std::optional<async::Any> value, error;
    bool settled() const { return value || error; }
};

class AdmobInterstitialHelperTest : public AdTestApp {
protected:
    void SetUp() override {
        AdTestApp::SetUp();
        startOn(ANDROID);
    }
    std::shared_ptr<Outcome> request(int timeout = 10) {
        // Shared with both callbacks, since the future may settle long after this function has
        // returned.
        auto outcome = std::make_shared<Outcome>();
        AdmobInterstitialHelper::show(timeout)->then([outcome](const async::Any& v) { outcome->value = v; },
                                                     [outcome](const async::Any& e) { outcome->error = e; });
        return outcome;
    }
    // The helper keeps using the one advert it created, so index 0 serves for a whole test. at()
    // throws if no advert was made yet.
    rt::native::FakeAdNetwork::Interstitial& ad() { return *ads->interstitials.at(0); }
    void seconds(double s) { headless->advanceSeconds(s, 100); }
    double wallNow() { return headless->app().wallMs(); }
};

TEST_F(AdmobInterstitialHelperTest, APreloadedAdvertShowsAtOnceWithTheSoundsHeldUntilItCloses) {
    AdmobInterstitialHelper::preload();
    ASSERT_EQ(ads->interstitials.size(), 1u);
    EXPECT_EQ(ad().adUnitId(), "interstitial-android");
    EXPECT_EQ(ad().loads.size(), 1u);
    ad().answerLoaded();
    step();
    AdmobInterstitialHelper::preload();
    EXPECT_EQ(ad().loads.size(), 1u) << "a loaded advert is not loaded again";

    auto music = playMusic();
    // Two seconds of play give the music a position to be paused at, which the check for 2000 ms
    // below relies on.
    seconds(2);
    // Effects start audible, so the mute seen while the advert is open can come only from the
    // advert.
    XSoundManager::instance().setMuteSe(false);
    auto outcome = request();
    EXPECT_EQ(ad().shows, 1);
    EXPECT_EQ(AdmobInterstitialHelper::lastShowDate(), wallNow());
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    // The show and its date are there at once, but the sounds are held a frame later, when the
    // advert has opened.
    step();
    EXPECT_FALSE(XSoundManager::instance().isPlayingBgm());
    EXPECT_TRUE(XSoundManager::instance().muteSe());
    const double pausedAt = music->lastPosition();
    EXPECT_GE(pausedAt, 2000);
    seconds(30);  // open for longer than any time-out
    EXPECT_FALSE(outcome->settled());
    ad().close();
    step();
    ASSERT_TRUE(outcome->value);
    EXPECT_TRUE(outcome->value->value().asBool());
    EXPECT_TRUE(XSoundManager::instance().isPlayingBgm());
    ASSERT_TRUE(music->hasChannel());
    EXPECT_NEAR(music->channel()->position(), pausedAt, 100) << "plays on from where it was paused";
    EXPECT_FALSE(XSoundManager::instance().muteSe());
    EXPECT_EQ(ad().loads.size(), 2u) << "the next advert is loaded at once";
}

TEST_F(AdmobInterstitialHelperTest, RequestsWithinTheGateShowNothingAndTouchNoSound) {
    AdmobInterstitialHelper::preload();
    ad().answerLoaded();
    step();
    request();
    step();
    ad().close();
    step();
    ad().answerLoaded();
    step();
    XSoundManager::instance().setMuteSe(true);
    // The waits add up from the first show: 0 s and 179 s are both inside the gate, and the
    // further 1.1 s below takes it past 180 s. The skipped requests do not restart the count, or
    // the last request would be skipped too.
    for (double wait : {0.0, 179.0}) {
        seconds(wait);
        auto skipped = request();
        EXPECT_FALSE(skipped->settled()) << "settles on the next tick";
        step();
        ASSERT_TRUE(skipped->value);
        EXPECT_TRUE(skipped->value->isNull());
        EXPECT_EQ(ad().shows, 1);
    }
    seconds(1.1);
    auto shown = request();
    EXPECT_EQ(ad().shows, 2);
    step();
    ad().close();
    step();
    EXPECT_TRUE(shown->value);
    // Effects the player had muted stay muted.
    EXPECT_TRUE(XSoundManager::instance().muteSe());
}

TEST_F(AdmobInterstitialHelperTest, ARequestWithoutAnAdvertWaitsForTheLoadBehindTheIndicator) {
    auto music = playMusic();
    // Paused before the request, so resuming without looking at the earlier state would start
    // music that nobody was hearing.
    XSoundManager::instance().pauseBgm();
    const double start = wallNow();
    auto outcome = request();
    ASSERT_EQ(ad().loads.size(), 1u);
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
    // The date is stamped when the load starts and again when the advert shows, here 2 s later.
    // The first stamp is what closes the gate after a load that fails.
    EXPECT_EQ(AdmobInterstitialHelper::lastShowDate(), start);
    seconds(2);
    ad().answerLoaded();
    step();
    EXPECT_EQ(ad().shows, 1);
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    EXPECT_EQ(AdmobInterstitialHelper::lastShowDate(), wallNow());
    step();
    ad().close();
    step();
    EXPECT_TRUE(outcome->value);
    EXPECT_FALSE(XSoundManager::instance().isPlayingBgm()) << "music that was not playing is not resumed";
}

TEST_F(AdmobInterstitialHelperTest, EachTimeOutFailsItsRequestAndOnlyTheLatestCounts) {
    // No load within the time-out: the advert that comes later stays for the next request.
    auto late = request(3);
    seconds(3.05);
    ASSERT_TRUE(late->error);
    EXPECT_EQ(late->error->toString(), "Error: timeout");
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    ad().answerLoaded();
    step();
    EXPECT_EQ(ad().shows, 0);
    EXPECT_TRUE(ad().isLoaded());

    // Loaded just before the request's time-out: only the time-out armed at the load counts,
    // and it fails the request when the advert does not open.
    AdmobInterstitialHelper::setLastShowDate(0);
    // Drops the advert left over from the first part, so that this request has to go through a
    // load again.
    ad().loaded = false;
    ad().opensOnShow = false;
    auto slow = request(10);
    seconds(9);
    ad().answerLoaded();
    step();
    ASSERT_EQ(ad().shows, 1);
    // 9 s and 1.5 s make 10.5 s since the request, past its own 10 s. With the 8.6 s below, 10.1 s
    // have passed since the load, and the second arming fails the request.
    seconds(1.5);
    EXPECT_FALSE(slow->settled()) << "the first arming is dead";
    seconds(8.6);
    ASSERT_TRUE(slow->error);
    EXPECT_EQ(slow->error->toString(), "Error: timeout");

    // A failed load fails with its event, and the gate counts from the load's start.
    ad().opensOnShow = true;
    AdmobInterstitialHelper::setLastShowDate(0);
    auto failed = request();
    ad().answerFailed(AdEvent::ERROR_CODE_NETWORK_ERROR);
    step();
    ASSERT_TRUE(failed->error);
    ASSERT_TRUE(failed->error->is<AdEvent>());
    EXPECT_EQ(failed->error->as<AdEvent>().type, AdEventType::FAILED_TO_LOAD);
    // Nothing was shown, yet this request ends with null, because the failed load had already
    // stamped the date.
    auto gated = request();
    step();
    EXPECT_TRUE(gated->value && gated->value->isNull());
}

TEST_F(AdmobInterstitialHelperTest, TheIndicatorIsHiddenOnceForEachShow) {
    LoadingIcon::show();  // someone else's indicator
    auto outcome = request();
    // One count belongs to the other user and one to the request. A second hide when the advert
    // opens or closes would bring it to 0 and take away an indicator still in use.
    EXPECT_EQ(LoadingIcon::numConnection(), 2);
    ad().answerLoaded();
    step();
    step();  // opened
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
    ad().close();
    step();
    EXPECT_TRUE(outcome->value);
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
}

TEST_F(AdmobInterstitialHelperTest, TheDesktopShowsItsDialogEveryTime) {
    startOn("Desktop");
    auto dialogs = std::make_shared<rt::native::FakeDialogs>(true);
    velvane::NativeUi::setNativeDialogs(dialogs);
    AdmobInterstitialHelper::preload();
    EXPECT_TRUE(ads->interstitials.empty());
    // Two requests with no time between them would meet the gate on a phone. Here both open a
    // dialog.
    for (int i = 0; i < 2; ++i) {
        auto outcome = request();
        ASSERT_EQ(dialogs->numOpen(), 1);
        EXPECT_EQ(dialogs->shown().back().title, "ad");
        EXPECT_EQ(dialogs->shown().back().message, "ここで広告を表示");
        EXPECT_EQ(dialogs->shown().back().labels, std::vector<std::string>{"OK"});
        EXPECT_FALSE(outcome->settled());
        // Dismissing settles the future directly, with no step needed in between.
        dialogs->dismiss("OK");
        ASSERT_TRUE(outcome->value);
        EXPECT_TRUE(outcome->value->isNull());
    }
    EXPECT_TRUE(ads->interstitials.empty());
}

TEST_F(AdmobInterstitialHelperTest, APhoneWithoutTheNetworkFailsItsRequests) {
    startOn(IPHONE);
    ads->supported = false;
    AdmobInterstitialHelper::preload();
    auto outcome = request();
    step();
    EXPECT_TRUE(outcome->error);
    EXPECT_TRUE(ads->interstitials.empty());
    // The helper works through its static functions, and constructing one is refused.
    EXPECT_THROW(AdmobInterstitialHelper{}, rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro::test
