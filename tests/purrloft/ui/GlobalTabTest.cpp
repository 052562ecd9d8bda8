/*
 * Works the tab bar with taps in a running game and checks the scene changes, sounds, saves, arrow
 * and lock that follow. An accepted tap plays a sound and leads through a black loading scene to
 * the new screen, and further taps are ignored until that screen is there. The building tab also
 * waits there for the residents' animations, or for their load to fail for good. Time has to be
 * advanced after a tap, as the change takes many frames.
 */
#include "purrloft/ui/GlobalTab.h"

#include <gtest/gtest.h>

#include <memory>

#include "../MainScreenTestApp.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/ui/GlobalHeader.h"
#include "runtime/anim/VectorAnimConverter.h"
#include "velvane/display/ConditionallyLoadingScene.h"

namespace purrloft::test {
namespace {

class GlobalTabTest : public MainScreenTestApp {
protected:
    GlobalTab& bar() { return *GlobalTab::instance; }
    // An accepted tap adds one of these sounds, so the count tells accepted taps from ignored
    // ones.
    size_t strongSounds() const { return countPlayed("se_nextmessage"); }
    bool onLoadingScene() {
        return dynamic_cast<velvane::ConditionallyLoadingScene*>(director().runningScene().get()) != nullptr;
    }
};

TEST_F(GlobalTabTest, FiveTabsOfTheCommonAtlasSideBySide) {
    launchOnMoneyScreen();
    EXPECT_EQ(bar().y(), GlobalTab::INIT_Y);
    EXPECT_EQ(bar().parent(), director().topContainer().get());
    const char* names[] = {"shop", "manshon", "money", "debt", "other"};
    // Runs parallel to names, which differ from the texture names: "shop" has the work texture and
    // "debt" the zukan one.
    rt::TexturePtr (*textures[])() = {TextureCommonHelper::TX_tab_work, TextureCommonHelper::TX_tab_apart,
                                      TextureCommonHelper::TX_tab_money, TextureCommonHelper::TX_tab_zukan,
                                      TextureCommonHelper::TX_tab_other};
    for (int i = 0; i < 5; ++i) {
        auto button = bar().tabButton(names[i]);
        ASSERT_NE(button, nullptr) << names[i];
        // Five tabs of 64 points fill a width of 320.
        EXPECT_EQ(button->x(), 64 * i);
        EXPECT_EQ(button->y(), 0);
        EXPECT_EQ(button->upState(), textures[i]());
    }
    // The touch area reaches 14 points above the tabs.
    headless->tap(32, GlobalTab::INIT_Y - 12);
    // The tap was 12 points above the tabs, inside the extra 14, and at the middle of the first
    // tab.
    EXPECT_EQ(bar().lastPushButtonName(), "shop");
}

TEST_F(GlobalTabTest, ATapSwitchesThroughTheBlackLoadingSceneAndTapsMeanwhileAreIgnored) {
    launchOnMoneyScreen();
    // The counter stays live, so *saves can be read again after each switch.
    auto saves = countSaves();
    // The screen already shown: nothing, not even a sound.
    tapTab("money");
    EXPECT_EQ(strongSounds(), 0u);
    EXPECT_EQ(runningSceneName(), "MoneyScene");

    tapTab("shop");
    EXPECT_EQ(strongSounds(), 1u);
    EXPECT_EQ(bar().lastPushButtonName(), "shop");
    advance(0.5);
    EXPECT_TRUE(bar().isSceneTransiting());
    EXPECT_TRUE(onLoadingScene());
    // Five taps on another tab over half a second, while the loading scene is up; neither a sound
    // nor a change of target may come from them.
    for (double t = 0; t < 0.5; t += 0.1) {
        tapTab("debt");
        advance(0.1);
    }
    EXPECT_EQ(strongSounds(), 1u);
    advance(1);
    EXPECT_EQ(runningSceneName(), "WorkScene");
    EXPECT_FALSE(bar().isSceneTransiting());
    // The loading scene must not stay behind on the stack once the new screen runs.
    EXPECT_TRUE(director().stackScenes().empty());
    EXPECT_EQ(*saves, 1);

    // A second switch within 10 s does not save again.
    switchTo("money");
    EXPECT_EQ(runningSceneName(), "MoneyScene");
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(strongSounds(), 2u);
}

TEST_F(GlobalTabTest, TheOtherMenuRunsWithoutTheHeaderAndAnEmptyRoomIsAnnounced) {
    launchOnMoneyScreen();
    switchTo("other");
    EXPECT_EQ(runningSceneName(), "EtcScene");
    EXPECT_EQ(GlobalHeader::instance->y(), GlobalHeader::HIDE_Y);
    // No room is owned yet, so there is nothing to announce.
    EXPECT_EQ(NotificationBoxManager::current(), nullptr);

    $g().addGold(1e9);
    // The room is bought without a resident, which makes it the empty room announced on the next
    // switch.
    $g().buyRoom(RoomInfoHolder::getData(1), 1);
    switchTo("shop");
    EXPECT_EQ(GlobalHeader::instance->y(), 0);
    EXPECT_EQ(NotificationBoxManager::currentText(), GlobalTab::EMPTY_ROOM_MESSAGE);
}

TEST_F(GlobalTabTest, TheBuildingTabWaitsOnBlackForTheResidentsRunningItsJobOnce) {
    launchOnMoneyScreen();
    // Leaves the holder in its loading state with no load running, so the wait lasts until
    // startLoad() below.
    CharaAnimBundleHolder::resetForTest();
    ASSERT_TRUE(CharaAnimBundleHolder::isLoading());
    auto saves = countSaves();
    tapTab("manshon");
    advance(3);
    EXPECT_TRUE(onLoadingScene());
    // The save belongs to the job done on black. It is counted here and again at the end, to show
    // that waiting does not repeat it.
    EXPECT_EQ(*saves, 1);
    tapTab("shop");
    // The one sound is from the building tab; the tap on the shop was ignored during the wait.
    EXPECT_EQ(strongSounds(), 1u);

    CharaAnimBundleHolder::startLoad();
    advance(2);
    EXPECT_EQ(runningSceneName(), "ApartScene");
    EXPECT_EQ(*saves, 1);
}

TEST_F(GlobalTabTest, TheBuildingTabGoesOnWithoutResidentsOnceTheirLoadHasFailedForGood) {
    launchOnMoneyScreen();
    // The conversion of the launch must be over, so that the failures go to the reload.
    for (int i = 0; i < 500 && CharaAnimBundleHolder::isLoading(); ++i) step();
    // The first try and each retry must fail: with a MAX_RETRY of 3 that would take four failures.
    rt::VectorAnimConverter::injectFailures(CharaAnimBundleHolder::MAX_RETRY + 1);
    CharaAnimBundleHolder::reload();
    tapTab("manshon");
    advance(2);
    EXPECT_TRUE(onLoadingScene());
    // The time grows with MAX_RETRY, so that the retries can run out before the checks.
    advance(CharaAnimBundleHolder::MAX_RETRY + 3);
    EXPECT_TRUE(CharaAnimBundleHolder::isFailed());
    EXPECT_EQ(runningSceneName(), "ApartScene");
    EXPECT_FALSE(bar().isSceneTransiting());
}

TEST_F(GlobalTabTest, TheArrowPointsAtTheNextScreenSurvivesTheBlackScreenAndGoesWhenThatScreenComes) {
    launchOnMoneyScreen();
    bar().checkAndShowArrow();
    const auto& arrow = bar().arrow();
    ASSERT_EQ(arrow->parent(), &bar());
    EXPECT_EQ(arrow->x(), 33);
    EXPECT_EQ(arrow->y(), 6);
    EXPECT_FALSE(arrow->touchable());
    // It bounces on the animation clock.
    advance(0.2);
    EXPECT_GT(arrow->img()->y(), 0);
    EXPECT_LT(arrow->img()->y(), 3);
    EXPECT_LT(arrow->img()->scaleY(), 1);

    tapTab("shop");
    advance(0.6);
    ASSERT_TRUE(onLoadingScene());
    // The loading scene is not the screen the arrow points at, so the arrow has to stay through
    // it.
    EXPECT_EQ(arrow->parent(), &bar());
    advance(1.5);
    EXPECT_EQ(runningSceneName(), "WorkScene");
    EXPECT_EQ(arrow->parent(), nullptr);

    // The next row: the arrow moves to the building's tab on the next switch.
    ud().flags[FlagId::TUTORIAL_END_WORK_INTRO] = true;
    ud().flags[FlagId::TUTORIAL_END_EARN_20G] = true;
    switchTo("money");
    EXPECT_EQ(arrow->parent(), &bar());
    // One tab further to the right, each tab being 64 points wide.
    EXPECT_EQ(arrow->x(), 33 + 64);

    // No row holds: an arrow already shown stays.
    ud().flags[FlagId::TUTORIAL_END_PLEASE_TAP_FLOOR] = true;
    bar().checkAndShowArrow();
    EXPECT_EQ(arrow->parent(), &bar());
    EXPECT_EQ(arrow->x(), 33 + 64);
}

TEST_F(GlobalTabTest, TheLockIsHeldPerOwnerAndAHolderThatGoesAwayReleasesIt) {
    launchOnMoneyScreen();
    // The pointers serve as the owners; the numbers in them do not matter.
    auto fever = std::make_shared<int>(1);
    auto tutorial = std::make_shared<int>(2);
    bar().lock(fever);
    bar().lock(tutorial);
    bar().lock(fever);
    bar().unlock(fever);
    // The tutorial still holds the lock. The fever locked twice but needs one unlock, as the
    // release below shows.
    EXPECT_TRUE(bar().isLocked());
    tapTab("shop");
    EXPECT_EQ(strongSounds(), 0u);
    // The bar does not keep an owner alive: once the last pointer is gone, its lock is gone too.
    tutorial.reset();
    EXPECT_FALSE(bar().isLocked());

    auto screenshot = std::make_shared<int>(3);
    bar().lock(screenshot);
    // The fever no longer holds a lock, so this must not release the one held by the screenshot.
    bar().unlock(fever);
    EXPECT_TRUE(bar().isLocked());
    bar().unlock(screenshot);
    EXPECT_FALSE(bar().isLocked());
    // Shows that the bar takes taps again once the last owner has let go.
    switchTo("shop");
    EXPECT_EQ(runningSceneName(), "WorkScene");
}

TEST_F(GlobalTabTest, HideSlidesBelowTheStageAndShowBringsItBack) {
    launchOnMoneyScreen();
    bar().hide();
    // Gives the slide time to finish, so the exact end position can be compared.
    advance(0.3);
    EXPECT_EQ(bar().y(), 480);
    bar().show();
    advance(0.3);
    EXPECT_EQ(bar().y(), GlobalTab::INIT_Y);
}

}  // namespace
}  // namespace purrloft::test
