#pragma once
// One screen. Built in two phases by velvane::make<T>(args...): the constructor stores what the
// scene needs, then completeConstruction() runs initDisplay(), makes the scene untouchable,
// flattens it when isFlattenWhenDeactive(), runs initBaseAfterDisplay() for what a base class
// must subscribe after the display's listeners, and then initAfterDisplay() for what a subclass
// adds after its display exists. initialize() runs before each showing; activate and deactivate frame
// the time it is the touchable running scene; disposeScene() ends it.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "runtime/signals/Signal.h"
#include "velvane/display/ActorSprite.h"

namespace velvane {

class SceneTranstion;

class Scene : public ActorSprite {
public:
    using ScenePtr = std::shared_ptr<Scene>;
    using SceneSignal = rt::Signal<const ScenePtr&>;

    ~Scene() override;

    // The second construction phase; runs once, later calls do nothing.
    void completeConstruction();
    bool isConstructed() const { return constructed_; }

    // Called each time before the scene is shown.
    virtual void initialize() {}
    // Carries the previous scene (null for the first one).
    SceneSignal& sigSceneActive() { return sigSceneActive_; }
    // Carries the next scene.
    SceneSignal& sigSceneDeactive() { return sigSceneDeactive_; }
    rt::Signal<>& sigSceneDispose() { return sigSceneDispose_; }

    virtual void deactivate(const ScenePtr& nextScene);
    virtual void activate(const ScenePtr& prevScene);
    // False keeps the scene off the stack when another scene is pushed over it.
    virtual bool isStackable() const { return true; }
    // Whether the scene is render-cached while inactive.
    virtual bool isFlattenWhenDeactive() const { return true; }
    bool isActive() const { return active_; }
    // Sends sigSceneDispose; overrides release their own resources and call the base.
    virtual void disposeScene();

    const std::string& sceneStatus() const { return sceneStatus_; }
    void setSceneStatus(std::string status) { sceneStatus_ = std::move(status); }
    // The text form, a blank and the status.
    std::string sceneDetail() const;
    // The transition of the back key's default pop.
    virtual std::shared_ptr<SceneTranstion> createDefaultBackTranstion();
    // Whether a switch to this scene enters the Director's scene history.
    virtual bool isRecordedInHistory() const { return true; }

    bool isNeedDispose() const { return isNeedDispose_; }
    void setNeedDispose(bool need) { isNeedDispose_ = need; }
    bool autoDispose() const { return autoDispose_; }
    void setAutoDispose(bool autoDispose) { autoDispose_ = autoDispose; }
    bool enableBack() const { return enableBack_; }
    void setEnableBack(bool enable) { enableBack_ = enable; }
    const std::function<void()>& backKeyFunction() const { return backKeyFunction_; }
    void setBackKeyFunction(std::function<void()> fn) { backKeyFunction_ = std::move(fn); }
    const std::any& data() const { return data_; }
    void setData(std::any data) { data_ = std::move(data); }

    // Keeps a subscription for the scene's lifetime: disconnected when the scene is disposed or
    // destroyed, so a dropped scene never hears from the objects it listened to.
    void addSubscription(rt::Connection connection) { subscriptions_.add(std::move(connection)); }

protected:
    Scene() = default;
    // Builds the scene's display; every concrete scene overrides it.
    virtual void initDisplay();
    // What a scene base does between the display and the concrete scene's own work, so that its
    // listeners run after those added in initDisplay and before those added in initAfterDisplay.
    virtual void initBaseAfterDisplay() {}
    // What a subclass does after the display has been built (its constructor body's work).
    virtual void initAfterDisplay() {}

private:
    SceneSignal sigSceneActive_, sigSceneDeactive_;
    rt::Signal<> sigSceneDispose_;
    rt::ConnectionList subscriptions_;
    bool constructed_ = false;
    bool active_ = false;
    bool isNeedDispose_ = false;
    bool autoDispose_ = true;
    bool enableBack_ = true;
    std::function<void()> backKeyFunction_;
    std::any data_;
    std::string sceneStatus_;
};

using ScenePtr = std::shared_ptr<Scene>;

// Makes an object whose construction runs virtual hooks: constructs it, then runs its second
// phase (scenes: initDisplay and the rest).
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->completeConstruction(); }) object->completeConstruction();
    return object;
}

}  // namespace velvane
