#pragma once
// Chooses the resident of a built floor with the reel: the player stops it, the resident at rest
// moves in, an alert tells until when, and the close-up and this scene make way for the building.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"
#include "purrloft/scenes/slot/ResidentSlot.h"

namespace purrloft {

class Floor;
class GameButton;

class ResidentSlotScene : public MyBaseScene {
public:
    explicit ResidentSlotScene(std::shared_ptr<Floor> floor);

    // The stop button's work: no touches until the alert is closed, the reel stops.
    void stop();

    const std::shared_ptr<ResidentSlot>& slot() const { return slot_; }
    const std::shared_ptr<GameButton>& stopButton() const { return stopButton_; }

protected:
    void initDisplay() override;

private:
    void onStopped(int32_t residentId);

    std::shared_ptr<Floor> floor_;
    std::shared_ptr<ResidentSlot> slot_;
    std::shared_ptr<GameButton> stopButton_;
};

}  // namespace purrloft
