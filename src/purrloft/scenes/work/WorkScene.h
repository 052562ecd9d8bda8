#pragma once
// The work screen: the part-time job. The pay button earns the job's salary per tap (ten times
// in a fever) and jumps away; the level button buys the next job level with gold.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"
#include "runtime/display/TextField.h"

namespace rt {
class Quad;
}

namespace purrloft {

class WorkButton;

class WorkScene : public MyBaseScene {
public:
    // Loads the work atlas, which stays until the scene is disposed.
    WorkScene();

    // One work tap, as a push of the pay button does it (the developer keys call it too).
    void pushButton();
    // The level-up button's flow.
    void onPushLevelUp();
    void disposeScene() override;

    // The first game stops at level 70, the second at the track's last level.
    static int32_t levelCap();

    const std::shared_ptr<WorkButton>& button() const { return button_; }
    const rt::TextFieldPtr& tfWorkLevel() const { return tfWorkLevel_; }
    const std::shared_ptr<rt::DisplayObject>& levelButton() const { return levelButton_; }
    const std::shared_ptr<rt::DisplayObject>& feverEffect() const { return feverEffect_; }
    const std::shared_ptr<rt::Quad>& darkQuad() const { return darkQuad_; }

protected:
    void initDisplay() override;

private:
    void levelUp();
    void removeFever();

    rt::TextFieldPtr tfWorkLevel_;
    std::shared_ptr<WorkButton> button_;
    std::shared_ptr<rt::DisplayObject> levelButton_;
    std::shared_ptr<rt::DisplayObject> feverEffect_;
    std::shared_ptr<rt::Quad> darkQuad_;
};

}  // namespace purrloft
