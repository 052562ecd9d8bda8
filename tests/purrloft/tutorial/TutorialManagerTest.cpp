/*
 * Runs the tutorial in a headless app by setting save flags, showing a screen and tapping through
 * the pages. A step is a row of TutorialManager::info() with a condition, pages, a wait and a
 * completion flag. A step can start when its screen is shown, when the gold changes or when
 * checkStartTutorial() is called. The tests mark the steps as read, clear the completion flag of
 * the ones they want, then look at currentView(), showingTutorial, the lock of the tab bar and the
 * flags. Flags have to be changed after launchPastEveryStep(), since it sets each completion flag.
 */
#include "purrloft/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include "../PurrloftTestApp.h"
#include "purrloft/model/ModelTestData.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/tutorial/FirstApartTutorialView.h"
#include "purrloft/tutorial/FirstMoneyTutorialView.h"
#include "purrloft/tutorial/TutorialTexts.h"
#include "purrloft/tutorial/TutorialView.h"
#include "tovaro/level/UserLevel.h"

namespace purrloft::test {
namespace {

using T = TutorialTexts;
using F = FlagId;

// A scene between two screens of one class, which cannot follow each other directly (the
// second would load the atlases the first releases).
class BlankScene : public velvane::Scene {
protected:
    void initDisplay() override {}
};

// view() is null while no step shows, so the tests use it both as a check and as the way to the
// step's pages.
class TutorialManagerTest : public PurrloftTestApp {
protected:
    // A game past its opening whose steps are all read.
    void launchPastEveryStep() {
        // The relaunch opens on the building with step 1 already showing, so a test goes on with
        // show(), which replaces that scene.
        launch();
        saveWithFlags({F::COMPLETE_OPENING});
        launch();
        // With its completion flag set a step counts as read and stays away, so a test can bring
        // back one step by clearing one flag.
        for (const auto& step : TutorialManager::info()) ud().flags[static_cast<size_t>(step.completeFlagId)] = true;
    }
    template <class S>
    void show() {
        // The step between the two calls gives the blank scene a frame to take over before S is
        // even made. The 0.3 s then lets the new screen start before the test looks at it.
        director().replaceScene(velvane::make<BlankScene>());
        step();
        director().replaceScene(velvane::make<S>());
        advance(0.3);
    }
    // Lets the case table choose a scene at run time, which the template alone cannot do.
    enum Screen { APART, WORK, MONEY, DEBT };
    void show(Screen screen) {
        switch (screen) {
            case APART: show<ApartScene>(); break;
            case WORK: show<WorkScene>(); break;
            case MONEY: show<MoneyScene>(); break;
            case DEBT: show<DebtScene>(); break;
        }
    }
    std::shared_ptr<TutorialView> view() { return TutorialManager::currentView(); }
    // Waits until taps are taken, then taps through every page and lets the landlord sink.
    void readAll() {
        // Keeps this view for the whole read: after the last tap view() can be null or already the
        // next step.
        auto v = view();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(v);
        // The limit of 100 steps turns a view that never takes taps into a failure on the next
        // line instead of an endless loop.
        for (int i = 0; i < 100 && !v->enableTouch(); ++i) step();
        ASSERT_TRUE(v->enableTouch());
        // One tap per page, because the last tap closes the step instead of turning a page: step 1
        // with five pages needs five taps.
        for (size_t page = 0; page < v->message().size(); ++page) headless->tap(160, 200);
        advance(0.6);
    }
};

// Takes the rows in turn through one running game, so flags set for one row are still set for the
// later ones.
TEST_F(TutorialManagerTest, EachStepShowsOnItsScreenWithItsPagesAndSetsItsFlagOnceRead) {
    struct Case {
        int step;
        Screen screen;
        // The flag the condition needs besides the screen; ALWAYS_TRUE marks a step that needs the
        // screen alone.
        int onFlag;
        std::vector<std::string> pages;
        int completeFlag;
        // Seconds before the landlord starts to rise.
        double wait;
    };
    const Screen apart = APART, work = WORK, money = MONEY, debt = DEBT;
    const Case cases[] = {
        {1, apart, F::ALWAYS_TRUE, {T::APT_INT1, T::APT_INT2, T::APT_INT3, T::APT_INT4, T::APT_INT5},
         F::TUTORIAL_END_APART_INTRO, 0.1},
        {2, work, F::ALWAYS_TRUE, {T::WRK_INT1}, F::TUTORIAL_END_WORK_INTRO, 0.1},
        {3, work, F::DONE_FIRST_WORK, {T::WRK_INT2, T::WRK_INT3}, F::TUTORIAL_END_DONE_FIRST_WORK, 0.6},
        {4, work, F::TUTORIAL_END_DONE_FIRST_WORK, {T::WRK_INT4}, F::TUTORIAL_END_EARN_20G, 0.1},
        {5, apart, F::TUTORIAL_END_EARN_20G, {T::PLEASE_BUY_ROOM}, F::TUTORIAL_END_PLEASE_TAP_FLOOR, 0.1},
        {6, apart, F::DONE_FIRST_BUY_ROOM, {T::PLEASE_STAY}, F::TUTORIAL_END_DONE_FIRST_BUY_ROOM, 0.1},
        {7, apart, F::DONE_FIRST_STAY, {T::DONE_STAY1, T::DONE_STAY2, T::DONE_STAY3}, F::TUTORIAL_END_DONE_FIRST_STAY,
         1.3},
        {8, money, F::TUTORIAL_END_DONE_FIRST_STAY, {T::RENT_INT1, T::RENT_INT2}, F::TUTORIAL_END_RENT_INTRO, 0.1},
        {9, money, F::DONE_FIRST_RECEIVE_RENT,
         {T::AFTER_RECEIVE_RENT1, T::AFTER_RECEIVE_RENT2, T::AFTER_RECEIVE_RENT3, T::AFTER_RECEIVE_RENT4},
         F::TUTORIAL_END_DONE_FIRST_RECEIVE, 1.3},
        {10, money, F::TUTORIAL_END_DONE_FIRST_RECEIVE, {T::AFTER_RECEIVE_RENT5}, F::COMPLETE_FIRST_TUTORIAL, 0.7},
        {11, money, F::DONE_FIRST_RECEIVE_FULL_RENT, {T::FULL_RECEIVE1}, F::TUTORIAL_END_DONE_FIRST_FULL_RECEIVE, 0.8},
        {12, apart, F::DONE_LIMIT_FLOOR, {T::ADD_FLOOR1}, F::TUTORIAL_END_ADD_FLOOR, 0.8},
        {13, apart, F::DONE_FIRST_ROOM_BONUS, {T::ROOM_BONUS1}, F::TUTORIAL_END_ROOM_BONUS, 0.8},
        {14, debt, F::ALWAYS_TRUE, {T::DEBT1}, F::HIDE_DEBT_HINT, 0.8},
        {15, apart, F::DONE_ADD_10FLOOR, {T::DESTROY_ROOM1}, F::TUTORIAL_END_DESTROY_ROOM, 0.8},
    };
    // A step added to info() without a row here fails at this line, and the index taken from
    // c.step below stays in range.
    ASSERT_EQ(TutorialManager::info().size(), 15u);
    launchPastEveryStep();
    // Step 4 needs 20 gold as well as its flag, so the gold is set once before the rows run.
    ud().level->setGold(20);
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Steps count from 1 and the list from 0, so step 15 reads index 14.
        const TutorialInfo& info = TutorialManager::info()[static_cast<size_t>(c.step - 1)];
        EXPECT_EQ(info.messages, c.pages);
        EXPECT_EQ(info.completeFlagId, c.completeFlag);
        EXPECT_EQ(info.waitTime, c.wait);
        // Both flags are set before the screen is shown, so the condition already holds when the
        // scene starts.
        ud().flags[static_cast<size_t>(c.completeFlag)] = false;
        ud().flags[static_cast<size_t>(c.onFlag)] = true;
        show(c.screen);
        // Asks for the step directly, so the row does not depend on the screen having asked for
        // it.
        TutorialManager::checkStartTutorial();
        ASSERT_TRUE(view());
        EXPECT_EQ(view()->message(), c.pages);
        EXPECT_EQ(view()->parent(), director().runningScene().get());
        EXPECT_EQ(view()->y(), 28);
        EXPECT_TRUE(TutorialManager::showingTutorial);
        EXPECT_TRUE(GlobalTab::instance->isLocked());
        // The condition wants its on flag and its screen.
        if (c.onFlag != F::ALWAYS_TRUE) {
            ud().flags[static_cast<size_t>(c.onFlag)] = false;
            EXPECT_FALSE(info.condition->isTrue());
            // The flag has to go back on. For step 4 it is also the completion flag of step 3,
            // which would otherwise count as unread again.
            ud().flags[static_cast<size_t>(c.onFlag)] = true;
        }
        EXPECT_TRUE(info.condition->isTrue());
        readAll();
        // Reading step 3 turns on the flag that step 4 waits for, yet nothing follows, because
        // step 4 still has its own completion flag set.
        EXPECT_FALSE(view());
        EXPECT_TRUE(ud().flags[static_cast<size_t>(c.completeFlag)]);
        EXPECT_FALSE(TutorialManager::showingTutorial);
        EXPECT_FALSE(GlobalTab::instance->isLocked());
    }
}

TEST_F(TutorialManagerTest, TapsDuringTheRiseAndTheFirstFifthOfASecondDoNothing) {
    launchPastEveryStep();
    // Step 7 is now unread, but DONE_FIRST_STAY is still off. Showing the building therefore
    // starts nothing, and the timing begins at the checkStartTutorial() call below.
    ud().flags[F::TUTORIAL_END_DONE_FIRST_STAY] = false;
    show<ApartScene>();
    ASSERT_FALSE(view());
    // A resident moves in: the step shows from now.
    ud().flags[F::DONE_FIRST_STAY] = true;
    TutorialManager::checkStartTutorial();
    auto v = view();
    ASSERT_TRUE(v);
    std::vector<int> shown;
    // Collects page numbers, counted from 0, in the order they are shown.
    v->sigShowMessage().add([&](int page) { shown.push_back(page); });
    // 1.3 s of wait, then 0.5 s of rise.
    advance(1.3 + 0.45);
    // 1.75 s of the 1.8 s are over. Since y grows downwards, a larger y means the landlord is
    // still below its resting place.
    EXPECT_GT(v->kurage()->y(), TutorialView::KURAGE_UP_Y);
    headless->tap(160, 200);
    advance(0.1);
    EXPECT_EQ(v->kurage()->y(), TutorialView::KURAGE_UP_Y);
    // At 1.85 s the first page has been shown once; the tap made during the rise was dropped, not
    // kept for later.
    ASSERT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(v->textMessage()->text(), T::DONE_STAY1);  // no name yet: the placeholder stays
    // About 0.05 s after the rise, still inside the 0.2 s in which taps do not count.
    headless->tap(160, 200);
    EXPECT_EQ(v->currentPage(), 0);
    // Brings the time since the rise to about 0.25 s, so the next tap turns the page.
    advance(0.2);
    headless->tap(160, 200);
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    // The screen underneath takes no taps while the step shows.
    EXPECT_EQ(headless->stage().hitTest({160, 300}), v->background().get());
}

TEST_F(TutorialManagerTest, ReadStepsChainAndAFeverHoldsBackTheNextOne) {
    launchPastEveryStep();
    // Steps 9 and 10 are both unread, but step 10 waits for the completion flag of step 9, so only
    // step 9 can start here.
    ud().flags[F::TUTORIAL_END_DONE_FIRST_RECEIVE] = false;
    ud().flags[F::COMPLETE_FIRST_TUTORIAL] = false;
    ud().flags[F::DONE_FIRST_RECEIVE_RENT] = true;
    show<MoneyScene>();
    ASSERT_TRUE(view());
    EXPECT_TRUE(std::dynamic_pointer_cast<FirstMoneyTutorialView>(view()));
    readAll();
    // Step 10 follows at once, its landlord rising after its own 0.7 s.
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->message(), std::vector<std::string>{T::AFTER_RECEIVE_RENT5});
    // The 0.6 s at the end of each of the two readAll() calls already covers the second checked
    // below.
    readAll();
    // A second after the fourth page of step 9.
    EXPECT_TRUE(ud().enableRentNotification);
    EXPECT_TRUE(ud().enableInfoNotification);
    EXPECT_TRUE(ud().flags[F::COMPLETE_FIRST_TUTORIAL]);

    ud().flags[F::DONE_FIRST_RECEIVE_FULL_RENT] = true;
    ud().flags[F::TUTORIAL_END_DONE_FIRST_FULL_RECEIVE] = false;
    // The flags for step 11 are ready, so the fever is the one thing that keeps it from showing.
    $g().startFever();
    TutorialManager::checkStartTutorial();
    EXPECT_FALSE(view());
    // Long enough to outlast the fever, which the next line makes sure of before the step is asked
    // for again.
    advance(32);
    ASSERT_FALSE($g().isFever());
    TutorialManager::checkStartTutorial();
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->message(), std::vector<std::string>{T::FULL_RECEIVE1});
}

TEST_F(TutorialManagerTest, TheWorkStepsFollowTheFirstTapAndTheTwentiethGold) {
    launchPastEveryStep();
    // Leaves steps 3 and 4 unread and takes away the flag that step 3 waits for.
    for (int f : {F::TUTORIAL_END_DONE_FIRST_WORK, F::TUTORIAL_END_EARN_20G, F::DONE_FIRST_WORK}) ud().flags[f] = false;
    show<WorkScene>();
    // The first pay shows nothing: the work screen sets its flag a moment later.
    ud().level->setGold(2);
    EXPECT_FALSE(view());
    ud().flags[F::DONE_FIRST_WORK] = true;
    // No checkStartTutorial() call is needed here: the change of gold starts the step.
    ud().level->setGold(4);
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->message().front(), T::WRK_INT2);
    readAll();
    // Step 4 now has its flag, but 4 gold is short of the 20 it needs.
    EXPECT_FALSE(view());
    ud().level->setGold(19);
    EXPECT_FALSE(view());
    // Not on another screen.
    show<MoneyScene>();
    ud().level->setGold(20);
    EXPECT_FALSE(view());
    // The gold does not change again; coming back to the work screen is enough to start the step.
    show<WorkScene>();
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->message().front(), T::WRK_INT4);
}

TEST_F(TutorialManagerTest, AStepTakenAwayUnreadReleasesTheBarAndComesBack) {
    launchPastEveryStep();
    // The flag that step 8 waits for was set by launchPastEveryStep(), so clearing this one makes
    // it show.
    ud().flags[F::TUTORIAL_END_RENT_INTRO] = false;
    show<MoneyScene>();
    ASSERT_TRUE(view());
    EXPECT_TRUE(GlobalTab::instance->isLocked());
    show<WorkScene>();
    EXPECT_FALSE(view());
    EXPECT_FALSE(TutorialManager::showingTutorial);
    EXPECT_FALSE(GlobalTab::instance->isLocked());
    // Leaving the screen does not count as reading, which is why the step starts again from its
    // first page below.
    EXPECT_FALSE(ud().flags[F::TUTORIAL_END_RENT_INTRO]);
    show<MoneyScene>();
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->message().front(), T::RENT_INT1);
}

TEST_F(TutorialManagerTest, TheFirstBuildingStepScrollsTheBuildingWhileItsFirstPageShows) {
    // Launches by hand, because launchPastEveryStep() would mark the step under test as read.
    launch();
    saveWithFlags({F::COMPLETE_OPENING});
    launch();
    ASSERT_EQ(runningSceneName(), "ApartScene");
    ASSERT_TRUE(std::dynamic_pointer_cast<FirstApartTutorialView>(view()));
    const double start = ApartScene::instance->verticalScrollPosition();
    // Covers the 0.1 s wait and the 0.5 s rise, so the first page is up when the scroll is
    // measured.
    advance(0.7);
    advance(3);
    const double midway = ApartScene::instance->verticalScrollPosition();
    EXPECT_NE(midway, start);
    advance(3.5);
    // The scroll ends at 485 or at the building's own limit if that is lower: a limit of 300 would
    // give 300, one of 600 would give 485.
    EXPECT_NEAR(ApartScene::instance->verticalScrollPosition(),
                std::min(485.0, ApartScene::instance->maxVerticalScrollPosition()), 0.5);
}

TEST_F(TutorialManagerTest, NoStepHoldsWhileNoSceneRuns) {
    testdata::installPlayer({});
    // Even the steps whose flag is ALWAYS_TRUE must say no, since their screen is not there. The
    // player is installed first so that the conditions have flags to read.
    for (const auto& step : TutorialManager::info()) EXPECT_FALSE(step.condition->isTrue());
    TutorialManager::checkStartTutorial();
    EXPECT_FALSE(TutorialManager::showingTutorial);
}

}  // namespace
}  // namespace purrloft::test
