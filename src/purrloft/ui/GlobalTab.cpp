/*
 * Builds the five tabs from one table and turns a tap into two scene changes: first to a black
 * loading scene, then from it to the tab's scene once the condition holds. The director's
 * transition signals, followed only while the bar is on the stage, keep isSceneTransiting_ set
 * across both changes and decide when the guide arrow comes and goes. Locking is separate from
 * this: it makes hit testing fail, so the buttons get no touches.
 */
#include "purrloft/ui/GlobalTab.h"

#include <algorithm>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/NotificationBoxManager.h"
#include "runtime/app/App.h"
#include "runtime/display/Quad.h"
#include "tovaro/ad/LoadingSceneWithAd.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/ConditionallyLoadingScene.h"
#include "velvane/display/LoadingScene.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

GlobalTab* GlobalTab::instance = nullptr;

namespace {

template <class T>
bool isScene(const velvane::Scene& scene) {
    return dynamic_cast<const T*>(&scene) != nullptr;
}

bool isLoadingScene(const velvane::Scene& scene) {
    return isScene<velvane::LoadingScene>(scene) || isScene<tovaro::LoadingSceneWithAd>(scene);
}

}  // namespace

GlobalTab::GlobalTab() {
    struct Entry {
        const char* name;
        velvane::SceneClass sceneClass;
        ConditionGlobalTabNavigate::SceneTest test;
        rt::TexturePtr texture;
    };
    const Entry entries[] = {
        {"shop", velvane::SceneClass::of<WorkScene>(), isScene<WorkScene>, TextureCommonHelper::TX_tab_work()},
        {"manshon", velvane::SceneClass::of<ApartScene>(), isScene<ApartScene>, TextureCommonHelper::TX_tab_apart()},
        {"money", velvane::SceneClass::of<MoneyScene>(), isScene<MoneyScene>, TextureCommonHelper::TX_tab_money()},
        {"debt", velvane::SceneClass::of<DebtScene>(), isScene<DebtScene>, TextureCommonHelper::TX_tab_zukan()},
        {"other", velvane::SceneClass::of<EtcScene>(), isScene<EtcScene>, TextureCommonHelper::TX_tab_other()},
    };
    double x = 0;
    for (const Entry& e : entries) {
        // The touch area reaches 14 points above the image and 10 below, not sideways.
        auto button = std::make_shared<velvane::ImageButton>(e.name, e.texture, nullptr, "", false, 14, 0, 10, 0);
        button->setPosition(x, 0);
        addChild(button);
        buttonToScene_.push_back({e.name, e.sceneClass, e.test, button});
        x += TAB_WIDTH;
    }
    // The handler keeps an index and looks the row up at the tap, so it does not depend on where
    // the vector stores its rows.
    for (size_t i = 0; i < buttonToScene_.size(); ++i) {
        buttonToScene_[i].button->sigTouch().add(
            [this, i](const velvane::VelvaneButtonPtr&) { onPushTab(buttonToScene_[i]); });
    }

    // currentCondition_ points into this vector, so the rows must stay as they are once the arrow
    // has been placed.
    arrowConditions_ = {
        ConditionGlobalTabNavigate::of<WorkScene>(FlagId::TUTORIAL_END_WORK_INTRO, FlagId::TUTORIAL_END_APART_INTRO, 0),
        ConditionGlobalTabNavigate::of<ApartScene>(FlagId::TUTORIAL_END_PLEASE_TAP_FLOOR, FlagId::TUTORIAL_END_EARN_20G,
                                                   1),
        ConditionGlobalTabNavigate::of<MoneyScene>(FlagId::TUTORIAL_END_DONE_FIRST_RECEIVE,
                                                   FlagId::TUTORIAL_END_DONE_FIRST_STAY, 2),
    };
    arrow_ = std::make_shared<Arrow>();
    setY(INIT_Y);

    sigAddedToStage().add([this](rt::Event&) {
        // Clearing first keeps a bar that is put on the stage again from handling a transition
        // twice.
        transitionConnections_.disconnectAll();
        transitionConnections_ += $d().sigStartSceneTransition().add([this] { onStartSceneTransition(); });
        transitionConnections_ += $d().sigCompleteSceneTransition().add([this] { onCompleteSceneTransition(); });
    });
    sigRemovedFromStage().add([this](rt::Event&) { transitionConnections_.disconnectAll(); });
    instance = this;
}

GlobalTab::~GlobalTab() {
    if (instance == this) instance = nullptr;
}

velvane::ImageButtonPtr GlobalTab::tabButton(const std::string& name) const {
    for (const Tab& tab : buttonToScene_)
        if (tab.name == name) return tab.button;
    return nullptr;
}

// Holders are kept as weak references, so a lock does not keep its owner alive. An owner counts
// once however often it locks: after two calls to lock(), a single unlock() releases it. A null
// owner is ignored.
void GlobalTab::lock(const std::shared_ptr<const void>& owner) {
    if (!owner) return;
    const bool held = std::any_of(lockOwners_.begin(), lockOwners_.end(),
                                  [&](const auto& holder) { return holder.lock() == owner; });
    if (!held) lockOwners_.push_back(owner);
}

// Drops the owner's entry along with those whose holders are gone. An owner that holds no lock
// changes nothing for the others.
void GlobalTab::unlock(const std::shared_ptr<const void>& owner) {
    std::erase_if(lockOwners_, [&](const auto& held) { return held.expired() || held.lock() == owner; });
}

// Clears out the holders that no longer exist before it answers, which is why lockOwners_ is
// mutable.
bool GlobalTab::isLocked() const {
    std::erase_if(lockOwners_, [](const auto& held) { return held.expired(); });
    return !lockOwners_.empty();
}

rt::DisplayObject* GlobalTab::hitTest(rt::Point local) {
    // The buttons are children of the bar, so a null result here keeps touches from all of them at
    // once.
    if (isLocked()) return nullptr;
    return velvane::VelvaneSprite::hitTest(local);
}

void GlobalTab::hide() { velvane::TweenBuilder::build(SLIDE_SECONDS, self()).moveTo(0, 480).play(); }

void GlobalTab::show() { velvane::TweenBuilder::build(SLIDE_SECONDS, self()).moveTo(0, INIT_Y).play(); }

// Ignores the tap during a transition, on a loading scene, or when the tab's own scene is already
// running. Otherwise it records the tab's name and hands the loading scene the target, the
// condition to wait for and the job to do.
void GlobalTab::onPushTab(const Tab& tab) {
    velvane::Director& d = $d();
    if (!d.isRunningScene() || isSceneTransiting_) return;
    const auto running = d.runningScene();
    if (isLoadingScene(*running) || tab.isSceneClass(*running)) return;

    velvane::XSoundManager::instance().playSe(SoundHolder::getPushButtonStrong());
    lastPushButtonName_ = tab.name;
    // The condition and the job get copies, so neither needs the tab row when it runs later.
    const std::string name = tab.name;
    const bool waitsForResidents = name == "manshon";
    // Once the bundle loader has given up, the building shows without its residents.
    auto condition = [waitsForResidents] { return !waitsForResidents || !CharaAnimBundleHolder::isLoading(); };
    // Does the work between two screens: saves, reminds the player of empty rooms, asks for a
    // garbage collection, and sets the header for the coming screen. Only "other" hides the
    // header; the other four tabs bring it back.
    auto job = [name] {
        $g().saveAllData();
        if ($ud().apartment->existsEmptyRoom()) NotificationBoxManager::show(NotificationType::INFO, EMPTY_ROOM_MESSAGE);
        if (rt::App* app = rt::App::current()) app->requestGarbageCollection();
        if (GlobalHeader* header = GlobalHeader::instance) {
            if (name == "other")
                header->hide();
            else
                header->show();
        }
    };
    auto loading = velvane::make<velvane::ConditionallyLoadingScene>(
        std::make_shared<rt::Quad>(320, 480, 0x000000), tab.sceneClass, condition, job,
        velvane::SceneTransitionFactory::createFadeOutIn(0x000000, 0.01, 0.01, 0.2));
    d.replaceScene(loading, velvane::SceneTransitionFactory::createFadeOutIn(0x000000, 0.2, 0.01, 0.01));
}

// Takes the arrow away only if the row that placed it has stopped holding. currentCondition_ is
// null until an arrow has been placed.
void GlobalTab::onStartSceneTransition() {
    isSceneTransiting_ = true;
    if (arrow_->parent() == this && currentCondition_ && !currentCondition_->isTrue()) arrow_->removeFromParent();
}

void GlobalTab::onCompleteSceneTransition() {
    velvane::Director& d = $d();
    // The first of a tab's two transitions ends on the loading scene. Returning here keeps
    // isSceneTransiting_ true, so taps stay ignored until the target scene has arrived.
    if (d.isRunningScene() && isLoadingScene(*d.runningScene())) return;
    isSceneTransiting_ = false;
    checkAndShowArrow();
}

// Rows are tried in order and the first that holds wins. The arrow's x follows the row's index:
// index 1 gives 33 + 64 = 97, index 2 gives 161. A row that holds again only moves the arrow,
// which is not added a second time.
void GlobalTab::checkAndShowArrow() {
    for (const ConditionGlobalTabNavigate& row : arrowConditions_) {
        if (!row.isTrue()) continue;
        arrow_->setPosition(33 + TAB_WIDTH * row.index(), 6);
        if (arrow_->parent() != this) addChild(arrow_);
        currentCondition_ = &row;
        return;
    }
}

}  // namespace purrloft
