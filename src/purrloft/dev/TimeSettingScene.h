#pragma once
// The developer time screen: shows the trusted clock and moves it forward by fixed steps, so that
// the game clock credits the skipped time at its next frame.
#include <memory>
#include <string>

#include "purrloft/scenes/MyBaseScene.h"

namespace rt {
class TextField;
}

namespace purrloft {

class TimeSettingScene : public MyBaseScene {
public:
    TimeSettingScene() = default;

    // The shown text: "時間  " and the trusted date as month/day hour:minute.
    std::string timeText() const;

protected:
    void initDisplay() override;

private:
    void addMinutes(double minutes);
    std::shared_ptr<rt::TextField> timeField_;
};

}  // namespace purrloft
