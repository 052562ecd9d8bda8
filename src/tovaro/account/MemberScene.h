#pragma once
// The base of scenes that need a platform login. While nobody is logged in, the Director's
// pushScene and replaceSceneWithoutClearStack put the member scene on the stack and show the
// platform login scene in its place (loginDetour); the login scene's outcome comes back in
// callback(), which pops the member scene again when the login failed.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "velvane/display/SceneClass.h"
#include "velvane/display/Scene.h"

namespace velvane {
class Director;
class SceneTranstion;
}  // namespace velvane

namespace tovaro {

class MemberScene : public velvane::Scene {
public:
    virtual std::string loginMessage() const { return "この機能を使用するためにはトバロにログインする必要があります"; }
    // A new slide to the right of 0.2 s.
    virtual std::shared_ptr<velvane::SceneTranstion> afterLoginTransition() const;
    // The login scene's outcome: the first element when it is a Boolean, else false. A failure
    // pops this scene; with nothing left on the stack it goes on to firstSceneClass instead.
    virtual void callback(const std::vector<std::any>& params);

    // Where a failed login goes when there is no scene to pop back to: this class when set,
    // else the settings record's title scene; with neither the member scene stays.
    velvane::SceneClass firstSceneClass;

    // The Director's detour for a requested scene (installed by the Director).
    static velvane::ScenePtr loginDetour(velvane::Director& director, const velvane::ScenePtr& requested);

protected:
    MemberScene() = default;
};

}  // namespace tovaro
