/*
 * Steps the registered actors once per frame and switches scenes through the root sprite. init
 * must come first: it hooks the frame loop and listens to the root's switch signals. onFrame takes
 * a snapshot of the three priority lists and steps each actor in it, while removed actors wait in
 * released_ until the pass ends. Push, pop and replace requests go through whenIdle, which queues
 * them during a switch, and onSwitchCompleted works the queue off. Each of them saves the stack
 * and the return callbacks first, so that undoSwitch can put them back.
 */
#include "velvane/Director.h"

#include <algorithm>
#include <exception>

#include "runtime/anim/Tween.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "tovaro/account/MemberScene.h"
#include "tovaro/display/PauseView.h"
#include "velvane/DirectorSprite.h"
#include "velvane/Velvane.h"
#include "velvane/delay/DelayedFunctionCaller.h"
#include "velvane/development/Console.h"
#include "velvane/display/AlertToast.h"
#include "velvane/display/Scene.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/transition/SceneTranstion.h"
#include "velvane/native_stage/XStageTextManager.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/util/OsUtil.h"

namespace velvane {

namespace {
std::unique_ptr<Director>& slot() {
    static std::unique_ptr<Director> instance;
    return instance;
}
// True only while instance builds the director; the constructor refuses to run otherwise.
bool creating = false;
constexpr double DEFAULT_MAX_FRAME_GAP = 0.04;
double maxFrameGapValue = DEFAULT_MAX_FRAME_GAP;
double xFasterValue = 1;
rt::Stage* stageValue = nullptr;
}  // namespace

Director& Director::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        // The flag is cleared on a throw too, or a direct construction would be accepted
        // afterwards. The slot stays empty, so the next call of instance tries again.
        try {
            s = std::make_unique<Director>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

// Null until instance has built one. Callbacks that may run after a reset use this, so that they
// do not create a new director.
Director* Director::existing() { return slot().get(); }

void Director::resetForTest() {
    // Move out first: destructors of released actors may look for the instance.
    auto old = std::move(slot());
    old.reset();
    maxFrameGapValue = DEFAULT_MAX_FRAME_GAP;
    xFasterValue = 1;
    stageValue = nullptr;
}

Director::Director() {
    if (!creating)
        throw rt::IllegalOperationError(
            "XDirectorのコンストラクタは直接、呼び出せません。 XDirector.instanceを使用してインスタンスを取得してください");
    // Member-only scenes detour through the platform login while nobody is logged in.
    sceneDetour_ = tovaro::MemberScene::loginDetour;
    // Without an app there are no key or activation events and clockMs stays 0, so after init each
    // pass steps the actors by 0 seconds.
    app_ = rt::App::current();
    if (app_) {
        listenDeactivate();
        keyConn_ = app_->sigKeyDown().add([this](rt::KeyboardEvent& event) { onKeyDown(event); });
    }
}

Director::~Director() {
    // The root's listeners capture this, so they are cut before the members go. The fade quad is a
    // child of a root layer and would stay on screen without the removal.
    frameConn_.disconnect();
    rootConns_.disconnectAll();
    if (fadeQuad_) fadeQuad_->removeFromParent();
}

double Director::maxFrameGap() { return maxFrameGapValue; }
void Director::setMaxFrameGap(double seconds) { maxFrameGapValue = seconds; }
double Director::xFaster() { return xFasterValue; }
void Director::setXFaster(double factor) { xFasterValue = factor; }
rt::Stage* Director::stage() { return stageValue; }

double Director::clockMs() const { return app_ ? app_->getTimer() : 0; }

// --- actors -------------------------------------------------------------------------------

Director::ActorList& Director::listFor(int priority) {
    // Actors are filed by the sign of their priority, and a pass runs the positive list, then
    // zero, then negative.
    return priority > 0 ? positive_ : priority < 0 ? negative_ : zero_;
}

const Director::ActorList& Director::listFor(int priority) const {
    return priority > 0 ? positive_ : priority < 0 ? negative_ : zero_;
}

// Duplicates are not looked for: an actor added twice is stepped twice per pass, and removeActor
// takes out one entry at a time.
void Director::addActor(std::shared_ptr<Actor> actor) {
    if (!actor) return;
    const int priority = actor->priority();
    ActorList& list = listFor(priority);
    if (priority == 0) {
        // Priority 0 runs in the order of registration, unlike the other two lists.
        list.push_back(std::move(actor));
        return;
    }
    // Higher priorities first; among equals the newest first.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a->priority() <= priority; });
    // With priorities 5, 3, 1 in the list, a new 3 stops the search at the old 3 and gives 5, new
    // 3, old 3, 1.
    list.insert(it, std::move(actor));
}

// The list is emptied at the end of a pass, so an actor removed between passes, or while the loop
// is paused, lives on until the next pass ends.
void Director::release(std::shared_ptr<Actor> actor) { released_.push_back(std::move(actor)); }

void Director::removeActor(const Actor* actor) {
    if (!actor) return;
    ActorList& list = listFor(actor->priority());
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.get() == actor; });
    if (it == list.end()) return;
    // An actor may be unregistered from inside its own update or from a snapshot still in use.
    release(std::move(*it));
    list.erase(it);
}

bool Director::hasActor(const Actor* actor) const {
    if (!actor) return false;
    const ActorList& list = listFor(actor->priority());
    return std::any_of(list.begin(), list.end(), [&](const auto& a) { return a.get() == actor; });
}

void Director::removeAllActors() {
    for (ActorList* list : {&positive_, &zero_, &negative_}) {
        for (auto& actor : *list) release(std::move(actor));
        list->clear();
    }
}

void Director::removeActorsWithoutDirectorSpite() {
    removeAllActors();
    if (root_) addActor(root_);
}

void Director::sleepWithPriority(int priority, double seconds) {
    // One list mixes several priorities, so the exact value is compared as well. Actors added
    // later are not put to sleep.
    for (auto& actor : listFor(priority))
        if (actor->priority() == priority) actor->sleep(seconds);
}

void Director::wakeupWithPriority(int priority) {
    for (auto& actor : listFor(priority))
        if (actor->priority() == priority) actor->wakeup();
}

std::vector<std::shared_ptr<Actor>> Director::getWithPriority(int priority) const {
    std::vector<std::shared_ptr<Actor>> out;
    for (const auto& actor : listFor(priority))
        if (actor->priority() == priority) out.push_back(actor);
    return out;
}

void Director::addDelayed(DelayedFunctionPtr call) { DelayedFunctionCaller::instance().addFunction(std::move(call)); }

void Director::attachLoop() {
    // resumeAct may come while the loop is still attached; a second listener would run the pass
    // twice per frame.
    if (!root_ || frameConn_.get().connected()) return;
    frameConn_ = root_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
}

void Director::pauseAct() {
    if (root_) frameConn_.disconnect();
    isRunningUpdate_ = false;
}

void Director::resumeAct() {
    // Restarts the clock, so that the time spent paused does not count as frame time in the next
    // pass.
    lastFrameTime_ = clockMs();
    attachLoop();
    isRunningUpdate_ = true;
}

// Called while an exception leaves the pass. updateActor clears currentActor_ only on a normal
// return, so it still points at the actor that threw. released_ is searched too, because that
// actor may have removed itself first.
void Director::keepFailedActor() {
    failedActor_.reset();
    if (!currentActor_) return;
    for (const ActorList* list : {&positive_, &zero_, &negative_, &released_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& a) { return a.get() == currentActor_; });
        if (it != list->end()) {
            failedActor_ = *it;
            return;
        }
    }
}

void Director::onFrame() {
    double dt = (clockMs() - lastFrameTime_) / 1000.0;
    // The cap comes before the speed factor: a gap of 100 ms gives 0.1, is cut to the default
    // 0.04, and with an xFaster of 2 the actors receive 0.08.
    if (dt > maxFrameGapValue) dt = maxFrameGapValue;
    dt *= xFasterValue;
    ++frame_;
    // The actor kept from a failed pass is held until here, the start of the next one.
    failedActor_.reset();

    // Raw pointers are enough, because an actor removed during the pass moves to released_, which
    // is emptied only after the loop.
    snapshot_.clear();
    for (const ActorList* list : {&positive_, &zero_, &negative_})
        for (const auto& actor : *list) snapshot_.push_back(actor.get());

    // However the pass ends, actors released during it may go now; a failing actor is kept so
    // that currentActor stays valid for the error report.
    struct PassEnd {
        Director& d;
        ~PassEnd() {
            if (std::uncaught_exceptions() > 0) d.keepFailedActor();
            // Swapped out before destruction: an actor's destructor may release others, which then
            // land in the emptied member and not in the list being destroyed.
            ActorList gone;
            gone.swap(d.released_);
        }
    } passEnd{*this};

    // The snapshot decides who runs: an actor added during the pass starts with the next one, and
    // one removed before its turn still gets this step.
    for (Actor* actor : snapshot_) updateActor(*actor, dt);
    lastFrameTime_ = clockMs();
}

void Director::updateActor(Actor& actor, double dt) {
    currentActor_ = &actor;
    actor.updateTime_ += dt;
    // Tested before this frame's time is taken off. A life of 0.1 with steps of 0.04 is seen as
    // 0.1, 0.06, 0.02 and -0.02, so a waking actor gets three updates and is removed in the fourth
    // pass.
    if (actor.life_ <= 0) {
        removeActor(&actor);
        if (auto* object = dynamic_cast<rt::DisplayObject*>(&actor)) object->removeFromParent(false);
    } else if (actor.sleepTime_ > 0) {
        // Sleep holds back only the update call: life, age, updateTime and the delayed switch keep
        // counting.
        actor.sleepTime_ -= dt;
    } else {
        actor.update(dt);
    }
    actor.life_ -= dt;
    actor.age_ += dt;
    actor.nextTime_ -= dt;
    if (actor.nextFunc_ && actor.nextTime_ <= 0) {
        Actor::UpdateFunc next = std::move(actor.nextFunc_);
        // A moved-from std::function has no specified content, so it is cleared to make the switch
        // happen once. nextTime_ stays spent: a function later set without a new time switches in
        // at the next check.
        actor.nextFunc_ = nullptr;
        actor.setUpdateFunc(std::move(next));
    }
    currentActor_ = nullptr;
}

void Director::init(DirectorSprite& root, VelvaneInternal) {
    root_ = std::dynamic_pointer_cast<DirectorSprite>(root.self());
    stageValue = root.stage();
    attachLoop();
    lastFrameTime_ = clockMs();
    isRunningUpdate_ = true;
    rootConns_ += root.sigStartSwitch(velvane_internal).add([this] { sigStartSceneTransition_.dispatch(); });
    rootConns_ += root.sigEndSwitch(velvane_internal).add([this] {
        // A failing listener must not keep the queued requests waiting.
        sigCompleteSceneTransition_.dispatchGuarded([this](std::exception_ptr error) {
            if (app_) app_->reportUncaught(error);
        });
        // Comes last, so that the listeners see this switch end before a queued request can start
        // another.
        onSwitchCompleted();
    });
    addActor(DelayedFunctionCaller::instancePtr());
}

// --- application events -------------------------------------------------------------------

void Director::listenDeactivate() {
    // The two activation listeners take turns: each disconnects itself and hooks the other, so a
    // repeated event of one kind has no second effect.
    deactivateConn_ = app_->sigDeactivate().add([this] {
        deactivateConn_.disconnect();
        // The pause screen already holds the loop and the sound.
        if (!isPauseGame_) {
            // iOS keeps its own audio session across the switch; elsewhere the music pauses here.
            if (!OsUtil::isIos()) XSoundManager::instance().allFadeOut(0);
            pauseAct();
        }
        listenActivate();
    });
}

void Director::listenActivate() {
    activateConn_ = app_->sigActivate().add([this] {
        activateConn_.disconnect();
        // While the pause screen is up, returning to the app restarts nothing; resumeGame does
        // that.
        if (!isPauseGame_) {
            if (!OsUtil::isIos()) XSoundManager::instance().resumeBgm();
            resumeAct();
        }
        listenDeactivate();
    });
}

void Director::onKeyDown(rt::KeyboardEvent& event) {
    if (event.keyCode != rt::Keyboard::BACK || stack_.empty()) return;
    // With scenes on the stack the key is consumed even if the running scene then refuses to go
    // back. With an empty stack the handler has already returned and the default action goes
    // ahead.
    event.preventDefault();
    if (!isRunningScene()) return;
    ScenePtr scene = runningScene();
    if (!scene->isActive() || !scene->enableBack() || disableBackKey_) return;
    if (auto fn = scene->backKeyFunction())
        fn();
    else
        popScene(scene->createDefaultBackTranstion());
}

// --- pause screen ------------------------------------------------------------------------

void Director::pauseGame(const SceneClass& titleSceneClass) {
    isPauseGame_ = true;
    if (!OsUtil::isIos()) XSoundManager::instance().allFadeOut(0);
    pauseAct();
    XStageTextManager::hideAll();
    // A second call replaces the pause view, so two never lie on top of each other.
    if (pauseView_) pauseView_->removeFromParent(true);
    pauseView_ = std::make_shared<tovaro::PauseView>(titleSceneClass);
    if (auto layer = systemTopContainer(velvane_internal)) layer->addChild(pauseView_);
}

void Director::resumeGame() {
    if (!OsUtil::isIos()) XSoundManager::instance().resumeBgm();
    resumeAct();
    XStageTextManager::showAll();
    if (pauseView_) {
        // Moved out first, so that pauseView_ is already null if removing or disposing the view
        // calls back into the director.
        auto view = std::move(pauseView_);
        view->removeFromParent();
        view->dispose();
    }
    isPauseGame_ = false;
}

// --- layers and toast ---------------------------------------------------------------------

std::shared_ptr<rt::Sprite> Director::topContainer() const { return root_ ? root_->topContainer() : nullptr; }

std::shared_ptr<rt::Sprite> Director::bottomContainer() const {
    return root_ ? root_->bottomContainer() : nullptr;
}

std::shared_ptr<rt::Sprite> Director::systemTopContainer(VelvaneInternal) const {
    return root_ ? root_->systemTopContainer(velvane_internal) : nullptr;
}

void Director::alert(const std::string& text, double seconds, int y) {
    if (!root_) return;
    // The name finds the toast still showing, so a new one replaces it.
    if (auto old = root_->getChildByName(NAME_TOAST)) root_->removeChild(old.get());
    auto toast = std::make_shared<AlertToast>(text, seconds, y);
    toast->setName(NAME_TOAST);
    root_->addChild(toast);
}

// --- scenes -------------------------------------------------------------------------------

Director::ScenePtr Director::runningScene() const {
    // Throws instead of returning null, so callers may use the result unchecked; isRunningScene
    // asks without throwing.
    if (!root_ || !root_->currentScene()) throw rt::IllegalOperationError("まだXSceneがセットされていません");
    return root_->currentScene();
}

bool Director::isRunningScene() const { return root_ && root_->currentScene(); }

Director::ScenePtr Director::getStackScene(unsigned index) const {
    return index < stack_.size() ? stack_[index] : nullptr;
}

void Director::setReturnCallback(const ScenePtr& scene, ReturnCallback callback) {
    if (!scene) return;
    // The keys are weak, so a callback does not keep its scene alive. Entries whose scene has gone
    // are swept out here.
    std::erase_if(callbacks_, [](const auto& entry) { return entry.first.expired(); });
    if (callback)
        callbacks_[scene] = std::move(callback);
    else
        callbacks_.erase(scene);
}

void Director::forgetCallback(const Scene* scene) {
    std::erase_if(callbacks_, [&](const auto& entry) {
        auto held = entry.first.lock();
        return !held || held.get() == scene;
    });
}

void Director::run(ScenePtr scene, std::any data) {
    if (!root_) throw rt::IllegalOperationError("Directorはまだ初期化されていません。initメソッドで初期化してください");
    if (root_->currentScene())
        throw rt::IllegalOperationError("runメソッドはシーンがまだセットされていない場合にしか呼び出せません");
    if (!scene) throw rt::ArgumentError("scene is null");
    // The first scene goes in directly, without the queue, the detour or a saved state for undo.
    // It has its data and is initialised before the root receives it, and null tells activate that
    // no scene came before.
    scene->completeConstruction();
    scene->setData(std::move(data));
    scene->initialize();
    root_->setScene(scene);
    scene->activate(nullptr);
}

void Director::whenIdle(std::function<void()> op) {
    // A queued request meets the stack as it is when it runs, so an error such as too large a pop
    // count comes out of onSwitchCompleted and not out of the call that made the request.
    if (switching_)
        waiting_.push_back(std::move(op));
    else
        op();
}

// Must run before the first change to the stack or the callbacks. The listener slot starts empty
// and is filled by doPop if a callback is due.
void Director::keepForUndo() { undo_ = SwitchUndo{stack_, callbacks_, {}}; }

void Director::undoSwitch(const ScenePtr& kept, VelvaneInternal) {
    // A pop or replace has marked this scene for disposal; as it stays, the mark is taken off even
    // when no saved state exists.
    if (kept) kept->setNeedDispose(false);
    if (!undo_) return;
    stack_ = std::move(undo_->stack);
    callbacks_ = std::move(undo_->callbacks);
    // Otherwise the listener added by doPop would still call back the next time its scene becomes
    // active.
    undo_->returnListener.disconnect();
    undo_.reset();
}

void Director::onSwitchCompleted() {
    switching_ = false;
    undo_.reset();
    std::exception_ptr first;
    // Stops as soon as a request starts a switch of its own; the rest wait for that one to end.
    // With a pop and a push queued, the pop starts and the push stays. A request that throws
    // without starting a switch does not hold up those behind it, and the first error is rethrown
    // after the loop.
    while (!switching_ && !waiting_.empty()) {
        auto op = std::move(waiting_.front());
        waiting_.pop_front();
        try {
            op();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void Director::requestSwitch(const ScenePtr& scene, const TransitionPtr& transition) {
    // Repeated although push and replace have done it, because sceneDetour_ may have returned a
    // different scene.
    scene->completeConstruction();
    // Set before the call: requests made during replaceScene are then queued, and a switch that
    // ends within it is not marked as running afterwards.
    switching_ = true;
    root_->replaceScene(scene, transition);
}

void Director::recordHistory(const Scene& scene) {
    // Oldest first, since each move gives up its source: with A before B, a switch to C leaves A,
    // B, C from oldest to current.
    prevPrevSceneAsStr_ = std::move(prevSceneAsStr_);
    prevSceneAsStr_ = std::move(currentSceneAsStr_);
    currentSceneAsStr_ = scene.toString();
}

void Director::pushScene(ScenePtr scene, TransitionPtr transition, ReturnCallback callback, std::any data) {
    if (!scene) throw rt::ArgumentError("scene is null");
    whenIdle([this, scene = std::move(scene), transition = std::move(transition), callback = std::move(callback),
              data = std::move(data)]() mutable {
        doPush(std::move(scene), std::move(transition), std::move(callback), std::move(data));
    });
}

void Director::doPush(ScenePtr scene, TransitionPtr transition, ReturnCallback callback, std::any data) {
    // Throws when no scene runs, before anything has been saved or changed.
    ScenePtr running = runningScene();
    keepForUndo();
    scene->completeConstruction();
    running->deactivate(scene);
    scene->setData(std::move(data));
    // Filed under the scene being left, because that is the one a later pop returns to.
    if (callback) setReturnCallback(running, std::move(callback));
    // A scene that is not stackable is passed over on the way back: with A stacked and such a B
    // running, pushing C leaves only A, so a pop from C goes to A.
    if (running->isStackable()) stack_.push_back(running);
    // The detour may answer with another scene. By then the data is on the requested scene and the
    // running one has been deactivated.
    if (sceneDetour_) scene = sceneDetour_(*this, scene);
    requestSwitch(scene, transition);
}

void Director::popScene(TransitionPtr transition, unsigned count, Params params) {
    whenIdle([this, transition = std::move(transition), count, params = std::move(params)]() mutable {
        doPop(std::move(transition), count, std::move(params));
    });
}

void Director::doPop(TransitionPtr transition, unsigned count, Params params) {
    if (stack_.empty())
        throw rt::RangeError("popSceneはスタックしているシーンが1つ以上ないと呼び出すことはできません");
    if (count == 0 || count > stack_.size())
        throw rt::RangeError("popSceneで戻る数は1以上、スタックしているシーンの数以下でなければなりません");
    ScenePtr running = runningScene();
    keepForUndo();
    ScenePtr target;
    // With A, B, C stacked and a count of 2, C is taken and then B. C's callback is dropped when B
    // replaces it as target, and A stays on the stack.
    for (unsigned i = 0; i < count; ++i) {
        if (target) forgetCallback(target.get());  // skipped: never called back
        target = std::move(stack_.back());
        stack_.pop_back();
    }
    running->deactivate(target);
    // The scene being left is not put on the stack, so no later pop can return to it.
    running->setNeedDispose(true);
    requestSwitch(target, transition);
    auto it = callbacks_.find(target);
    if (it != callbacks_.end()) {
        ReturnCallback callback = std::move(it->second);
        callbacks_.erase(it);
        // The callback has left the map by now and fires once, with params, when the target
        // reports itself active.
        auto listener = target->sigSceneActive().addOnce(
            [callback = std::move(callback), params = std::move(params)](const ScenePtr&) { callback(params); });
        // undo_ is empty if the switch has already ended inside requestSwitch; otherwise
        // undoSwitch needs this connection to cancel the callback.
        if (undo_) undo_->returnListener = listener;
    }
}

void Director::replaceScene(ScenePtr scene, TransitionPtr transition, std::any data) {
    if (!scene) throw rt::ArgumentError("scene is null");
    whenIdle([this, scene = std::move(scene), transition = std::move(transition), data = std::move(data)]() mutable {
        runningScene();  // before the stack is touched: nothing changes when no scene runs
        keepForUndo();
        // No pop will return to these scenes, so their callbacks go with them.
        for (const auto& dropped : stack_) forgetCallback(dropped.get());
        stack_ = {};
        doReplaceWithoutClearStack(std::move(scene), std::move(transition), std::move(data));
    });
}

void Director::replaceSceneWithoutClearStack(ScenePtr scene, TransitionPtr transition, std::any data) {
    if (!scene) throw rt::ArgumentError("scene is null");
    whenIdle([this, scene = std::move(scene), transition = std::move(transition), data = std::move(data)]() mutable {
        // The stack stays: with A stacked and B running, replacing B by C still lets a pop go back
        // to A.
        keepForUndo();
        doReplaceWithoutClearStack(std::move(scene), std::move(transition), std::move(data));
    });
}

void Director::doReplaceWithoutClearStack(ScenePtr scene, TransitionPtr transition, std::any data) {
    ScenePtr running = runningScene();
    scene->completeConstruction();
    running->deactivate(scene);
    running->setNeedDispose(true);
    scene->setData(std::move(data));
    if (sceneDetour_) scene = sceneDetour_(*this, scene);
    requestSwitch(scene, transition);
}

void Director::dumpScene() const {
    Console::log("===== scenes ===============");
    // Index 0 is the bottom of the stack, the last scene that pops would reach. The running scene
    // is not listed.
    for (size_t i = 0; i < stack_.size(); ++i)
        Console::log(rt::numberToString(static_cast<double>(i)) + " : " + stack_[i]->toString());
    Console::border();
}

// --- fades --------------------------------------------------------------------------------

void Director::fadeOut(double seconds, uint32_t color, std::function<void()> onComplete,
                       std::optional<rt::Rectangle> area) {
    auto layer = systemTopContainer(velvane_internal);
    // Without a root layer or an app nothing is shown and onComplete is not called.
    if (!layer || !app_) return;
    const rt::Rectangle r = area.value_or(rt::Rectangle{0, 0, static_cast<double>(Velvane::stageWidth()),
                                                        static_cast<double>(Velvane::stageHeight())});
    auto quad = std::make_shared<rt::Quad>(r.width, r.height, color);
    quad->setPosition(r.x, r.y);
    quad->setAlpha(0);
    layer->addChild(quad);
    // Kept after the tween ends, so the area stays covered until fadeIn takes the quad away.
    fadeQuad_ = quad;
    auto tween = std::make_shared<rt::Tween>(quad, seconds, "linear");
    tween->fadeTo(1);
    tween->onComplete = [done = std::move(onComplete)] {
        if (done) done();
    };
    app_->juggler().add(tween);
}

void Director::fadeIn(double seconds, std::function<void()> onComplete) {
    if (!fadeQuad_ || !app_) return;
    auto quad = fadeQuad_;
    auto tween = std::make_shared<rt::Tween>(quad, seconds, "linear");
    tween->fadeTo(0);
    tween->onComplete = [quad, done = std::move(onComplete)] {
        quad->removeFromParent();
        // The director is looked up anew, since it may have been reset while the tween ran. The
        // comparison leaves a quad from a newer fadeOut in place.
        if (Director* director = Director::existing(); director && director->fadeQuad_ == quad)
            director->fadeQuad_.reset();
        if (done) done();
    };
    app_->juggler().add(tween);
}

}  // namespace velvane

// Creates the director on first use, as instance does.
velvane::Director& $d() { return velvane::Director::instance(); }
