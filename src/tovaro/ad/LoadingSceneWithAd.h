#pragma once
// The platform's transit scene: shows the display object it is given, and 0.3 s of frame time
// after it is on the stage builds the next scene from its class and arguments and pushes it
// (or replaces itself when the stack is empty). On a device a failed construction is retried up
// to MAX_RETRY times, 1 s apart, each announced to the cloud log.
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "tovaro/ad/AdScene.h"
#include "velvane/display/SceneClass.h"

namespace velvane {
class SceneTranstion;
}

namespace tovaro {

class LoadingSceneWithAd : public AdScene {
public:
    using Params = velvane::SceneClass::Args;

    static constexpr int MAX_RETRY = 5;

    // args are the extra arguments: a single one that is itself a Params is the argument list,
    // otherwise they are the list. The caller then shows the scene itself.
    LoadingSceneWithAd(rt::DisplayObjectPtr display, velvane::SceneClass sceneClass,
                       std::shared_ptr<velvane::SceneTranstion> transition, Params args = {});

    bool isStackable() const override { return false; }

    const velvane::SceneClass& sceneClass() const { return sceneClass_; }
    const Params& params() const { return params_; }
    int retryCnt() const { return retryCnt_; }

protected:
    void initDisplay() override {}
    // The update function once the wait is over: builds and shows the next scene.
    virtual void updateNext(double dt);

private:
    std::shared_ptr<velvane::SceneTranstion> transition_;
    velvane::SceneClass sceneClass_;
    Params params_;
    int retryCnt_ = 0;
};

}  // namespace tovaro
