/*
 * Runs the debt screen inside the launched game: the player picks a part of the gold, pays, and
 * the debt, the gold and the picker follow. How much is paid and what is left decide what comes
 * next, a tutorial hint, nothing, or the ending. The save's flags decide whether the payment panel
 * or the buttons for a finished game are shown. Most tests start with openDebt(), which must run
 * before scene is used, and then act through taps as a player would.
 */
#include "purrloft/scenes/debt/DebtScene.h"

#include <gtest/gtest.h>

#include "../StoryTestApp.h"
#include "purrloft/scenes/debt/ExplainSecondGameWebviewScene.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/tutorial/TutorialTexts.h"
#include "purrloft/tutorial/TutorialView.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/util/GoldUtil.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/path/PlatformWebUrl.h"

namespace purrloft::test {
namespace {

class DebtSceneTest : public StoryTestApp {
protected:
    // A game past its opening and its first steps, with that much gold and debt, on the debt
    // screen with its panel slid in.
    void openDebt(double gold, double debt, std::vector<int> flags = {}) {
        // The first launch provides a game to save; the second starts again from the save that
        // carries the flags. Gold and debt are set only after it, on the player data then in use,
        // and before the scene is made.
        launchStory();
        flags.push_back(FlagId::COMPLETE_OPENING);
        flags.push_back(FlagId::TUTORIAL_END_APART_INTRO);
        saveWithFlags(flags);
        launchStory();
        // The amounts have to be in place before DebtScene is built, as its picker and debt text
        // are checked without a further refresh.
        ud().level->setGold(gold);
        ud().debt = debt;
        scene = velvane::make<DebtScene>();
        director().replaceScene(scene);
        advance(2);
    }
    void pay(size_t entry = 0) {
        auto& picker = *scene->uiContainer()->pickerList();
        // The entry is an index into the offered amounts, from the smallest up: with 50,000,000
        // gold, entry 1 pays 20,000,000 and entry 4 everything.
        picker.setSelectedIndex(static_cast<int>(entry));
        tapOn(*scene->uiContainer()->button());
    }
    std::vector<double> pickerAmounts() {
        std::vector<double> amounts;
        const auto& data = scene->uiContainer()->pickerList()->dataProvider();
        for (int i = 0; i < data->length(); ++i) amounts.push_back(data->getItemAt(i).data.asNumber());
        return amounts;
    }
    std::shared_ptr<DebtScene> scene;
};

TEST_F(DebtSceneTest, ThePickerOffersFifthsOfTheGoldWithoutZerosOrRepeats) {
    // Each fifth is rounded down, then zeros and repeats are dropped. Gold 7 gives 1.4, 2.8, 4.2,
    // 5.6 and 7, so 1, 2, 4, 5, 7; gold 2 gives 0, 0, 1, 1, 2, so only 1 and 2. The last entry is
    // all the gold, and without gold the list is empty.
    const struct {
        double gold;
        std::vector<double> amounts;
    } cases[] = {
        {7, {1, 2, 4, 5, 7}},
        {2, {1, 2}},
        {1, {1}},
        {0, {}},
        {1000, {200, 400, 600, 800, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        std::vector<double> amounts;
        for (const auto& e : UiContainer::entriesFor(c.gold)) amounts.push_back(e.gold);
        EXPECT_EQ(amounts, c.amounts);
    }
    EXPECT_EQ(UiContainer::entriesFor(12345678).back().text, "1234万5678G");
}

TEST_F(DebtSceneTest, ThePanelSlidesInAndARepaymentShrinksDebtGoldAndThePicker) {
    openDebt(0, 100000000000000);
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_kurage");
    EXPECT_EQ(scene->fukidashi()->textDebt()->text(), "100兆 G");
    const auto& panel = scene->uiContainer();
    EXPECT_EQ(panel->y(), DebtScene::UI_CONTAINER_Y);
    EXPECT_TRUE(panel->touchable());
    // No gold: the picker is off and the button answers with the dialog.
    EXPECT_FALSE(panel->pickerList()->isEnabled());
    EXPECT_EQ(panel->pickerList()->labelField()->text(), "お金がありません");
    tapOn(*panel->button());
    advance(0.1);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "所持金不足");
    EXPECT_EQ(dialogs->shown()[0].message, "お金がありません。");
    dialogs->dismiss("OK");

    ud().level->setGold(50000000);
    // The gold was changed behind the panel's back, so the panel is told to read it again before
    // the picker is checked.
    panel->refresh();
    ASSERT_EQ(pickerAmounts(), (std::vector<double>{10000000, 20000000, 30000000, 40000000, 50000000}));
    pay(1);
    EXPECT_EQ(ud().level->gold(), 30000000);
    // Amounts are doubles, and whole numbers of this size are held exactly, so plain equality is
    // fine here.
    EXPECT_EQ(ud().debt, 100000000000000 - 20000000);
    EXPECT_EQ(scene->fukidashi()->textDebt()->text(), GoldUtil::createGoldStr(ud().debt) + " G");
    // The picker is rebuilt from the 30,000,000 left, so its steps shrink to fifths of that.
    EXPECT_EQ(pickerAmounts(), (std::vector<double>{6000000, 12000000, 18000000, 24000000, 30000000}));
    // The floating amount is one child among others of the balloon, so it is found by its type.
    bool floats = false;
    for (int i = 0; i < scene->fukidashi()->numChildren(); ++i)
        floats |= dynamic_cast<AddGoldText*>(scene->fukidashi()->getChildAt(i).get()) != nullptr;
    EXPECT_TRUE(floats);
    // 10,000,000 or more: no hint.
    advance(1);
    EXPECT_FALSE(TutorialManager::currentView());
}

TEST_F(DebtSceneTest, TheCameraButtonOpensTheScreenshotWindowWithTheDebtLeft) {
    openDebt(0, 123456789);
    EXPECT_EQ(DebtScene::shareText(),
              "残りの借金額は" + GoldUtil::createGoldStr(123456789) + "G " + tovaro::PlatformWebUrl::STORE("PURRLOFT") + " #ロフトン");
    EXPECT_EQ(scene->cameraButton()->x(), 280);
    EXPECT_EQ(scene->cameraButton()->y(), 34);
    tapOn(*scene->cameraButton());
    // The window is looked up by name in the Director's top container, not in the scene, and is
    // given up to three seconds to appear.
    ASSERT_TRUE(waitUntil([&] { return director().topContainer()->getChildByName("share_win") != nullptr; }, 3));
}

TEST_F(DebtSceneTest, ARepaymentBelowTenMillionBringsTheHintWhichSetsItsFlagAgain) {
    // A fifth of 49,999,995 is 9,999,999, the largest whole amount that still brings the hint.
    openDebt(49999995, 100000000000000);
    ASSERT_EQ(pickerAmounts().front(), 9999999);
    pay(0);
    // The flag stays unset while the hint is on screen and is set once the hint has been tapped
    // away.
    EXPECT_FALSE(ud().flags[FlagId::HIDE_DEBT_HINT]);
    ASSERT_TRUE(TutorialManager::currentView());
    EXPECT_EQ(TutorialManager::currentView()->message(), std::vector<std::string>{TutorialTexts::DEBT1});
    advance(2);
    headless->tap(160, 200);
    advance(1);
    EXPECT_FALSE(TutorialManager::currentView());
    EXPECT_TRUE(ud().flags[FlagId::HIDE_DEBT_HINT]);
}

TEST_F(DebtSceneTest, TheClearingPaymentLocksTheScreenAndLeadsToTheEndingWithoutAHint) {
    openDebt(50000000, 5000000);
    // More than the debt: only the debt is paid, below the hint's limit, yet no hint comes.
    pay(4);
    EXPECT_EQ(ud().debt, 0);
    EXPECT_EQ(ud().level->gold(), 45000000);
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_PAY_OFF]);
    EXPECT_TRUE(ud().flags[FlagId::HIDE_DEBT_HINT]);
    EXPECT_FALSE(TutorialManager::currentView());
    // Neither the screen nor the tab bar may take input between the payment and the ending, or the
    // player could leave on the way there.
    EXPECT_FALSE(scene->touchable());
    EXPECT_TRUE(GlobalTab::instance->isLocked());
    // The debt screen stays for a moment after the payment; the ending must not have replaced it
    // yet.
    advance(0.85);
    EXPECT_EQ(runningSceneName(), "DebtScene");
    ASSERT_TRUE(waitUntil([&] { return runningSceneName() == "EndingScene" && director().runningScene()->isActive(); }, 5));
    // The lock has to be lifted again although the bar is hidden, since the bar is used again
    // after the ending.
    EXPECT_FALSE(GlobalTab::instance->isLocked());
    EXPECT_FALSE(GlobalTab::instance->visible());
    EXPECT_FALSE(GlobalHeader::instance->visible());
    ASSERT_TRUE(velvane::XSoundManager::instance().currentBgm());
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_ending");
}

TEST_F(DebtSceneTest, AfterTheEndingTheButtonsReplaceThePanel) {
    // With both flags set the panel is not built at all, so uiContainer() is null and must not be
    // used as in the other tests.
    openDebt(0, 0, {FlagId::COMPLETE_PAY_OFF, FlagId::COMPLETE_ENDING});
    EXPECT_FALSE(scene->uiContainer());
    EXPECT_EQ(scene->fukidashi()->textDebt()->text(), "0 G");
    ASSERT_TRUE(scene->endingButton());
    ASSERT_TRUE(scene->secondGameButton());
    EXPECT_EQ(scene->endingButton()->y(), 280);
    EXPECT_EQ(scene->secondGameButton()->y(), 330);

    // The second-game page hides the bars; closing it brings them back.
    tapOn(*scene->secondGameButton());
    ASSERT_TRUE(waitForScene("ExplainSecondGameWebviewScene", 2));
    EXPECT_FALSE(GlobalTab::instance->visible());
    EXPECT_FALSE(GlobalHeader::instance->visible());
    advance(0.5);
    headless->pressBack();
    // Waits for the same scene object to become active again: the page was laid over it, so its
    // buttons can still be tapped below.
    ASSERT_TRUE(waitUntil([&] { return scene->isActive(); }, 3));
    EXPECT_TRUE(GlobalTab::instance->visible());
    EXPECT_TRUE(GlobalHeader::instance->visible());

    // The ending again, from its button.
    tapOn(*scene->endingButton());
    ASSERT_TRUE(waitForScene("EndingScene", 5));
}

TEST_F(DebtSceneTest, TheSecondGameAfterItsEndingOffersOnlyTheEndingAgain) {
    // The same finished state as in the test before, but with the second game's flags, which is
    // what takes the second-game button away.
    openDebt(0, 0, {FlagId::SECOND_GAME, FlagId::COMPLETE_SECOND_OPENING, FlagId::COMPLETE_PAY_OFF,
                    FlagId::COMPLETE_ENDING});
    EXPECT_TRUE(scene->endingButton());
    EXPECT_FALSE(scene->secondGameButton());
}

}  // namespace
}  // namespace purrloft::test
