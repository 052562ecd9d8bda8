/*
 * Carries a scene through its states: built once, switched between active and inactive, then
 * disposed. A finished scene starts out untouchable and is touchable only from activate to
 * deactivate.
 */
#include "velvane/display/Scene.h"

#include "runtime/base/Error.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/display/transition/SceneTranstion.h"

namespace velvane {

Scene::~Scene() = default;

void Scene::completeConstruction() {
    if (constructed_) return;
    // Set before the hooks run, so a nested call from one of them returns at once.
    constructed_ = true;
    initDisplay();
    setTouchable(false);
    if (isFlattenWhenDeactive()) flatten();
    initBaseAfterDisplay();
    initAfterDisplay();
}

void Scene::initDisplay() { throw rt::IllegalOperationError("initDisplayは抽象メソッドです。実装してください"); }

void Scene::deactivate(const ScenePtr& nextScene) {
    if (isFlattenWhenDeactive()) flatten();
    setTouchable(false);
    active_ = false;
    // Sent last, so listeners already find the scene inactive and untouchable.
    sigSceneDeactive_.dispatch(nextScene);
}

void Scene::activate(const ScenePtr& prevScene) {
    if (isFlattenWhenDeactive()) unflatten();
    setTouchable(true);
    active_ = true;
    sigSceneActive_.dispatch(prevScene);
}

void Scene::disposeScene() {
    // The signal goes out before the subscriptions are cut, so a subscription kept by this scene
    // can still hear it.
    sigSceneDispose_.dispatch();
    subscriptions_.disconnectAll();
}

std::string Scene::sceneDetail() const { return toString() + " " + sceneStatus_; }

std::shared_ptr<SceneTranstion> Scene::createDefaultBackTranstion() {
    return SceneTransitionFactory::createSlideToRight(0.3);
}

}  // namespace velvane
