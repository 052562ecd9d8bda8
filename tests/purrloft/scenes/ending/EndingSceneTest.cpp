/*
 * Plays the ending from a launch on a paid-off save through its lines to the afterword page, and
 * for the first game on to the money screen. Each line waits for a tap, and taps at other moments
 * are ignored, so the tests wait for isWaitingTap() before each tap that should count. The two
 * games differ in their lines and in the afterword page.
 */
#include "purrloft/scenes/ending/EndingScene.h"

#include <gtest/gtest.h>

#include "../StoryTestApp.h"
#include "purrloft/PurrloftApplicationSetting.h"
#include "purrloft/scenes/ending/EndingTexts.h"
#include "purrloft/scenes/ending/SecondEndingTexts.h"
#include "purrloft/ui/GlobalHeader.h"
#include "tovaro/display/WebViewScene.h"

namespace purrloft::test {
namespace {

class EndingSceneTest : public StoryTestApp {
protected:
    // A launch on a save whose debt has just been paid, in the first or the second game.
    void launchEnding(bool secondGame) {
        launchStory();
        // The name has to be set before saving, because the second launch reads it back and the
        // first line addresses the player by it.
        ud().playerName = "たろう";
        std::vector<int> flags{FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO, FlagId::COMPLETE_PAY_OFF};
        if (secondGame) flags.push_back(FlagId::SECOND_GAME);
        saveWithFlags(flags);
        launchStory();
        // With the debt paid and no COMPLETE_ENDING flag, the launch itself leads to the ending.
        // The cast gives null if another scene is running.
        scene = std::dynamic_pointer_cast<EndingScene>(director().runningScene());
        ASSERT_TRUE(scene);
    }
    // Taps through every line; the balloon texts in order.
    std::vector<std::string> readAllLines() {
        std::vector<std::string> lines;
        // Ends when no line has waited for a tap within five seconds, which is the case after the
        // last one. The test's pointer keeps the scene usable even once another has replaced it.
        while (waitUntil([&] { return scene->isWaitingTap(); }, 5)) {
            lines.push_back(scene->fukidashi()->textField()->text());
            tapBackground();
            // Lets the tap take effect, so that the same line is not read twice.
            step();
        }
        return lines;
    }
    std::shared_ptr<EndingScene> scene;
};

TEST_F(EndingSceneTest, TheFirstGamesEndingShowsItsFiveLinesThenTheAfterwordThenTheMoneyScreen) {
    launchEnding(false);
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_ending");
    EXPECT_EQ(scene->whiteCover()->parent(), scene.get());
    advance(1.9);
    EXPECT_EQ(scene->whiteCover()->parent(), nullptr);
    EXPECT_FALSE(scene->fukidashi());
    advance(0.7);
    ASSERT_TRUE(scene->fukidashi());
    EXPECT_EQ(scene->fukidashi()->textField()->text(), "たろう君、\nおめでとう！\n\nついに100兆ゴールドの\n借金を全部返したね。");
    // Taps during the fade-in, the fade-out or the rest do nothing more.
    tapBackground();
    advance(0.2);
    ASSERT_TRUE(scene->isWaitingTap());
    tapBackground();
    tapBackground();
    advance(0.3);
    tapBackground();
    advance(0.4);
    // Of the four taps only the one made while the line was waiting counted, so the second line is
    // up.
    EXPECT_EQ(scene->currentSerifuIndex(), 2);

    auto lines = readAllLines();
    // The first line was already tapped away above, which leaves four of the five.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), EndingTexts::T5);
    ASSERT_TRUE(waitForScene("WebViewScene", 3));
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_ENDING]);
    auto page = std::dynamic_pointer_cast<tovaro::WebViewScene>(director().runningScene());
    EXPECT_EQ(page->url(), EndingScene::afterwordUrl());
    EXPECT_NE(page->url().find("/atogaki_PURRLOFT.html"), std::string::npos);
    EXPECT_FALSE(page->popSceneWhenExternalNavigate);
    // Casting to a reference throws if the installed setting is of another type, so the test
    // cannot go on with a wrong one.
    auto& setting = dynamic_cast<PurrloftApplicationSetting&>(tovaro::Platform::appliSetting());
    EXPECT_EQ(page->externalBrowseDomains(), setting.afterwordExternalDomains());
    EXPECT_EQ(page->externalBrowseDomains().size(), 7u);

    // The back key closes the page like its close button.
    advance(1);
    EXPECT_TRUE(headless->pressBack());
    ASSERT_TRUE(waitForScene("MoneyScene", 5));
    EXPECT_TRUE(GlobalTab::instance->visible());
    EXPECT_TRUE(GlobalHeader::instance->visible());
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_main");
    // No scene may be left below the money screen, neither the ending nor the page.
    EXPECT_TRUE(director().stackScenes().empty());
}

TEST_F(EndingSceneTest, TheSecondGamesEndingHasSixLinesAndItsOwnAfterword) {
    launchEnding(true);
    auto lines = readAllLines();
    // Nothing was tapped before reading, so here the list holds the lines from the very first.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "たろう君、\nおめでとう！\n\nあの9999垓ゴールドの\n借金を返しきるなんて…");
    EXPECT_EQ(lines[5], SecondEndingTexts::T6);
    ASSERT_TRUE(waitForScene("WebViewScene", 3));
    auto page = std::dynamic_pointer_cast<tovaro::WebViewScene>(director().runningScene());
    EXPECT_NE(page->url().find("/atogaki_ext_PURRLOFT.html"), std::string::npos);
}

}  // namespace
}  // namespace purrloft::test
