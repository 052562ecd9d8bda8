#pragma once
// The debt screen: the landlord says how much of the debt is left, and a panel repays fifths of
// the gold in hand. The payment that clears the debt leads to the ending; after the ending the
// screen offers the ending again and, in the first game, the second-game page.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/debt/Fukidashi.h"
#include "purrloft/scenes/debt/UiContainer.h"
#include "velvane/display/button/ImageButton.h"

namespace purrloft {

class GameButton;

class DebtScene : public MyBaseScene {
public:
    static constexpr double UI_CONTAINER_X = 20;
    static constexpr double UI_CONTAINER_Y = 260;
    // A repayment below this brings the landlord's hint about small repayments.
    static constexpr double HINT_LIMIT = 10000000;

    // Loads the debt atlas and, unless a fever runs, starts the jellyfish music.
    DebtScene();

    void disposeScene() override;

    // Replaces the running scene by the ending, through a white loading scene that saves and
    // hides the bars.
    static void showEnding();
    // The sentence the camera button shares with the screenshot.
    static std::string shareText();

    const std::shared_ptr<Fukidashi>& fukidashi() const { return fukidashi_; }
    const velvane::ImageButtonPtr& cameraButton() const { return cameraButton_; }
    // Only before the ending.
    const std::shared_ptr<UiContainer>& uiContainer() const { return uiContainer_; }
    // Only after the ending.
    const std::shared_ptr<GameButton>& endingButton() const { return endingButton_; }
    const std::shared_ptr<GameButton>& secondGameButton() const { return secondGameButton_; }

protected:
    void initDisplay() override;

private:
    void onPayment(double amount);
    void openSecondGamePage();

    std::shared_ptr<Fukidashi> fukidashi_;
    velvane::ImageButtonPtr cameraButton_;
    std::shared_ptr<UiContainer> uiContainer_;
    std::shared_ptr<GameButton> endingButton_;
    std::shared_ptr<GameButton> secondGameButton_;
    bool lockingTabs_ = false;
    bool disposed_ = false;
};

}  // namespace purrloft
