#pragma once
// Animates one scene switch of the display root and tells it, through four signals, when the
// switch starts, when to show the incoming scene, when to remove the outgoing one and when the
// switch is complete. One object serves one switch.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/signals/Signal.h"
#include "velvane/display/ActorSprite.h"

namespace rt {
class DisplayObject;
}

namespace velvane {

class Scene;

class SceneTranstion : public ActorSprite {
public:
    using ScenePtr = std::shared_ptr<Scene>;

    SceneTranstion() = default;

    rt::Signal<>& sigStratTransition() { return sigStratTransition_; }
    rt::Signal<>& sigCompleteTranstion() { return sigCompleteTranstion_; }
    rt::Signal<>& sigOldSceneScreenOut() { return sigOldSceneScreenOut_; }
    rt::Signal<>& sigNewSceneScreenIn() { return sigNewSceneScreenIn_; }

    const ScenePtr& oldScene() const { return oldScene_; }
    void setOldScene(ScenePtr scene) { oldScene_ = std::move(scene); }
    const ScenePtr& newScene() const { return newScene_; }
    void setNewScene(ScenePtr scene) { newScene_ = std::move(scene); }

protected:
    // A linear tween of the target's properties on the shared animation clock; when it ends it
    // takes every tween of the target off the clock.
    static void playTween(const std::shared_ptr<rt::DisplayObject>& target, double seconds,
                          const std::vector<std::pair<std::string, double>>& properties);

private:
    rt::Signal<> sigStratTransition_, sigCompleteTranstion_, sigOldSceneScreenOut_, sigNewSceneScreenIn_;
    ScenePtr oldScene_, newScene_;
};

using SceneTranstionPtr = std::shared_ptr<SceneTranstion>;

}  // namespace velvane
