/*
 * Runs the blink as a ring of four update functions, each replacing itself with the next when its
 * wait or fade is done.
 */
#include "purrloft/ui/NextTapText.h"

#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/ui/FrameTime.h"
#include "velvane/display/helper/Layouter.h"

namespace purrloft {

NextTapText::NextTapText() {
    Z(TextureCommonHelper::TX_text_tap_next()).pos(0, 0).addTo(this);
    init();
}

// Works from any phase: it clears the opacity and goes back to the first wait.
void NextTapText::init() {
    setAlpha(0);
    setUpdateFunc([this](double dt) { waitHidden(dt); });
}

void NextTapText::waitHidden(double) {
    if (hasReached(updateTime(), HIDDEN_SECONDS)) setUpdateFunc([this](double dt) { fadeIn(dt); });
}

// At 3 a second, going from 0 to 1 takes a third of a second.
void NextTapText::fadeIn(double dt) {
    setAlpha(alpha() + FADE_PER_SECOND * dt);
    if (alpha() >= 1) setUpdateFunc([this](double t) { waitShown(t); });
}

void NextTapText::waitShown(double) {
    if (hasReached(updateTime(), SHOWN_SECONDS)) setUpdateFunc([this](double dt) { fadeOut(dt); });
}

void NextTapText::fadeOut(double dt) {
    setAlpha(alpha() - FADE_PER_SECOND * dt);
    if (alpha() <= 0) setUpdateFunc([this](double t) { waitHidden(t); });
}

}  // namespace purrloft
