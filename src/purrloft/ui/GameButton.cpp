/*
 * Stacks background and label into one sprite that serves as the button's up state, then changes
 * its look from the down and up signals. Presses and releases share one scale tween, held in
 * tween_, so a new one replaces the last instead of running against it.
 */
#include "purrloft/ui/GameButton.h"

#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/App.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

GameButton::GameButton(const std::string& label, int fontSize, double width, double height)
    : velvane::SpriteButton(nullptr) {
    auto face = std::make_shared<rt::Sprite>();
    background_ = std::make_shared<rt::controls::Scale9Image>(MyScale9Texture::buttonBgTexture(), width, height);
    face->addChild(background_);
    label_ = velvane::TextFieldBuilder::build(label, static_cast<uint32_t>(width), static_cast<uint32_t>(height))
                 .fontName(BF_standard_font::name())
                 .fontSize(static_cast<uint32_t>(fontSize))
                 .color(TEXT_COLOR)
                 .center()
                 .vAlign("center")
                 .touchable(false)
                 .toTextField();
    label_->setY(-1);
    face->addChild(label_);
    replaceUpState(face);
    // Set explicitly from the requested size; onDown takes half of these to find the centre.
    setButtonWidth(width);
    setButtonHeight(height);
    sigDown().add([this](const rt::DisplayObjectPtr&) { onDown(); });
    sigUp().add([this](const rt::DisplayObjectPtr&) { onUp(); });
    sigPush().add([](const velvane::SpriteButtonPtr&) {
        velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
    });
}

GameButton::~GameButton() { stopTween(); }

void GameButton::setIsEnable(bool enable) {
    isEnable_ = enable;
    setTouchable(enable);
    background_->setColor(enable ? 0xFFFFFF : DOWN_COLOR);
    label_->setColor(enable ? TEXT_COLOR : 0x000000);
}

void GameButton::setText(const std::string& text) { label_->setText(text); }

void GameButton::onDown() {
    background_->setColor(DOWN_COLOR);
    label_->setColor(0x000000);
    // Done once, at the first press, so that the scaling runs about the centre without a jump. A
    // 100 by 40 button with pivot 0 at (10, 20) and scale 1 gets pivot (50, 20) and position (60,
    // 40), which looks the same. From then on x() and y() give the centre, so code that moves the
    // button later must allow for it.
    if (!pivotCentered_) {
        pivotCentered_ = true;
        const double halfWidth = buttonWidth() / 2;
        const double halfHeight = buttonHeight() / 2;
        setPivotX(pivotX() + halfWidth);
        setPivotY(pivotY() + halfHeight);
        setPosition(x() + halfWidth * scaleX(), y() + halfHeight * scaleY());
    }
    tweenScale(downScale);
}

void GameButton::onUp() {
    background_->setColor(0xFFFFFF);
    label_->setColor(TEXT_COLOR);
    tweenScale(1);
}

// Starts from the scale reached so far, so a quick release turns back smoothly from a
// half-finished press.
void GameButton::tweenScale(double scale) {
    stopTween();
    tween_ = velvane::TweenBuilder::build(PRESS_SECONDS, self()).scaleTo(scale).play();
}

void GameButton::stopTween() {
    // Null when there was no tween or it is already gone, and then nothing is left to remove from
    // the juggler.
    const auto tween = tween_.lock();
    tween_.reset();
    if (!tween) return;
    if (rt::App* app = rt::App::current()) app->juggler().remove(tween.get());
}

}  // namespace purrloft
