#include "velvane/DirectorSprite.h"

#include "runtime/app/App.h"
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

bool DirectorSprite::guard(const std::function<void()>& step) {
    if (rt::App* app = rt::App::current()) return app->guard(step);
    step();
    return true;
}

void DirectorSprite::instantSwitch() {
    ScenePtr outgoing = currentScene_;
    ScenePtr incoming = std::move(waitingScene_);
    waitingScene_ = nullptr;
    // Back to idle before the end signal, so a switch requested from it is not lost.
    setUpdateFunc(nullptr);
    if (!incoming) return;
    guard([&] { sigStartSwitch_.dispatch(); });
    guard([&] { removeScene(outgoing, velvane_internal); });
    if (!guard([&] { incoming->initialize(); })) {
        failSwitch(incoming, outgoing, nullptr);
        return;
    }
    setScene(incoming);
    endSwitch(incoming, outgoing);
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
    // Each step is guarded, so an error in one of them is reported and the switch still ends;
    // after a failed initialisation the transition's later signals are ignored.
    auto failed = std::make_shared<bool>(false);
    std::weak_ptr<SceneTranstion> weak = transition;
    transition->sigStratTransition().addOnce([this] { guard([&] { sigStartSwitch_.dispatch(); }); });
    transition->sigNewSceneScreenIn().addOnce([this, incoming, outgoing, weak, failed] {
        if (guard([&] { incoming->initialize(); })) {
            setScene(incoming);
            return;
        }
        *failed = true;
        failSwitch(incoming, outgoing, weak.lock());
    });
    transition->sigOldSceneScreenOut().addOnce([this, outgoing, failed] {
        if (*failed) return;
        guard([&] { removeScene(outgoing, velvane_internal); });
        if (outgoingScene_ == outgoing) outgoingScene_ = nullptr;
    });
    // A scene may keep the transition it hands on (a loading scene does), so the finished
    // transition lets go of its scenes.
    transition->sigCompleteTranstion().addOnce([this, incoming, outgoing, failed, weak] {
        if (!*failed) endSwitch(incoming, outgoing);
        if (auto finished = weak.lock()) {
            finished->setOldScene(nullptr);
            finished->setNewScene(nullptr);
        }
    });
    sceneContainer_->addChild(transition);
}

void DirectorSprite::endSwitch(const ScenePtr& shown, const ScenePtr& previous) {
    guard([&] { shown->activate(previous); });
    guard([&] { sigEndSwitch_.dispatch(); });
}

void DirectorSprite::failSwitch(const ScenePtr& incoming, const ScenePtr& outgoing, const TransitionPtr& transition) {
    if (transition) transition->removeFromParent();
    if (outgoingScene_ == outgoing) outgoingScene_ = nullptr;
    // The scene it was to replace comes back when it is still whole; a disposed one cannot, and
    // the incoming scene, whose display was built with it, is shown as it is.
    if (outgoing && !outgoing->isDisposed()) {
        if (outgoing->parent() != sceneContainer_.get()) sceneContainer_->addChildAt(outgoing, 0);
        currentScene_ = outgoing;
        Director::instance().undoSwitch(outgoing, velvane_internal);
        endSwitch(outgoing, incoming);
    } else {
        setScene(incoming);
        endSwitch(incoming, outgoing);
    }
}

}  // namespace velvane
