/*
 * Puts the platform login in front of scenes that need it. loginDetour() returns the requested
 * scene unchanged unless it is a MemberScene and nobody is logged in; then it stacks that scene,
 * registers its return callback and hands out the login scene instead. The login's result arrives
 * in callback(), where success changes nothing and failure moves the player off the member scene.
 */
#include "tovaro/account/MemberScene.h"

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/PlatformLoginScene.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace tovaro {

std::shared_ptr<velvane::SceneTranstion> MemberScene::afterLoginTransition() const {
    return velvane::SceneTransitionFactory::createSlideToRight(0.2);
}

void MemberScene::callback(const std::vector<std::any>& params) {
    // The type is tested before the cast, which would throw on a mismatch; an empty list or an int
    // 1 counts as failure.
    const bool success =
        !params.empty() && params[0].type() == typeid(bool) && std::any_cast<bool>(params[0]);
    velvane::Console::log(std::string("callback success=") + (success ? "true" : "false"));
    if (success) return;
    velvane::Director& director = velvane::Director::instance();
    if (!director.stackScenes().empty()) {
        director.popScene(afterLoginTransition());
        return;
    }
    // Nothing to return to: go on to the first scene the caller chose rather than fail.
    velvane::ScenePtr next;
    if (firstSceneClass)
        next = firstSceneClass.construct();
    else
        try {
            next = Platform::appliSetting().createTitleScene();
        } catch (const rt::Error&) {
        }
    if (next)
        director.replaceScene(next, afterLoginTransition());
    else
        velvane::Console::warning("すくなくともシーンが1つ以上スタックされている必要があります");
}

velvane::ScenePtr MemberScene::loginDetour(velvane::Director& director, const velvane::ScenePtr& requested) {
    auto member = std::dynamic_pointer_cast<MemberScene>(requested);
    if (!member || AccountService::instance().isLogin()) return requested;
    // Pushed onto the stack directly, since pushScene would lead back into this detour.
    director.stackScenes().push_back(member);
    // Held weakly so that the stored callback does not keep the scene alive.
    std::weak_ptr<MemberScene> weak = member;
    director.setReturnCallback(member, [weak](const velvane::Director::Params& params) {
        if (auto scene = weak.lock()) scene->callback(params);
    });
    return velvane::make<PlatformLoginScene>(member->loginMessage());
}

}  // namespace tovaro
