#pragma once
// The work screen: the part-time job, one tap at a time.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft {

class GameButton;

class WorkScene : public MyBaseScene {
public:
    WorkScene() = default;

    // One job tap, as a tap on the job button: the pay, a floating text of it near the button,
    // and 0.2 s later the first-work flag.
    void pushButton();

    const std::shared_ptr<GameButton>& jobButton() const { return jobButton_; }

protected:
    void initDisplay() override;

private:
    std::shared_ptr<GameButton> jobButton_;
};

}  // namespace purrloft
