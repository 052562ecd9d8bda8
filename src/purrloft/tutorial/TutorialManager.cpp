/*
 * Shows the first tutorial row whose condition holds as a view on the running scene, and locks the
 * tab bar with that view. Reading it to the end sets the row's flag, frees the tab bar and checks
 * the rows again, so one view can lead straight to the next. A view that is aborted frees the tab
 * bar but sets no flag, so its row can match again. The showing mark and the weak reference to the
 * view are set together at the start and cleared together by release().
 */
#include "purrloft/tutorial/TutorialManager.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/tutorial/ConditionGold.h"
#include "purrloft/tutorial/FirstApartTutorialView.h"
#include "purrloft/tutorial/FirstMoneyTutorialView.h"
#include "purrloft/tutorial/TutorialTexts.h"
#include "purrloft/tutorial/TutorialView.h"
#include "purrloft/ui/GlobalTab.h"
#include "velvane/Director.h"

namespace purrloft {

bool TutorialManager::showingTutorial = false;

namespace {

using T = TutorialTexts;
using F = FlagId;

template <class Scene>
std::shared_ptr<const Condition> when(int offFlag, int onFlag) {
    // The off flag comes before the on flag, as in the condition's constructor; swapped, a row
    // would wait for its own completion.
    return std::make_shared<ConditionSceneAndFlag>(ConditionSceneAndFlag::sceneClassOf<Scene>(), offFlag, onFlag);
}

TutorialInfo step(std::shared_ptr<const Condition> condition, TutorialInfo::ViewClass viewClass,
                  std::vector<std::string> messages, int completeFlagId, double waitTime) {
    return TutorialInfo{std::move(condition), std::move(viewClass), std::move(messages), completeFlagId, waitTime};
}

// This is the function that makes the factory, not the factory itself, hence the call plain() in
// the rows.
const auto plain = TutorialInfo::viewClassOf<TutorialView>;

bool& suspended() {
    static bool value = false;
    return value;
}

std::weak_ptr<TutorialView>& current() {
    // Weak, so this reference does not keep a view alive after its scene has let go of it.
    static std::weak_ptr<TutorialView> view;
    return view;
}

// The view's hold on the tab bar goes, and with it the showing mark.
void release(const std::shared_ptr<TutorialView>& view) {
    TutorialManager::showingTutorial = false;
    current().reset();
    // The tab bar was locked with this same view, so the unlock has to name it too.
    if (GlobalTab::instance) GlobalTab::instance->unlock(view);
}

}  // namespace

const std::vector<TutorialInfo>& TutorialManager::info() {
    // Built on the first call and kept. The order is a priority, as the first match wins. In each
    // row the completion flag is also the condition's off flag; a row where they differ would show
    // again right after being read. Many on flags are completion flags of earlier rows, which
    // makes a chain: reading the first collection's pages sets TUTORIAL_END_DONE_FIRST_RECEIVE,
    // and that opens the row ending in COMPLETE_FIRST_TUTORIAL on the same screen.
    static const std::vector<TutorialInfo> steps{
        step(when<ApartScene>(F::TUTORIAL_END_APART_INTRO, F::ALWAYS_TRUE),
             TutorialInfo::viewClassOf<FirstApartTutorialView>(),
             {T::APT_INT1, T::APT_INT2, T::APT_INT3, T::APT_INT4, T::APT_INT5}, F::TUTORIAL_END_APART_INTRO, 0.1),
        step(when<WorkScene>(F::TUTORIAL_END_WORK_INTRO, F::ALWAYS_TRUE), plain(), {T::WRK_INT1},
             F::TUTORIAL_END_WORK_INTRO, 0.1),
        step(when<WorkScene>(F::TUTORIAL_END_DONE_FIRST_WORK, F::DONE_FIRST_WORK), plain(), {T::WRK_INT2, T::WRK_INT3},
             F::TUTORIAL_END_DONE_FIRST_WORK, 0.6),
        step(std::make_shared<ConditionGold>(ConditionSceneAndFlag::sceneClassOf<WorkScene>(), 20,
                                             F::TUTORIAL_END_EARN_20G, F::TUTORIAL_END_DONE_FIRST_WORK),
             plain(), {T::WRK_INT4}, F::TUTORIAL_END_EARN_20G, 0.1),
        step(when<ApartScene>(F::TUTORIAL_END_PLEASE_TAP_FLOOR, F::TUTORIAL_END_EARN_20G), plain(), {T::PLEASE_BUY_ROOM},
             F::TUTORIAL_END_PLEASE_TAP_FLOOR, 0.1),
        step(when<ApartScene>(F::TUTORIAL_END_DONE_FIRST_BUY_ROOM, F::DONE_FIRST_BUY_ROOM), plain(), {T::PLEASE_STAY},
             F::TUTORIAL_END_DONE_FIRST_BUY_ROOM, 0.1),
        step(when<ApartScene>(F::TUTORIAL_END_DONE_FIRST_STAY, F::DONE_FIRST_STAY), plain(),
             {T::DONE_STAY1, T::DONE_STAY2, T::DONE_STAY3}, F::TUTORIAL_END_DONE_FIRST_STAY, 1.3),
        step(when<MoneyScene>(F::TUTORIAL_END_RENT_INTRO, F::TUTORIAL_END_DONE_FIRST_STAY), plain(),
             {T::RENT_INT1, T::RENT_INT2}, F::TUTORIAL_END_RENT_INTRO, 0.1),
        step(when<MoneyScene>(F::TUTORIAL_END_DONE_FIRST_RECEIVE, F::DONE_FIRST_RECEIVE_RENT),
             TutorialInfo::viewClassOf<FirstMoneyTutorialView>(),
             {T::AFTER_RECEIVE_RENT1, T::AFTER_RECEIVE_RENT2, T::AFTER_RECEIVE_RENT3, T::AFTER_RECEIVE_RENT4},
             F::TUTORIAL_END_DONE_FIRST_RECEIVE, 1.3),
        step(when<MoneyScene>(F::COMPLETE_FIRST_TUTORIAL, F::TUTORIAL_END_DONE_FIRST_RECEIVE), plain(),
             {T::AFTER_RECEIVE_RENT5}, F::COMPLETE_FIRST_TUTORIAL, 0.7),
        step(when<MoneyScene>(F::TUTORIAL_END_DONE_FIRST_FULL_RECEIVE, F::DONE_FIRST_RECEIVE_FULL_RENT), plain(),
             {T::FULL_RECEIVE1}, F::TUTORIAL_END_DONE_FIRST_FULL_RECEIVE, 0.8),
        step(when<ApartScene>(F::TUTORIAL_END_ADD_FLOOR, F::DONE_LIMIT_FLOOR), plain(), {T::ADD_FLOOR1},
             F::TUTORIAL_END_ADD_FLOOR, 0.8),
        step(when<ApartScene>(F::TUTORIAL_END_ROOM_BONUS, F::DONE_FIRST_ROOM_BONUS), plain(), {T::ROOM_BONUS1},
             F::TUTORIAL_END_ROOM_BONUS, 0.8),
        step(when<DebtScene>(F::HIDE_DEBT_HINT, F::ALWAYS_TRUE), plain(), {T::DEBT1}, F::HIDE_DEBT_HINT, 0.8),
        step(when<ApartScene>(F::TUTORIAL_END_DESTROY_ROOM, F::DONE_ADD_10FLOOR), plain(), {T::DESTROY_ROOM1},
             F::TUTORIAL_END_DESTROY_ROOM, 0.8),
    };
    return steps;
}

void TutorialManager::checkStartTutorial() {
    // The player record is tested before the fever question, and a view already showing blocks a
    // second one.
    if (suspended() || !$g().userData || $g().isFever() || showingTutorial) return;
    for (const TutorialInfo& step : info()) {
        if (!step.condition->isTrue()) continue;
        auto view = step.viewClass(step.messages, step.waitTime);
        view->setY(SceneConst::VIEW_Y);
        const int flag = step.completeFlagId;
        view->sigCompleteTutorial().addOnce([flag](const std::shared_ptr<TutorialView>& done) {
            // The order matters: without the flag the same row would match again, and without the
            // release the showing mark would make the new check return at once.
            $ud().flags[static_cast<size_t>(flag)] = true;
            release(done);
            if (GlobalTab::instance) GlobalTab::instance->checkAndShowArrow();
            checkStartTutorial();
        });
        // Taken away with its scene before it was read: it comes back the next time.
        view->sigAbortTutorial().addOnce([](const std::shared_ptr<TutorialView>& gone) { release(gone); });
        // A running scene is certain here, since the conditions in the table are false without
        // one.
        $d().runningScene()->addChild(view);
        if (GlobalTab::instance) GlobalTab::instance->lock(view);
        showingTutorial = true;
        current() = view;
        // One view at a time; the rows after it wait for the next check.
        return;
    }
}

// Null when no view is showing or the last one has been destroyed.
std::shared_ptr<TutorialView> TutorialManager::currentView() { return current().lock(); }

void TutorialManager::resetForTest() {
    // Clears the marks only: a view on the stage and its hold on the tab bar are left as they are.
    showingTutorial = false;
    suspended() = false;
    current().reset();
}

// Blocks new views only; one already showing stays and can still be completed.
void TutorialManager::suspendForTest(bool value) { suspended() = value; }

}  // namespace purrloft
