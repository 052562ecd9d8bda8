/*
 * Shows a clock line and a grid of buttons that push the game's date forward. A press takes
 * DateSource's current date, hands back a later one as the debug date and rebuilds the line from
 * that same source.
 */
#include "purrloft/dev/TimeSettingScene.h"

#include <string>

#include "purrloft/ui/GameButton.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "velvane/timer/DateSource.h"
#include "velvane/util/DateUtil.h"

namespace purrloft {

namespace {

struct TimeButton {
    const char* label;
    double x, y;
    double minutes;
};

// There is no 7-hour button.
constexpr TimeButton BUTTONS[] = {
    {"+30分", 20, 60, 30},      {"+1時間", 180, 60, 60},    {"+2時間", 20, 110, 120},  {"+3時間", 180, 110, 180},
    {"+4時間", 20, 160, 240},   {"+5時間", 180, 160, 300},  {"+6時間", 20, 210, 360},  {"+8時間", 180, 210, 480},
};

}  // namespace

void TimeSettingScene::initDisplay() {
    addChild(std::make_shared<rt::Quad>(320, 480, 0xFFFFFF));
    timeField_ = std::make_shared<rt::TextField>(320, 40, timeText(), tovaro::Platform::standardFontName(), 14, 0x000000);
    timeField_->setHAlign("center");
    timeField_->setY(30);
    addChild(timeField_);
    for (const TimeButton& b : BUTTONS) {
        auto button = std::make_shared<GameButton>(b.label, 14, 120, 40);
        button->setX(b.x);
        button->setY(b.y);
        const double minutes = b.minutes;
        // The handler holds a raw this, so its connection must not outlive the scene; minutes is
        // copied so that each button keeps its own step.
        addSubscription(button->sigPush().add([this, minutes](const auto&) { addMinutes(minutes); }));
        addChild(button);
    }
}

std::string TimeSettingScene::timeText() const {
    return "時間  " + velvane::DateUtil::toMMDD_HHMM(velvane::DateSource::currentDate());
}

void TimeSettingScene::addMinutes(double minutes) {
    // Dates are in milliseconds: "+30分" adds 30 * 60 * 1000 = 1,800,000.
    velvane::DateSource::setDebugDate(velvane::DateSource::currentDate() + minutes * 60 * 1000);
    // The field is empty until initDisplay has run.
    if (timeField_) timeField_->setText(timeText());
}

}  // namespace purrloft
