// Whole stretches of the game played by taps, as a player would: a fresh start through the
// opening, the contract, a typed name and the first tutorial steps; and a debt nearly paid
// through the ending into the second game's opening. With PURRLOFT_STORY_SHOTS=1 each scene is
// written as a PNG under the build tree's story_shots folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "StoryTestApp.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/debt/ExplainSecondGameWebviewScene.h"
#include "purrloft/scenes/opening/OpeningBaseScene.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/tutorial/TutorialView.h"
#include "purrloft/ui/GameButton.h"
#include "tovaro/level/UserLevel.h"

namespace purrloft::test {
namespace {

namespace fs = std::filesystem;

class StoryPlaythroughTest : public StoryTestApp {
protected:
    // Does nothing unless the variable is exactly "1", so the playthrough runs the same with or
    // without pictures.
    void shot(const std::string& name) {
        const char* wanted = std::getenv("PURRLOFT_STORY_SHOTS");
        if (!wanted || std::string(wanted) != "1") return;
        const fs::path dir = fs::path(PURRLOFT_BUILD_ASSET_DIR).parent_path().parent_path() / "story_shots";
        fs::create_directories(dir);
        headless->screenshot((dir / (name + ".png")).string());
    }
    // Tabs count from 0 at the left. Index 3 taps 32 to the right of 3 * TAB_WIDTH, and 20 below
    // the bar's top.
    void tapTab(int index) { headless->tap(GlobalTab::TAB_WIDTH * index + 32, GlobalTab::INIT_Y + 20); }
    // Null when another kind of scene is running. Callers dereference the result directly, so use
    // it only while an opening is on.
    std::shared_ptr<OpeningBaseScene> opening() {
        return std::dynamic_pointer_cast<OpeningBaseScene>(director().runningScene());
    }
    // Taps through the story until the condition holds.
    bool tapStoryUntil(const std::function<bool()>& done, double seconds = 60) {
        return waitUntil([&] {
            if (done()) return true;
            auto story = std::dynamic_pointer_cast<StoryScene>(director().runningScene());
            if (story && story->isWaitingTap()) tapBackground();
            return false;
        }, seconds);
    }
    // Reads the tutorial step shown now, page by page.
    void readTutorialStep() {
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        auto view = TutorialManager::currentView();
        ASSERT_TRUE(view);
        // Taps sent before the view accepts touches would not turn pages, and the loop below sends
        // exactly one per page.
        ASSERT_TRUE(waitUntil([&] { return view->enableTouch(); }, 5));
        for (size_t page = 0; page < view->message().size(); ++page) {
            headless->tap(160, 200);
            step();
        }
        advance(0.6);
    }
    // Being the running scene is not enough: the scene must also be active before the test goes on
    // to tap it.
    bool activeScene(const std::string& name, double seconds = 10) {
        return waitUntil([&] { return runningSceneName() == name && director().runningScene()->isActive(); },
                         seconds);
    }
};

TEST_F(StoryPlaythroughTest, AFreshStartThroughTheOpeningTheContractANameAndTheFirstSteps) {
    launchStory();
    ASSERT_EQ(runningSceneName(), "OpeningScene");
    advance(3.3);
    shot("01_opening");
    ASSERT_TRUE(tapStoryUntil([&] { return opening()->okButton() != nullptr; }));
    advance(0.5);
    shot("02_contract_name_entry");
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(overlays->shownFields().empty());
    overlays->shownFields().back()->type("たろう");
    tapOn(*opening()->okButton());
    advance(2.5);
    shot("03_contract_signed");
    ASSERT_TRUE(tapStoryUntil([&] { return runningSceneName() == "ApartScene"; }));
    ASSERT_TRUE(activeScene("ApartScene"));
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_OPENING]);
    EXPECT_EQ(ud().playerName, "たろう");

    // The building's introduction, then the work screen's.
    ASSERT_TRUE(TutorialManager::currentView());
    advance(1);
    shot("04_tutorial_building");
    // The typed name must already appear in the tutorial's text, not just in the save.
    EXPECT_NE(TutorialManager::currentView()->textMessage()->text().find("たろう"), std::string::npos);
    readTutorialStep();
    EXPECT_TRUE(ud().flags[FlagId::TUTORIAL_END_APART_INTRO]);
    EXPECT_FALSE(GlobalTab::instance->isLocked());
    EXPECT_EQ(GlobalTab::instance->arrow()->parent(), GlobalTab::instance);
    tapTab(0);
    ASSERT_TRUE(activeScene("WorkScene"));
    ASSERT_TRUE(TutorialManager::currentView());
    advance(1);
    shot("05_tutorial_work");
    readTutorialStep();
    EXPECT_TRUE(ud().flags[FlagId::TUTORIAL_END_WORK_INTRO]);
    shot("06_work");
}

TEST_F(StoryPlaythroughTest, ADebtNearlyPaidThroughTheEndingIntoTheSecondOpening) {
    // The first launch only provides user data to edit and save; the second starts from that save.
    launchStory();
    ud().playerName = "たろう";
    ud().apartName = "たろうハイツ";
    std::vector<int> flags{FlagId::COMPLETE_OPENING};
    // Marks every tutorial step as done, so that none opens over the screens and takes the taps
    // meant for them.
    for (const auto& step : TutorialManager::info()) flags.push_back(step.completeFlagId);
    saveWithFlags(flags);
    launchStory();
    ASSERT_TRUE(activeScene("MoneyScene"));
    // Set after the relaunch, on the running game's data. The gold far exceeds the debt of 1000,
    // so a single press brings it to 0 and starts the ending.
    ud().level->setGold(6000000000000000);
    ud().debt = 1000;

    tapTab(3);
    ASSERT_TRUE(activeScene("DebtScene"));
    advance(2);
    shot("10_debt_nearly_paid");
    auto debt = std::dynamic_pointer_cast<DebtScene>(director().runningScene());
    tapOn(*debt->uiContainer()->button());
    EXPECT_EQ(ud().debt, 0);
    ASSERT_TRUE(activeScene("EndingScene"));
    advance(3);
    shot("11_ending");
    ASSERT_TRUE(tapStoryUntil([&] { return runningSceneName() == "WebViewScene"; }));
    advance(1);
    shot("12_afterword");
    headless->pressBack();
    ASSERT_TRUE(activeScene("MoneyScene"));
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_ENDING]);

    tapTab(3);
    ASSERT_TRUE(activeScene("DebtScene"));
    shot("13_debt_after_ending");
    // Takes the scene now running; the earlier pointer dates from before the ending.
    debt = std::dynamic_pointer_cast<DebtScene>(director().runningScene());
    tapOn(*debt->secondGameButton());
    ASSERT_TRUE(activeScene("ExplainSecondGameWebviewScene"));
    advance(1);
    shot("14_second_game_page");
    auto page = std::dynamic_pointer_cast<ExplainSecondGameWebviewScene>(director().runningScene());
    tapOn(*page->startButton());
    // Allows 20 seconds, twice the default, for the move into the second game.
    ASSERT_TRUE(activeScene("SecondOpeningScene", 20));
    EXPECT_TRUE($g().isSecondGame());
    advance(3.3);
    shot("15_second_opening");
    ASSERT_TRUE(tapStoryUntil([&] { return opening()->okButton() != nullptr; }));
    advance(0.5);
    shot("16_second_contract");
    // The contract must name the building as set before the ending, showing that the name carried
    // over.
    EXPECT_NE(opening()->keiyakusho()->textGoods()->text().find("9999垓G と たろうハイツ"), std::string::npos);
}

}  // namespace
}  // namespace purrloft::test
