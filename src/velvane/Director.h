#pragma once
// The singleton that runs the frame loop of actors, shows one scene at a time with a stack of
// scenes to return to, follows the application's activation and back key, and shows the toast.
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/Geom.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/signals/Signal.h"
#include "velvane/Actor.h"
#include "velvane/VelvaneInternal.h"
#include "velvane/delay/DelayedFunction.h"

namespace rt {
class App;
class Quad;
class Stage;
class KeyboardEvent;
}  // namespace rt

namespace velvane {

class DirectorSprite;
class Scene;
class SceneClass;
class SceneTranstion;

class Director {
public:
    using ScenePtr = std::shared_ptr<Scene>;
    using TransitionPtr = std::shared_ptr<SceneTranstion>;
    using Params = std::vector<std::any>;
    using ReturnCallback = std::function<void(const Params&)>;
    // Called as the last step of pushScene and replaceSceneWithoutClearStack with the requested
    // scene; answers the scene to switch to instead (or the same one). The platform client's
    // login detour installs it.
    using SceneDetour = std::function<ScenePtr(Director&, const ScenePtr&)>;

    static constexpr const char* NAME_TOAST = "alert_toast";

    // Created on first access.
    static Director& instance();
    // The instance if it has been created, else null.
    static Director* existing();
    // Tests: forget the singleton, its actors, scenes and the class-wide settings.
    static void resetForTest();

    // Direct construction fails; use instance().
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // --- frame loop and actors ---
    void addActor(std::shared_ptr<Actor> actor);
    void removeActor(const Actor* actor);  // null and unregistered actors are ignored
    bool hasActor(const Actor* actor) const;
    void removeAllActors();
    // Leaves only the display root registered (not the delayed-call runner).
    void removeActorsWithoutDirectorSpite();
    void sleepWithPriority(int priority, double seconds);
    void wakeupWithPriority(int priority);
    std::vector<std::shared_ptr<Actor>> getWithPriority(int priority) const;
    // Calls func(args...) once after that many seconds of frame time (at least 0.0001).
    template <class F, class... A>
    DelayedFunctionPtr delayFunc(F&& func, double seconds, A&&... args);
    void pauseAct();
    void resumeAct();
    // Registers the actor that advances the game clock every frame (GameTimer::start).
    void startGameTimer();

    // The actor being updated; keeps naming an actor whose update failed until the next pass.
    Actor* currentActor() const { return currentActor_; }
    int frame() const { return frame_; }
    bool isRunningUpdate() const { return isRunningUpdate_; }
    static double maxFrameGap();
    static void setMaxFrameGap(double seconds);
    static double xFaster();
    static void setXFaster(double factor);

    // Called once by the display root when it reaches the stage.
    void init(DirectorSprite& root, VelvaneInternal);

    // --- pause screen ---
    // Stops the frame loop and the music (not on iOS), hides the native texts and shows the
    // pause view, whose title button restarts from a new scene of the class.
    void pauseGame(const SceneClass& titleSceneClass);
    // Undoes pauseGame and removes the pause view.
    void resumeGame();
    // While true, deactivating and activating the app neither touch the sound nor the loop.
    bool isPauseGame() const { return isPauseGame_; }

    // --- display root and layers ---
    static rt::Stage* stage();
    DirectorSprite* directorSprite() const { return root_.get(); }
    std::shared_ptr<rt::Sprite> topContainer() const;
    std::shared_ptr<rt::Sprite> bottomContainer() const;
    std::shared_ptr<rt::Sprite> systemTopContainer(VelvaneInternal) const;

    // Shows the toast line; a toast still showing is replaced.
    void alert(const std::string& text, double seconds, int y = 400);

    // A scene switch starts / has completed.
    rt::Signal<>& sigStartSceneTransition() { return sigStartSceneTransition_; }
    rt::Signal<>& sigCompleteSceneTransition() { return sigCompleteSceneTransition_; }

    // While true the back key does nothing (it is still kept from the system). It is on while
    // the flag is set or anything holds it, so one modal view ending cannot free the key under
    // another one still showing.
    bool disableBackKey() const { return disableBackKey_; }
    void setDisableBackKey(bool disable) {
        disableBackKeyFlag_ = disable;
        disableBackKey_ = disableBackKeyFlag_ || !backKeyHolders_.empty();
    }
    // A modal view (the loading indicator, the drawn dialogs) holds the key off while it shows.
    void holdBackKey(const std::string& holder, bool held) {
        if (held)
            backKeyHolders_.insert(holder);
        else
            backKeyHolders_.erase(holder);
        disableBackKey_ = disableBackKeyFlag_ || !backKeyHolders_.empty();
    }
    bool isBackKeyHeldBy(const std::string& holder) const { return backKeyHolders_.count(holder) > 0; }

    // --- scenes ---
    // The first scene, at once and without switch signals.
    void run(ScenePtr scene, std::any data = {});
    // The callback runs once, with the pop's params, when a pop returns to the scene left now.
    void pushScene(ScenePtr scene, TransitionPtr transition = nullptr, ReturnCallback callback = nullptr,
                   std::any data = {});
    void popScene(TransitionPtr transition = nullptr, unsigned count = 1, Params params = {});
    void replaceScene(ScenePtr scene, TransitionPtr transition = nullptr, std::any data = {});
    void replaceSceneWithoutClearStack(ScenePtr scene, TransitionPtr transition = nullptr, std::any data = {});

    // During a transition already the incoming scene. Throws before the first run.
    ScenePtr runningScene() const;
    bool isRunningScene() const;
    ScenePtr getStackScene(unsigned index) const;
    std::vector<ScenePtr>& stackScenes() { return stack_; }
    // Stores the callback a pop returning to the scene will call (replacing an earlier one).
    void setReturnCallback(const ScenePtr& scene, ReturnCallback callback);
    void setSceneDetour(SceneDetour detour) { sceneDetour_ = std::move(detour); }
    // Whether a switch has been requested and not yet completed; requests made meanwhile wait.
    bool isSwitchingScene() const { return switching_; }
    // The display root could not show the requested scene and keeps the outgoing one: the stack
    // and the return callbacks go back to what they were before the request.
    void undoSwitch(const ScenePtr& kept, VelvaneInternal);
    void dumpScene() const;

    // Text forms of the last three scenes switched to, newest first (not loading scenes).
    const std::optional<std::string>& currentSceneAsStr() const { return currentSceneAsStr_; }
    const std::optional<std::string>& prevSceneAsStr() const { return prevSceneAsStr_; }
    const std::optional<std::string>& prevPrevSceneAsStr() const { return prevPrevSceneAsStr_; }

    // --- full-stage fades ---
    // A rectangle of the area (default: the whole stage) fades in on the system-top layer and stays.
    void fadeOut(double seconds, uint32_t color, std::function<void()> onComplete,
                 std::optional<rt::Rectangle> area = std::nullopt);
    // Fades the rectangle of fadeOut away; without one nothing happens and onComplete is not called.
    void fadeIn(double seconds, std::function<void()> onComplete);

private:
    friend class DirectorSprite;
    using ActorList = std::vector<std::shared_ptr<Actor>>;

    ActorList& listFor(int priority);
    const ActorList& listFor(int priority) const;
    void addDelayed(DelayedFunctionPtr call);
    double clockMs() const;
    void attachLoop();
    void onFrame();
    void updateActor(Actor& actor, double dt);
    void release(std::shared_ptr<Actor> actor);
    void keepFailedActor();

    void listenDeactivate();
    void listenActivate();
    void onKeyDown(rt::KeyboardEvent& event);

    // Runs op now, or after the switch under way has completed.
    void whenIdle(std::function<void()> op);
    void onSwitchCompleted();
    void requestSwitch(const ScenePtr& scene, const TransitionPtr& transition);
    void recordHistory(const Scene& scene);
    void doPush(ScenePtr scene, TransitionPtr transition, ReturnCallback callback, std::any data);
    void doPop(TransitionPtr transition, unsigned count, Params params);
    void doReplaceWithoutClearStack(ScenePtr scene, TransitionPtr transition, std::any data);
    void forgetCallback(const Scene* scene);
    // Keeps the stack and the callbacks as they are before a request changes them.
    void keepForUndo();

    rt::App* app_ = nullptr;
    std::shared_ptr<DirectorSprite> root_;
    rt::ScopedConnection frameConn_, deactivateConn_, activateConn_, keyConn_;
    rt::ConnectionList rootConns_;

    ActorList positive_, zero_, negative_;
    std::vector<Actor*> snapshot_;
    // Actors unregistered since the last pass ended: kept alive until it ends.
    ActorList released_;
    std::shared_ptr<Actor> failedActor_;
    Actor* currentActor_ = nullptr;
    int frame_ = 0;
    double lastFrameTime_ = 0;
    bool isRunningUpdate_ = false;

    rt::Signal<> sigStartSceneTransition_, sigCompleteSceneTransition_;
    bool disableBackKey_ = false;
    bool disableBackKeyFlag_ = false;
    std::set<std::string> backKeyHolders_;

    std::vector<ScenePtr> stack_;
    using CallbackMap = std::map<std::weak_ptr<Scene>, ReturnCallback, std::owner_less<std::weak_ptr<Scene>>>;
    CallbackMap callbacks_;
    struct SwitchUndo {
        std::vector<ScenePtr> stack;
        CallbackMap callbacks;
        rt::Connection returnListener;  // a pop's wait for the target's activation
    };
    std::optional<SwitchUndo> undo_;
    SceneDetour sceneDetour_;
    bool switching_ = false;
    std::deque<std::function<void()>> waiting_;
    std::optional<std::string> currentSceneAsStr_, prevSceneAsStr_, prevPrevSceneAsStr_;

    std::shared_ptr<rt::Quad> fadeQuad_;

    bool isPauseGame_ = false;
    std::shared_ptr<rt::DisplayObject> pauseView_;
};

template <class F, class... A>
DelayedFunctionPtr Director::delayFunc(F&& func, double seconds, A&&... args) {
    auto call = std::make_shared<DelayedFunction>(
        [f = std::forward<F>(func), ... a = std::forward<A>(args)]() mutable { std::invoke(f, a...); }, seconds);
    addDelayed(call);
    return call;
}

}  // namespace velvane

// The usual way into the Director throughout the framework, the platform client and the game.
velvane::Director& $d();
