/*
 * Waits 0.3 s, then has its update function build the next scene from the factory and hand it to
 * the Director with the stored transition.
 */
#include "velvane/display/LoadingScene.h"

#include "velvane/Director.h"
#include "velvane/display/transition/SceneTranstion.h"

namespace velvane {

LoadingScene::LoadingScene(rt::DisplayObjectPtr picture, SceneFactory sceneFactory,
                           std::shared_ptr<SceneTranstion> transition)
    : picture_(std::move(picture)), sceneFactory_(std::move(sceneFactory)), transition_(std::move(transition)) {
    sleep(0.3);
    setUpdateFunc([this](double dt) { updateNext(dt); });
}

void LoadingScene::initDisplay() {
    if (picture_) addChild(picture_);
}

void LoadingScene::updateNext(double) {
    ScenePtr next = sceneFactory_ ? sceneFactory_() : nullptr;
    if (next) {
        // Does nothing for a scene the factory has already completed.
        next->completeConstruction();
        Director& director = Director::instance();
        if (!director.stackScenes().empty())
            director.pushScene(next, transition_);
        else
            director.replaceScene(next, transition_);
    }
    // Keeps the next update from building a second scene while this one is still around; it also
    // applies when the factory gave none.
    sleep(1000);
}

}  // namespace velvane
