#pragma once
// The display root: the first registered actor, holder of the five display layers, and the
// place where scene switches are carried out, at once or through a transition.
#include <functional>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/signals/Signal.h"
#include "velvane/VelvaneInternal.h"
#include "velvane/display/ActorSprite.h"

namespace velvane {

class Scene;
class SceneTranstion;

class DirectorSprite : public ActorSprite {
public:
    using ScenePtr = std::shared_ptr<Scene>;
    using TransitionPtr = std::shared_ptr<SceneTranstion>;

    // Made by Velvane::init; it sets itself up when it first reaches the stage.
    DirectorSprite();

    const std::shared_ptr<rt::Sprite>& sceneContainer() const { return sceneContainer_; }
    const std::shared_ptr<rt::Sprite>& topContainer() const { return topContainer_; }
    const std::shared_ptr<rt::Sprite>& bottomContainer() const { return bottomContainer_; }
    const std::shared_ptr<rt::Sprite>& systemTopContainer(VelvaneInternal) const { return systemTopContainer_; }
    const std::shared_ptr<rt::Sprite>& adContainer(VelvaneInternal) const { return adContainer_; }

    // Requests a switch, carried out in the root's next update (only the Director calls it).
    void replaceScene(ScenePtr scene, TransitionPtr transition);
    // Puts the scene at the bottom of the scene layer and makes it current.
    void setScene(ScenePtr scene);
    const ScenePtr& currentScene() const { return currentScene_; }
    void setCurrentScene(ScenePtr scene) { currentScene_ = std::move(scene); }
    // Takes a scene out of the scene layer, disposing it when it is marked for disposal.
    void removeScene(const ScenePtr& scene, VelvaneInternal);
    const ScenePtr& outgoingScene(VelvaneInternal) const { return outgoingScene_; }

    rt::Signal<>& sigStartSwitch(VelvaneInternal) { return sigStartSwitch_; }
    rt::Signal<>& sigEndSwitch(VelvaneInternal) { return sigEndSwitch_; }

protected:
    // Runs during the set-up, after the Director has started and before the layers exist.
    virtual void init() {}

private:
    void setUp();
    void instantSwitch();
    void transitionSwitch();
    // Activates the scene now shown and ends the switch, whatever either step throws.
    void endSwitch(const ScenePtr& shown, const ScenePtr& previous);
    // The incoming scene could not be initialised: put the outgoing one back, or show the
    // incoming one when the outgoing one is gone, and end the switch.
    void failSwitch(const ScenePtr& incoming, const ScenePtr& outgoing, const TransitionPtr& transition);
    // Runs one step of a switch; an error goes to the uncaught-error path. True when it did not throw.
    static bool guard(const std::function<void()>& step);

    bool setUpDone_ = false;
    std::shared_ptr<rt::Sprite> bottomContainer_, sceneContainer_, topContainer_, systemTopContainer_, adContainer_;
    ScenePtr currentScene_, waitingScene_, outgoingScene_;
    TransitionPtr transition_;
    rt::Signal<> sigStartSwitch_, sigEndSwitch_;
};

}  // namespace velvane
