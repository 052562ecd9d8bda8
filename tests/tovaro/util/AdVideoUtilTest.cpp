/*
 * Runs the rewarded-advert flow from its network probe to its answer against a fake advert
 * network. A test starts a flow with offer(), moves time on with step(), pump() or seconds(), and
 * plays the network's part by hand through answerLoaded(), reward() and close(). The answer lands
 * in earned, which stays empty until the flow settles, so a test can tell a pending flow from a
 * refused one. Dialog text, the loading icon count and the music state show what the player would
 * notice on the way.
 */
#include "tovaro/util/AdVideoUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/native/AdVolumeExtension.h"
#include "runtime/native/FakeDialogs.h"
#include "tovaro/ad/AdTestApp.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro::test {
namespace {

using platform_server::Fault;
using velvane::XSoundManager;

class AdVideoUtilTest : public AdTestApp {
protected:
    void SetUp() override {
        AdTestApp::SetUp();
        startOn(ANDROID);
    }
    // Starts a flow; its answer lands in earned.
    void offer(bool allowFail = false) {
        // Emptied first, so an answer left by an earlier offer cannot pass for this one's.
        earned.reset();
        ++settlements;
        AdVideoUtil::playIncentiveAd(allowFail)->then([this](const async::Any& v) {
            earned = v.value().asBool();
            ++settled;
        });
    }
    // Frames until the flow has asked the network for a video (after a fast probe).
    rt::native::FakeAdNetwork::Video& videoRequested() {
        // This only records a failure, since a function returning a reference cannot use
        // ASSERT_TRUE. If no video was created, at(0) below throws and the test still stops.
        EXPECT_TRUE(pump([&] { return !ads->videos.empty() && !ads->videos[0]->loads.empty(); }));
        return *ads->videos.at(0);
    }
    // Title and message of the open dialog joined by a slash. With no dialog open it gives an
    // empty string, so comparing with "" checks that nothing is shown.
    std::string dialog() {
        auto d = velvane::DialogUtil::currentDialog();
        return d ? d->window()->title() + "/" + d->window()->message() : "";
    }
    void seconds(double s) { headless->advanceSeconds(s, 50); }

    std::optional<bool> earned;
    // Offers made against answers received. Equal counts mean that no offer was left unanswered or
    // answered twice.
    int settlements = 0, settled = 0;
};

TEST_F(AdVideoUtilTest, AFastProbePlaysTheVideoWithTheMusicPausedAndEachEndingHasItsAnswer) {
    struct Case {
        const char* name;
        bool reward;
        bool showFails;
        bool earned;
        const char* dialog;
    };
    const Case cases[] = {{"watched", true, false, true, ""},
                          {"closed early", false, false, false, "動画中断/動画視聴が中断されました"},
                          {"cannot show", false, true, false, "エラー/動画広告の再生に失敗しました"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOn(ANDROID);
        playMusic();
        offer();
        EXPECT_EQ(LoadingIcon::numConnection(), 1);
        auto& video = videoRequested();
        EXPECT_EQ(video.loadedUnits.back(), "video-android");
        EXPECT_EQ(LoadingIcon::numConnection(), 1);
        // Must be set before the load is answered, because the flow shows the video within the
        // step that follows.
        video.throwOnShow = c.showFails;
        video.answerLoaded();
        step();
        EXPECT_EQ(LoadingIcon::numConnection(), 0);
        // A video that cannot be shown is never rewarded or closed, so the single step above must
        // already have settled the flow and brought the music back.
        if (!c.showFails) {
            EXPECT_FALSE(XSoundManager::instance().isPlayingBgm());
            step();
            // The reward is reported before the close. A close without it is what makes the
            // "closed early" case answer false.
            if (c.reward) video.reward();
            video.close();
            step();
        }
        EXPECT_TRUE(XSoundManager::instance().isPlayingBgm());
        if (c.earned) {
            // On an optional this tests for a missing value, not for the answer false: the flow
            // must still be pending here.
            EXPECT_FALSE(earned) << "the reward comes 0.2 s after the close";
            seconds(0.2);
        }
        ASSERT_TRUE(earned);
        EXPECT_EQ(*earned, c.earned);
        EXPECT_EQ(dialog(), c.dialog);
        // The extra second gives a late second answer time to arrive. Both counters run on across
        // the cases, so the last case compares 3 with 3.
        seconds(1);
        EXPECT_EQ(settled, settlements) << "settled exactly once";
    }
}

TEST_F(AdVideoUtilTest, ASlowProbeShowsAnInterstitialInstead) {
    // The probe's answer is held back for 3 s, about 3000 ms on the device clock, which puts
    // checkTime() above the 2500 tested below.
    answerNextProbeAfter(3, [&] { offer(); });
    ASSERT_TRUE(pump([&] { return !ads->interstitials.empty() && !ads->interstitials[0]->loads.empty(); }));
    EXPECT_GE(AdVideoUtil::checkTime(), 2500);
    EXPECT_TRUE(ads->videos.empty());
    auto& ad = *ads->interstitials[0];
    ad.answerLoaded();
    step();
    step();
    // Showing the interstitial is not enough: the offer stays pending until the advert is closed.
    EXPECT_FALSE(earned);
    ad.close();
    step();
    EXPECT_EQ(earned, true);
    EXPECT_EQ(dialog(), "");

    // Within the interstitial's gate nothing is shown and the offer is granted at once.
    answerNextProbeAfter(3, [&] { offer(); });
    ASSERT_TRUE(pump([&] { return earned.has_value(); }));
    EXPECT_EQ(earned, true);
    // Still the single show of the first offer, which proves that the second grant came without an
    // advert.
    EXPECT_EQ(ad.shows, 1);
}

TEST_F(AdVideoUtilTest, AFailedProbeOrLoadEndsInTheErrorDialogUnlessFailureIsAllowed) {
    // The fault lasts for two requests, so it spoils the probes of the first two offers and leaves
    // the third to reach the video.
    server.http().setFault("/check.txt", Fault::WrongBody, 0, 2);
    offer();
    ASSERT_TRUE(pump([&] { return earned.has_value(); }));
    EXPECT_EQ(earned, false);
    EXPECT_EQ(AdVideoUtil::checkTime(), -1);
    EXPECT_EQ(dialog(), "エラー/動画広告の再生に失敗しました");
    EXPECT_TRUE(ads->videos.empty());
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    // Removes the first offer's error dialog, so that the empty dialog() after the second offer
    // says something about that offer alone.
    velvane::DialogUtil::resetForTest();

    offer(true);
    ASSERT_TRUE(pump([&] { return earned.has_value(); }, 10));
    EXPECT_EQ(earned, true);
    EXPECT_EQ(dialog(), "");

    // The video fails to load.
    offer();
    videoRequested().answerFailed();
    step();
    EXPECT_EQ(earned, false);
    EXPECT_EQ(dialog(), "エラー/動画広告の再生に失敗しました");
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
}

TEST_F(AdVideoUtilTest, APreloadThatTimesOutLeavesItsVideoForTheNextOffer) {
    offer();
    auto& video = videoRequested();
    // The load is still unanswered after 15.1 s, by which time the flow has given up with an
    // error.
    seconds(15.1);
    EXPECT_EQ(earned, false);
    EXPECT_EQ(dialog(), "エラー/動画広告の再生に失敗しました");
    // The answer comes after the flow has settled. The video must be kept, so the next offer shows
    // it with the load count still at 1.
    video.answerLoaded();
    step();
    velvane::DialogUtil::resetForTest();
    offer();
    ASSERT_TRUE(pump([&] { return video.shows == 1; }));
    EXPECT_EQ(video.loads.size(), 1u);
    step();
    video.reward();
    video.close();
    // Long enough to cover the 0.2 s between the close and the reward's answer.
    seconds(0.3);
    EXPECT_EQ(earned, true);
}

TEST_F(AdVideoUtilTest, WithoutRewardedVideosTheInterstitialStandsIn) {
    ads->rewardedVideoSupported = false;
    offer();
    ASSERT_TRUE(pump([&] { return !ads->interstitials.empty() && !ads->interstitials[0]->loads.empty(); }));
    EXPECT_TRUE(ads->videos.empty());
    ads->interstitials[0]->answerFailed();
    step();
    EXPECT_EQ(earned, false);
    EXPECT_EQ(dialog(), "エラー/動画広告の再生に失敗しました");
}

TEST_F(AdVideoUtilTest, ASecondOfferWhileOneRunsWaitsForIt) {
    offer();
    // Called directly, so these do not touch the counters. While the flow runs both calls must
    // return the same promise, with one video and one loading icon between them.
    const auto first = AdVideoUtil::playIncentiveAd();
    EXPECT_EQ(first, AdVideoUtil::playIncentiveAd());
    auto& video = videoRequested();
    EXPECT_EQ(ads->videos.size(), 1u);
    EXPECT_EQ(LoadingIcon::numConnection(), 1);
    video.answerLoaded();
    step();
    step();
    video.close();
    step();
    EXPECT_EQ(earned, false);
    EXPECT_EQ(settled, 1);
    EXPECT_NE(first, AdVideoUtil::playIncentiveAd()) << "a new offer once the flow has settled";
}

TEST_F(AdVideoUtilTest, OnTheDesktopTheAdvertDialogTakesTheVideosPlace) {
    startOn("Desktop");
    auto dialogs = std::make_shared<rt::native::FakeDialogs>(true);
    velvane::NativeUi::setNativeDialogs(dialogs);
    offer();
    ASSERT_TRUE(pump([&] { return dialogs->numOpen() == 1; }));
    EXPECT_EQ(dialogs->shown()[0].title, "ad");
    EXPECT_FALSE(earned);
    dialogs->dismiss("OK");
    // The answer arrives inside dismiss() itself; no frame is stepped in between.
    EXPECT_EQ(earned, true);
}

TEST_F(AdVideoUtilTest, TheVideoVolumeFollowsTheMusicSwitchWhereTheExtensionIsCalled) {
    // The flag says whether muting reaches the extension on that system. Where it does not, the
    // volume stays at 1 throughout.
    const std::pair<const char*, bool> systems[] = {
        {ANDROID, true}, {IPHONE, true}, {"iPadOS 17 iPad13,1", false}, {"iPod touch 7G", false}, {"Desktop", false}};
    for (const auto& [os, follows] : systems) {
        startOn(os);
        rt::native::AdVolumeExtension::resetForTest();
        AdVideoUtil::setVideoMute(true);
        EXPECT_EQ(rt::native::AdVolumeExtension::volume(), follows ? 0 : 1) << os;
        AdVideoUtil::setVideoMute(false);
        EXPECT_EQ(rt::native::AdVolumeExtension::volume(), 1) << os;
    }
    // Without the extension nothing fails.
    rt::native::ExtensionContext::installExtension(rt::native::AdVolumeExtension::ID, nullptr);
    startOn(ANDROID);
    EXPECT_NO_THROW(AdVideoUtil::setVideoMute(true));
    // Undoes the null registration above, which would otherwise carry over into later tests.
    rt::native::ExtensionContext::resetForTest();
}

}  // namespace
}  // namespace tovaro::test
