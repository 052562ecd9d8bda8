/*
 * Builds a switch from a track, two words and a thumb, and keeps them matching one selected flag.
 * Touches pass through the press tracker, and a completed press picks the new state. A change of
 * state first swaps the track and word and moves the thumb, by a jump or a tween, and then
 * dispatches the event, so listeners see the new state.
 */
#include "runtime/controls/ToggleSwitch.h"

#include <cmath>

#include "runtime/anim/Juggler.h"
#include "runtime/app/App.h"
#include "runtime/controls/Theme.h"

namespace rt::controls {

ToggleSwitch::ToggleSwitch()
    : on_(Theme::current().scale3("toggle_on")), off_(Theme::current().scale3("toggle_off")) {
    const Theme& theme = Theme::current();
    track_ = std::make_shared<Scale3Image>(off_);
    // The track gives the control its size and the parts below are measured from that: on a 76 by
    // 32 track the thumb covers 32 at one end and each word gets the other 44.
    setControlSize(track_->explicitWidth(), track_->explicitHeight());
    const double width = controlWidth(), height = controlHeight();
    track_->setTouchable(false);
    addChild(track_);
    auto word = [&](const char* text) {
        auto field = std::make_shared<TextField>(width - height, height, text, theme.fontName(),
                                                 theme.smallFontSize, 0xFFFFFF, true);
        field->setTouchable(false);
        addChild(field);
        return field;
    };
    onText_ = word("ON");
    offText_ = word("OFF");
    offText_->setColor(theme.disabledTextColor);
    offText_->setX(height);
    thumb_ = std::make_shared<Image>(theme.texture("toggle_thumb"));
    thumb_->setTouchable(false);
    thumb_->setScale(height / std::max(1.0, thumb_->texture()->height()));
    addChild(thumb_);
    refresh(false);
}

ToggleSwitch::~ToggleSwitch() {
    if (slide_ && slide_->juggler()) slide_->juggler()->remove(slide_.get());
}

double ToggleSwitch::thumbX(bool selected) const { return selected ? controlWidth() - controlHeight() : 0; }

void ToggleSwitch::setIsSelected(bool selected, bool animate) {
    if (selected == selected_) return;
    selected_ = selected;
    refresh(animate);
    dispatchEventWith(Event::CHANGE);
}

void ToggleSwitch::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A press held at this moment is dropped, so its release cannot flip the switch after it is
    // enabled again.
    if (!enabled) press_.cancel();
    setAlpha(enabled ? 1 : 0.5);
}

void ToggleSwitch::setTexts(std::string onText, std::string offText) {
    onText_->setText(std::move(onText));
    offText_->setText(std::move(offText));
}

void ToggleSwitch::refresh(bool animate) {
    track_->setTextures(selected_ ? on_ : off_);
    onText_->setVisible(selected_);
    offText_->setVisible(!selected_);
    // The old slide has to leave its juggler first, or two tweens would drive the thumb's x at
    // once.
    if (slide_ && slide_->juggler()) slide_->juggler()->remove(slide_.get());
    slide_.reset();
    const double target = thumbX(selected_);
    App* app = App::current();
    if (!animate || !app || !stage()) {
        thumb_->setX(target);
        return;
    }
    slide_ = std::make_shared<Tween>(thumb_, THUMB_DURATION, "easeOut");
    slide_->animate("x", target);
    app->juggler().add(slide_);
}

void ToggleSwitch::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const TouchPress::Change change = press_.handle(event, *this);
    // DOWN is also reported when a strayed touch comes back, then in phase MOVED. Taking the start
    // from BEGAN alone keeps the swipe measured from the first contact.
    if (change == TouchPress::Change::DOWN && !event.touches().empty() &&
        event.touches().front().phase == TouchPhase::BEGAN) {
        pressX_ = event.touches().front().globalX;
    }
    if (change != TouchPress::Change::TRIGGERED) return;
    const double dx = event.touches().front().globalX - pressX_;
    // With a margin of 10, a dx of 25 selects on and -25 selects off whatever the state was, while
    // a dx of 4 flips it. A swipe to the side already chosen ends in the early return of
    // setIsSelected().
    const bool next = std::abs(dx) > TouchPress::MARGIN ? dx > 0 : !selected_;
    setIsSelected(next, true);
}

}  // namespace rt::controls
