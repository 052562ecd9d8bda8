/*
 * Follows the step from a finished first game into the second one, starting at the start button of
 * the second-game page. The fixture launches, writes a save, launches again so that the app starts
 * from it, and pushes the page over the money screen with a chosen amount of gold. A test then
 * pushes the button and watches scene names, dialogs, save data and loaded texture sheets. With
 * enough gold the desktop app swaps its assets while running, whereas on Android it asks for a
 * restart, quits, and goes on at the next launch.
 */
#include "purrloft/scenes/opening/PrepareSecondGameScene.h"

#include <gtest/gtest.h>

#include "../StoryTestApp.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/scenes/debt/ExplainSecondGameWebviewScene.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GlobalHeader.h"
#include "runtime/anim/VectorAnimConverter.h"
#include "tovaro/level/UserLevel.h"

namespace purrloft::test {
namespace {

constexpr const char* ANDROID = "Linux; Android 13";

class PrepareSecondGameSceneTest : public StoryTestApp {
protected:
    void TearDown() override {
        // Injected failures are set through a static call, so they would outlast the fixture and
        // reach later tests if they were not cleared here.
        rt::VectorAnimConverter::resetForTest();
        StoryTestApp::TearDown();
    }
    // A first game after its ending, with that much gold, on the second-game page.
    void openSecondGamePage(double gold, const std::string& os = "Desktop") {
        // This launch only provides user data to fill in; the one after the save starts from the
        // stored flags and reaches the money screen.
        launchStory(os);
        ud().playerName = "たろう";
        ud().apartName = "たろうハイツ";
        // The money screen's notice of the second game already read.
        saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO, FlagId::COMPLETE_PAY_OFF,
                       FlagId::COMPLETE_ENDING, FlagId::COMPLETE_INFO_URA_MODE});
        launchStory(os);
        ASSERT_TRUE(waitForScene("MoneyScene"));
        // Set after the second launch, so the amount lives in memory and needs no save of its own.
        ud().level->setGold(gold);
        // As the debt screen opens it: the bars go, the page's top bar is free.
        GlobalTab::instance->setVisible(false);
        GlobalHeader::instance->setVisible(false);
        page = velvane::make<ExplainSecondGameWebviewScene>();
        director().pushScene(page);
        advance(0.5);
    }
    void pushStart() { tapOn(*page->startButton()); }
    std::shared_ptr<ExplainSecondGameWebviewScene> page;
};

TEST_F(PrepareSecondGameSceneTest, TooLittleGoldOnlyExplainsWhatIsMissing) {
    // One gold short of the price of 5e15. Both numbers lie below 2^53, about 9.007e15, so a
    // double holds them exactly and the comparison can tell them apart.
    openSecondGamePage(4999999999999999);
    pushStart();
    advance(2);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "お金がたりません");
    EXPECT_EQ(dialogs->shown()[0].message, "裏モードをはじめるには、5000兆ゴールド必要です。");
    EXPECT_EQ(runningSceneName(), "ExplainSecondGameWebviewScene");
    EXPECT_FALSE($g().isSecondGame());
}

TEST_F(PrepareSecondGameSceneTest, ResetsSavesAndSwapsTheAssetsInPlaceBeforeTheSecondOpening) {
    openSecondGamePage(5000000000000000);
    // Weak pointers leave the old bars free to die, so expired() later proves that nothing holds
    // them any more.
    std::weak_ptr<rt::DisplayObject> oldTab = GlobalTab::instance->self();
    std::weak_ptr<rt::DisplayObject> oldHeader = GlobalHeader::instance->self();
    // Counting has to start before the push, so that the reset's own save is the one counted.
    const auto saves = countSaves();
    pushStart();
    ASSERT_TRUE(waitForScene("PrepareSecondGameScene"));
    // The reset, saved at once although the last save is recent.
    EXPECT_TRUE($g().isSecondGame());
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(ud().level->gold(), 0);
    // Compared exactly: doubles of this size lie about 1.3e8 apart, so rounding the literal to
    // 1e24 would name another number and fail.
    EXPECT_EQ(ud().debt, 9.999999999999998e+23);
    EXPECT_FALSE(ud().flags[FlagId::COMPLETE_ENDING]);
    EXPECT_TRUE(director().stackScenes().empty());

    ASSERT_TRUE(waitForScene("SecondOpeningScene"));
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("common_extra"));
    EXPECT_FALSE(velvane::TextureManager::instance().isLoaded("common"));
    EXPECT_TRUE(CharaAnimBundleHolder::charaBundle());
    ASSERT_TRUE(GlobalTab::instance && GlobalHeader::instance);
    EXPECT_TRUE(oldTab.expired());
    EXPECT_TRUE(oldHeader.expired());
    EXPECT_FALSE(GlobalTab::instance->visible());
    EXPECT_FALSE(GlobalHeader::instance->visible());
    const auto& top = director().topContainer();
    // The new bars must be neighbours in the container, with the tab bar directly above the
    // header.
    EXPECT_EQ(top->getChildIndex(GlobalHeader::instance) + 1, top->getChildIndex(GlobalTab::instance));
}

TEST_F(PrepareSecondGameSceneTest, ABundleThatFailsForGoodStillLeadsToTheSecondOpening) {
    openSecondGamePage(6000000000000000);
    rt::VectorAnimConverter::injectFailures(6);
    pushStart();
    ASSERT_TRUE(waitForScene("SecondOpeningScene", 20));
    // Tells a bundle that was given up from one that loaded late; reaching the scene alone would
    // fit both.
    EXPECT_TRUE(CharaAnimBundleHolder::isFailed());
}

TEST_F(PrepareSecondGameSceneTest, OnAndroidTheAppQuitsAfterTheRestartDialogAndTheNextLaunchOpensTheSecondGame) {
    openSecondGamePage(5000000000000000, ANDROID);
    pushStart();
    ASSERT_TRUE(waitForScene("PrepareSecondGameScene"));
    ASSERT_TRUE(waitUntil([&] { return dialogs->numOpen() == 1; }, 2));
    EXPECT_EQ(dialogs->shown().back().title, "再起動してください");
    EXPECT_EQ(dialogs->shown().back().message, PrepareSecondGameScene::RESTART_MESSAGE);
    EXPECT_FALSE(headless->app().quitRequested());
    dialogs->dismiss("OK");
    EXPECT_TRUE(headless->app().quitRequested());
    // On Android this run keeps the first game's sheet; the second game's sheet is loaded by the
    // launch below.
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("common"));

    launchStory(ANDROID);
    EXPECT_EQ(runningSceneName(), "SecondOpeningScene");
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("common_extra"));
}

}  // namespace
}  // namespace purrloft::test
