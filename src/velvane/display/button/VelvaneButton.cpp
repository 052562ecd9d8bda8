/*
 * Builds on the runtime's button and turns its TRIGGERED event into sigTouch, which carries the
 * button itself. The optional hit area is an ordinary child quad behind inputRect_, which stays
 * null without one.
 */
#include "velvane/display/button/VelvaneButton.h"

#include "runtime/display/Event.h"

namespace velvane {

VelvaneButton::VelvaneButton(rt::TexturePtr upState, std::string text, rt::TexturePtr downState, bool noHitArea,
                             double paddingTop, double paddingRight, double paddingBottom, double paddingLeft)
    : rt::Button(std::move(upState), std::move(text), std::move(downState)),
      _paddingTop(paddingTop),
      _paddingRight(paddingRight),
      _paddingBottom(paddingBottom),
      _paddingLeft(paddingLeft) {
    setScaleWhenDown(1);
    setColorWhenDown(COLOR_WHEN_DOWN);
    // The size is read through this->upState() because the parameter of the same name has already
    // been moved from. With margins of 10, a 100 by 40 image gets a 120 by 60 area starting at
    // (-10, -10).
    if (!noHitArea) {
        // Fully transparent: never drawn, yet it takes touches for the button.
        inputRect_ = std::make_shared<rt::Quad>(this->upState()->width() + _paddingLeft + _paddingRight,
                                                this->upState()->height() + _paddingTop + _paddingBottom);
        inputRect_->setPosition(-_paddingLeft, -_paddingTop);
        inputRect_->setAlpha(0);
        addChild(inputRect_);
    }
    // Goes through the virtual onTriggered, so an override that does not call the base version
    // sends no sigTouch.
    addEventListener(rt::Event::TRIGGERED, [this](rt::Event& event) { onTriggered(event); });
}

void VelvaneButton::onTriggered(rt::Event&) {
    // A handler may drop the last owner of the button.
    const auto keep = selfAs<VelvaneButton>();
    _sigTouch.dispatch(keep);
}

void VelvaneButton::setInputRectAlpha(double alpha) {
    if (inputRect_) inputRect_->setAlpha(alpha);
}

// Asks the texture and not width(), since the hit area is a child and would count towards the
// content's size.
double VelvaneButton::buttonWidth() const { return upState()->width(); }

double VelvaneButton::buttonHeight() const { return upState()->height(); }

void VelvaneButton::replaceTexture(rt::TexturePtr upState, rt::TexturePtr downState) {
    _replaceTexture(std::move(upState), std::move(downState));
}

}  // namespace velvane
