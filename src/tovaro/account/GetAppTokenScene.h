#pragma once
// The scene the custom-URL command "login" opens: it shows the loading indicator, asks the
// account service for the app tokens once it is active, and then replaces itself with the
// settings record's title scene, or, when the record names none, with the game's own choice
// (it stays when there is neither). A fault of the call goes the same way once the fault
// policy's dialog has been closed.
#include <functional>

#include "runtime/signals/Signal.h"
#include "velvane/display/Scene.h"

namespace tovaro {

class GetAppTokenScene : public velvane::Scene {
public:
    GetAppTokenScene();

    // The game's choice of scene for when the settings record names no title scene.
    using SceneMaker = std::function<velvane::ScenePtr()>;
    static void setSceneWithoutTitle(SceneMaker maker);

protected:
    void initDisplay() override {}

private:
    void fetch();
    void finish();

    bool fetching_ = false;
    bool finished_ = false;
    bool iconShown_ = false;
    rt::ScopedConnection faultConnection_;
};

}  // namespace tovaro
