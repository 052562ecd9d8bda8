/*
 * Places a one-time job and a condition in front of the base's updateNext, which is reached only
 * in calls where the condition holds.
 */
#include "velvane/display/ConditionallyLoadingScene.h"

#include "velvane/display/transition/SceneTranstion.h"

namespace velvane {

namespace {
// The argument list as the one extra argument, so the base takes it as the list itself.
tovaro::LoadingSceneWithAd::Params asOneArgument(tovaro::LoadingSceneWithAd::Params args) {
    // Arguments 1 and 2 become a list with one element, which is itself the list of 1 and 2.
    tovaro::LoadingSceneWithAd::Params wrapped;
    wrapped.emplace_back(std::move(args));
    return wrapped;
}
}  // namespace

ConditionallyLoadingScene::ConditionallyLoadingScene(rt::DisplayObjectPtr display, SceneClass sceneClass,
                                                     Condition conditionFunc, Job executeFunc,
                                                     std::shared_ptr<SceneTranstion> transition, Params args)
    : LoadingSceneWithAd(std::move(display), std::move(sceneClass), std::move(transition), asOneArgument(std::move(args))),
      conditionFunc_(std::move(conditionFunc)),
      executeFunc_(std::move(executeFunc)) {}

void ConditionallyLoadingScene::updateNext(double dt) {
    if (!alreadyExecute_) {
        // Set before the job runs, so a job that throws is not started again on a later call.
        alreadyExecute_ = true;
        if (executeFunc_) executeFunc_();
    }
    // Asked in the same call that ran the job, so a condition already true causes no extra wait.
    if (!conditionFunc_ || conditionFunc_()) LoadingSceneWithAd::updateNext(dt);
}

}  // namespace velvane
