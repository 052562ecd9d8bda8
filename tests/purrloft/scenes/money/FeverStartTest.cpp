/*
 * Follows a fever from its trigger to its end on the money screen. A pending flag is consumed on
 * arrival, an overlay darkens the screen and locks the tab bar, a clip with stars and music plays,
 * and then the fever counts down. The second fixture adds the video offer, whose window starts the
 * same announcement once a video was watched to the end. The static flags and signals of
 * MoneyScene connect the steps, so setting a flag, leaving the screen and coming back is the usual
 * way to set one off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../MainScreenTestApp.h"
#include "async/Futures.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/OccurFeverAnimAssetHolder.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/money/MovieFeverWindow.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "runtime/anim/VectorAnimClip.h"
#include "runtime/anim/VectorAnimConverter.h"
#include "velvane/display/dialog/AbstractDialog.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/sound/XSound.h"

namespace purrloft::test {
namespace {

class FeverStartTest : public MainScreenTestApp {
protected:
    // Null while another screen runs, so conditions that may be polled during a tab switch test it
    // first.
    std::shared_ptr<MoneyScene> money() { return std::dynamic_pointer_cast<MoneyScene>(director().runningScene()); }
    velvane::XSoundManager& sound() { return velvane::XSoundManager::instance(); }
    bool musicIs(const std::string& name) {
        return sound().isPlayingBgm() && sound().currentBgm() && sound().currentBgm()->name() == name;
    }
    // Frames until the condition holds; false when it never did within the seconds.
    template <class F>
    bool stepUntil(F condition, double seconds = 20) {
        for (double t = 0; t < seconds; t += FRAME_MS / 1000) {
            if (condition()) return true;
            step();
        }
        return condition();
    }
    // Arrives on the money screen with a pending fever.
    void arriveWithFever() {
        launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL});
        MoneyScene::occurWorkFever = true;
        // The flag takes effect on arrival, so the screen has to be left and entered again.
        // Polling then stops on the first frame with an overlay, early enough to see it still
        // almost transparent.
        switchTo("shop");
        tapTab("money");
        ASSERT_TRUE(stepUntil([this] { return money() && money()->feverOverlay(); }));
    }
};

TEST_F(FeverStartTest, TheAnnouncementDarkensSilencesPlaysItsClipStarsAndMusicThenTheFeverRuns) {
    arriveWithFever();
    auto scene = money();
    const auto overlay = scene->feverOverlay();
    EXPECT_EQ(overlay->y(), 28);
    EXPECT_EQ(overlay->width(), 320);
    EXPECT_EQ(overlay->height(), 357);
    EXPECT_LT(overlay->alpha(), 0.1);
    EXPECT_TRUE(overlay->touchable());
    EXPECT_FALSE(MoneyScene::occurWorkFever);
    EXPECT_TRUE(GlobalTab::instance->isLocked());
    EXPECT_FALSE($g().isFever());
    advance(0.12);
    EXPECT_FALSE(sound().isPlayingBgm());
    // Taps on the screen and the tab bar do nothing meanwhile.
    headless->tap(160, 245);
    EXPECT_EQ(ud().level->gold(), 0);
    // The bar is locked; the running scene is checked for this further down, after there has been
    // time for a switch.
    tapTab("shop");
    // The clip comes once the screen has darkened.
    advance(0.8);
    EXPECT_EQ(scene->feverClip(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return scene->feverClip() != nullptr; }));
    EXPECT_NEAR(overlay->alpha(), 0.7, 1e-9);
    EXPECT_EQ(runningSceneName(), "MoneyScene");
    const auto clip = scene->feverClip();
    // The clip is the topmost child, and the star effect is later looked for directly beneath it.
    EXPECT_EQ(scene->getChildAt(scene->numChildren() - 1), clip);
    EXPECT_DOUBLE_EQ(clip->fps(), 24);
    EXPECT_TRUE(clip->isPlaying());
    // Brackets the start of the stars: none 0.9 s after the clip appeared, present at 1.1 s.
    advance(0.9);
    EXPECT_EQ(std::dynamic_pointer_cast<OccurFeverEffect>(scene->getChildAt(scene->numChildren() - 2)), nullptr);
    advance(0.2);
    auto effect = std::dynamic_pointer_cast<OccurFeverEffect>(scene->getChildAt(scene->numChildren() - 2));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->emitterY(), 200);
    EXPECT_TRUE(musicIs("bgm_fever"));
    // 2.6 s of stars, 0.5 s of fading and 0.3 s later the fever starts.
    advance(2.6 + 0.5 + 0.2);
    EXPECT_FALSE($g().isFever());
    EXPECT_LT(clip->alpha(), 0.05);
    advance(0.2);
    EXPECT_TRUE($g().isFever());
    EXPECT_EQ(scene->feverOverlay(), nullptr);
    EXPECT_EQ(scene->feverClip(), nullptr);
    // The clip and overlay pointers held by the test keep both objects alive, so their removal
    // from the display list can be checked after the scene let go of them.
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(GlobalTab::instance->isLocked());
    EXPECT_EQ(OccurFeverAnimAssetHolder::asset(), nullptr);
    ASSERT_NE($g().restFeverTimeText(), nullptr);
    EXPECT_EQ($g().restFeverTimeText()->text(), "残り 30秒");
    EXPECT_TRUE(musicIs("bgm_fever"));

    // The countdown ends the fever and the main music returns.
    advance(31);
    EXPECT_FALSE($g().isFever());
    EXPECT_TRUE(musicIs("bgm_main"));
}

TEST_F(FeverStartTest, AFeverSignalDuringTheAnnouncementIsIgnoredAndOnAnotherScreenStaysPending) {
    arriveWithFever();
    const auto overlay = money()->feverOverlay();
    // Arrival cleared the flag, so it is set again to see that a signal during the announcement
    // neither restarts the overlay nor consumes the new request.
    MoneyScene::occurWorkFever = true;
    $g().sigOccurWorkFever().dispatch();
    EXPECT_EQ(money()->feverOverlay(), overlay);
    EXPECT_TRUE(MoneyScene::occurWorkFever);
    ASSERT_TRUE(stepUntil([] { return $g().isFever(); }));

    // Pending while a fever runs: it waits for an arrival after this fever.
    switchTo("shop");
    $g().sigOccurWorkFever().dispatch();
    switchTo("money");
    EXPECT_EQ(money()->feverOverlay(), nullptr);
    EXPECT_TRUE(MoneyScene::occurWorkFever);
    // The default limit of 20 s would end before a 30 s fever does.
    ASSERT_TRUE(stepUntil([] { return !$g().isFever(); }, 40));
    // The end of the fever alone does not use the pending flag; it takes a new arrival.
    switchTo("shop");
    tapTab("money");
    EXPECT_TRUE(stepUntil([this] { return money() && money()->feverOverlay(); }));
}

TEST_F(FeverStartTest, TheFreeFirstFeverStartsOnArrivalOnceTheBuildingHasBeenFull) {
    launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL, FlagId::DONE_LIMIT_FLOOR});
    // Nothing set occurWorkFever here; the saved flags alone trigger it, and FIRST_WORK_FEVER is
    // already recorded while the announcement still runs.
    EXPECT_NE(money()->feverOverlay(), nullptr);
    EXPECT_TRUE(ud().flags[FlagId::FIRST_WORK_FEVER]);
}

TEST_F(FeverStartTest, AnAnnouncementThatCannotBeLoadedStartsTheFeverWithoutItsClip) {
    launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL});
    // The residents' conversion of the launch must not take the failures meant for the fever.
    ASSERT_TRUE(stepUntil([] { return !CharaAnimBundleHolder::isLoading(); }));
    // One failure for the first attempt and one for each retry, so no attempt succeeds.
    rt::VectorAnimConverter::injectFailures(OccurFeverAnimAssetHolder::MAX_RETRY + 1);
    MoneyScene::occurWorkFever = true;
    switchTo("shop");
    switchTo("money");
    ASSERT_NE(money()->feverOverlay(), nullptr);
    bool clipSeen = false;
    ASSERT_TRUE(stepUntil([&] {
        // Sampled on each frame, since a clip that came and went before the fever started would be
        // missed by a single check afterwards.
        clipSeen |= money()->feverClip() != nullptr;
        return $g().isFever();
    }));
    EXPECT_FALSE(clipSeen);
    EXPECT_TRUE(OccurFeverAnimAssetHolder::isFailed());
    EXPECT_EQ(money()->feverOverlay(), nullptr);
    EXPECT_FALSE(GlobalTab::instance->isLocked());
}

class VideoOfferTest : public FeverStartTest {
protected:
    void SetUp() override {
        FeverStartTest::SetUp();
        // The player reads watches when it is called, so a test can change the outcome between two
        // taps; its future is already complete when returned.
        MovieFeverWindow::setVideoPlayerForTest([this] {
            ++plays;
            return async::Futures::success(watches);
        });
    }
    void arriveWithOffer() {
        launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL});
        // Set again after the launch, so the counting player is in place when the offer appears.
        MovieFeverWindow::setVideoPlayerForTest([this] {
            ++plays;
            return async::Futures::success(watches);
        });
        MoneyScene::needShowAdVideo = true;
        switchTo("shop");
        switchTo("money");
    }
    // Taps y 226, measured from the view's resting y of 140, so the window must have finished
    // moving in; the tests wait 0.7 s for that.
    void tapVideoButton() { headless->tap(160, 140 + 56 + 30); }
    void tapClose() { headless->tap(295, 15); }
    MovieFeverWindow& window() { return MovieFeverWindow::instance(); }

    int plays = 0;
    bool watches = false;
};

TEST_F(VideoOfferTest, ABrokenOffVideoLeavesTheWindowAndAWatchedOneStartsTheFever) {
    arriveWithOffer();
    EXPECT_FALSE(MoneyScene::needShowAdVideo);
    ASSERT_TRUE(window().isShowing());
    // The window hangs in the director's top container, not in the money scene.
    EXPECT_EQ(window().parent(), director().topContainer().get());
    advance(0.7);
    EXPECT_EQ(window().view()->y(), 140);
    EXPECT_EQ(window().view()->x(), 10);
    EXPECT_EQ(window().closeButton()->x(), 280);

    tapVideoButton();
    advance(0.1);
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(window().isShowing());
    EXPECT_EQ(money()->feverOverlay(), nullptr);

    int closes = 0;
    MovieFeverWindow::sigCloseWindow().add([&] { ++closes; });
    // The same window is used for a second try, now with a video watched to the end, which closes
    // it once and starts the announcement.
    watches = true;
    tapVideoButton();
    advance(0.1);
    EXPECT_EQ(plays, 2);
    EXPECT_FALSE(window().isShowing());
    EXPECT_EQ(window().parent(), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_NE(money()->feverOverlay(), nullptr);
    EXPECT_TRUE(stepUntil([] { return $g().isFever(); }));
}

TEST_F(VideoOfferTest, ClosingTheWindowLeavesNoFeverAndNoOffer) {
    arriveWithOffer();
    advance(0.7);
    tapClose();
    EXPECT_FALSE(window().isShowing());
    advance(1);
    EXPECT_EQ(money()->feverOverlay(), nullptr);
    EXPECT_FALSE(MoneyScene::occurWorkFever);
    EXPECT_FALSE(MoneyScene::needShowAdVideo);
    // The flag was consumed when the offer appeared, so a new arrival must not bring it back.
    switchTo("shop");
    switchTo("money");
    EXPECT_FALSE(window().isShowing());
}

TEST_F(VideoOfferTest, ASecondOfferWhileOneIsShownGivesFalseAndAnOfferWithAFeverPendingIsConsumed) {
    arriveWithOffer();
    ASSERT_TRUE(window().isShowing());
    std::optional<bool> second;
    window().show(director().topContainer())->then([&](const async::Any& v) { second = v.value().asBool(); });
    // Tests that the optional is still empty: the answer arrives a frame later, not within show.
    // The comparison after the step then tells a real false from no answer.
    EXPECT_FALSE(second);
    step();
    EXPECT_EQ(second, false);
    tapClose();

    // A fever that a running fever keeps pending: the offer shows nothing, yet is gone.
    $g().startFever();
    MoneyScene::occurWorkFever = true;
    MoneyScene::needShowAdVideo = true;
    $g().sigNeedShowAdVideo().dispatch();
    EXPECT_FALSE(MoneyScene::needShowAdVideo);
    EXPECT_FALSE(window().isShowing());
}

TEST_F(VideoOfferTest, ThePlatformsVideoFailingShowsItsDialogAndKeepsTheWindowOpen) {
    arriveWithOffer();
    // Removes the test player, so the tap goes through the platform's own video flow.
    MovieFeverWindow::setVideoPlayerForTest(nullptr);
    advance(0.7);
    tapVideoButton();
    advance(3);
    // The rewarded-video flow tells of its failure itself; the offer stays for another try.
    auto dialog = velvane::DialogUtil::currentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->window()->title(), "エラー");
    EXPECT_EQ(dialog->window()->message(), "動画広告の再生に失敗しました");
    EXPECT_TRUE(window().isShowing());
    EXPECT_EQ(money()->feverOverlay(), nullptr);
}

}  // namespace
}  // namespace purrloft::test
