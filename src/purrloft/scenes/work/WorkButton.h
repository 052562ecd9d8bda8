#pragma once
// The work screen's pay button: the job name and the pay per tap; after every push it jumps to
// a random place inside the scene view. Its position is its centre.
#include <memory>

#include "runtime/signals/Signal.h"
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class GameButton;

class WorkButton : public velvane::ActorSprite {
public:
    static constexpr int WIDTH = 170;
    static constexpr int HEIGHT = 66;
    // Where the centre may jump to, both ends included.
    static constexpr int MIN_X = WIDTH / 2 + 5;
    static constexpr int MAX_X = 320 - WIDTH / 2 - 5;
    static constexpr int MIN_Y = 64 + HEIGHT / 2;
    static constexpr int MAX_Y = 430 - 40 - 10 - HEIGHT / 2;

    WorkButton();

    // The label from the current job.
    void refresh();
    // The job name, a line break and the pay per tap without the fever factor.
    static std::string labelText();

    const std::shared_ptr<GameButton>& button() const { return button_; }
    // Every push, before the button jumps.
    rt::Signal<>& sigPush() { return sigPush_; }

private:
    void jump();

    std::shared_ptr<GameButton> button_;
    rt::Signal<> sigPush_;
};

}  // namespace purrloft
