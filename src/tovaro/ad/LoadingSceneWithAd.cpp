#include "tovaro/ad/LoadingSceneWithAd.h"

#include <typeinfo>

#include "runtime/app/App.h"
#include "runtime/base/Number.h"
#include "velvane/Director.h"
#include "velvane/display/transition/SceneTranstion.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

LoadingSceneWithAd::LoadingSceneWithAd(rt::DisplayObjectPtr display, velvane::SceneClass sceneClass,
                                       std::shared_ptr<velvane::SceneTranstion> transition, Params args)
    : transition_(std::move(transition)), sceneClass_(std::move(sceneClass)) {
    if (display) addChild(std::move(display));
    if (args.size() == 1 && args[0].type() == typeid(Params))
        params_ = std::any_cast<Params>(args[0]);
    else
        params_ = std::move(args);
    sleep(0.3);
    setUpdateFunc([this](double dt) { updateNext(dt); });
}

void LoadingSceneWithAd::updateNext(double) {
    velvane::ScenePtr next;
    try {
        next = sceneClass_.construct(params_);
    } catch (...) {
        if (velvane::OsUtil::isEmulator() || retryCnt_ >= MAX_RETRY) {
            // Passed on once: the scene would otherwise fail again on every frame.
            setUpdateFunc(noWork);
            throw;
        }
        ++retryCnt_;
        if (rt::App* app = rt::App::current()) app->requestGarbageCollection();
        velvane::CloudLogger::log("create scene error  scene_class=" + sceneClass_.toString() +
                                  "  retry=" + rt::numberToString(retryCnt_));
        sleep(1);
        return;
    }
    velvane::Director& director = velvane::Director::instance();
    // The transition holds this scene as its old one: kept here too, the two would keep each
    // other (and the next scene) alive for ever.
    const auto transition = std::move(transition_);
    if (!director.stackScenes().empty())
        director.pushScene(next, transition);
    else
        director.replaceScene(next, transition);
    setUpdateFunc(noWork);
}

}  // namespace tovaro
