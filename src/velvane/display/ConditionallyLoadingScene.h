#pragma once
// The transit scene for a change of screen that first runs a job and then waits for something
// to be ready: once the loading scene's wait is over the job runs once, and the next scene is
// built on the first frame on which the condition holds (asked once per frame). Switches to it
// are not recorded in the Director's scene history.
#include <functional>
#include <memory>

#include "tovaro/ad/LoadingSceneWithAd.h"

namespace velvane {

class ConditionallyLoadingScene : public tovaro::LoadingSceneWithAd {
public:
    using Condition = std::function<bool()>;
    using Job = std::function<void()>;

    // args are exactly the next scene's arguments: a single one that is itself a list stays one
    // argument. A missing job or condition counts as nothing to do and always ready.
    ConditionallyLoadingScene(rt::DisplayObjectPtr display, SceneClass sceneClass, Condition conditionFunc,
                              Job executeFunc, std::shared_ptr<SceneTranstion> transition, Params args = {});

    bool isRecordedInHistory() const override { return false; }
    bool alreadyExecute() const { return alreadyExecute_; }

protected:
    void updateNext(double dt) override;

private:
    Condition conditionFunc_;
    Job executeFunc_;
    bool alreadyExecute_ = false;
};

}  // namespace velvane
