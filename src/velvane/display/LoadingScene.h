#pragma once
// The framework's plain transit scene: shows a picture, and after 0.3 s of frame time on the stage
// builds the next scene and pushes it (or replaces itself when the stack is empty).
#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "velvane/display/Scene.h"

namespace velvane {

class LoadingScene : public Scene {
public:
    // How a scene class is handed over: a function that builds a new scene of it.
    using SceneFactory = std::function<ScenePtr()>;

    LoadingScene(rt::DisplayObjectPtr picture, SceneFactory sceneFactory,
                 std::shared_ptr<SceneTranstion> transition = nullptr);

    bool isStackable() const override { return false; }
    bool isRecordedInHistory() const override { return false; }

    // Its update function once the wait is over.
    void updateNext(double dt);

protected:
    void initDisplay() override;

private:
    rt::DisplayObjectPtr picture_;
    SceneFactory sceneFactory_;
    std::shared_ptr<SceneTranstion> transition_;
};

}  // namespace velvane
