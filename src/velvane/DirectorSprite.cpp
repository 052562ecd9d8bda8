#include "velvane/DirectorSprite.h"

#include "runtime/display/Stage.h"
#include "velvane/Director.h"
#include "velvane/display/Scene.h"
#include "velvane/display/transition/SceneTranstion.h"

namespace velvane {

DirectorSprite::DirectorSprite() {
    // Added after the actor registration of the base: the root is registered before it sets up.
    addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
        if (!setUpDone_) {
            setUpDone_ = true;
            setUp();
        }
    });
}

void DirectorSprite::setUp() {
    Director::instance().init(*this, velvane_internal);
    if (rt::Stage* s = stage()) s->setColor(0x000000);
    init();
    for (auto* layer : {&bottomContainer_, &sceneContainer_, &topContainer_, &systemTopContainer_, &adContainer_}) {
        *layer = std::make_shared<rt::Sprite>();
        addChild(*layer);
    }
}

void DirectorSprite::replaceScene(ScenePtr scene, TransitionPtr transition) {
    waitingScene_ = std::move(scene);
    transition_ = std::move(transition);
    if (waitingScene_->isRecordedInHistory()) Director::instance().recordHistory(*waitingScene_);
    if (transition_)
        setUpdateFunc([this](double) { transitionSwitch(); });
    else
        setUpdateFunc([this](double) { instantSwitch(); });
}

void DirectorSprite::setScene(ScenePtr scene) {
    sceneContainer_->addChildAt(scene, 0);
    currentScene_ = std::move(scene);
}

void DirectorSprite::removeScene(const ScenePtr& scene, VelvaneInternal) {
    if (!scene) return;
    if (scene->isNeedDispose() && scene->autoDispose()) {
        sceneContainer_->removeChild(scene.get(), true);
        scene->disposeScene();
    } else {
        sceneContainer_->removeChild(scene.get(), false);
    }
}

void DirectorSprite::instantSwitch() {
    ScenePtr outgoing = currentScene_;
    ScenePtr incoming = std::move(waitingScene_);
    waitingScene_ = nullptr;
    // Back to idle before the end signal, so a switch requested from it is not lost.
    setUpdateFunc(nullptr);
    if (!incoming) return;
    sigStartSwitch_.dispatch();
    removeScene(outgoing, velvane_internal);
    incoming->initialize();
    setScene(incoming);
    incoming->activate(outgoing);
    sigEndSwitch_.dispatch();
}

void DirectorSprite::transitionSwitch() {
    ScenePtr incoming = std::move(waitingScene_);
    waitingScene_ = nullptr;
    TransitionPtr transition = std::move(transition_);
    transition_ = nullptr;
    setUpdateFunc(nullptr);
    if (!incoming || !transition) return;
    outgoingScene_ = currentScene_;
    ScenePtr outgoing = outgoingScene_;
    currentScene_ = incoming;

    transition->setOldScene(outgoing);
    transition->setNewScene(incoming);
    transition->sigStratTransition().addOnce([this] { sigStartSwitch_.dispatch(); });
    transition->sigNewSceneScreenIn().addOnce([this, incoming] {
        incoming->initialize();
        setScene(incoming);
    });
    transition->sigOldSceneScreenOut().addOnce([this, outgoing] {
        removeScene(outgoing, velvane_internal);
        if (outgoingScene_ == outgoing) outgoingScene_ = nullptr;
    });
    // A scene may keep the transition it hands on (a loading scene does), so the finished
    // transition lets go of its scenes.
    transition->sigCompleteTranstion().addOnce([this, incoming, outgoing, t = transition.get()] {
        incoming->activate(outgoing);
        sigEndSwitch_.dispatch();
        t->setOldScene(nullptr);
        t->setNewScene(nullptr);
    });
    sceneContainer_->addChild(transition);
}

}  // namespace velvane
