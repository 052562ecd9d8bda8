/*
 * Adds the text and sets one update function that moves and fades it by elapsed time, not by frame
 * count.
 */
#include "purrloft/ui/LevelupText.h"

#include "purrloft/resources/BF_slump.h"
#include "purrloft/ui/FrameTime.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

LevelupText::LevelupText() {
    $(velvane::TextFieldBuilder::build("レベルアップ", 200, 48)
          .fontName(BF_slump::name())
          .fontSize(24)
          .color(0xFFFF00)
          .touchable(false)
          .toTextField())
        .addTo(this);
    setTouchable(false);
    setLife(LIFE);
    setUpdateFunc([this](double dt) {
        setY(y() - SPEED * dt);
        if (!hasReached(age(), FADE_FROM)) return;
        // At 5 a second, a frame of 1/60 s takes off about 0.083, so twelve frames bring it from 1
        // to 0.
        setAlpha(alpha() - FADE_PER_SECOND * dt);
        if (alpha() <= 0) removeFromParent();
    });
}

}  // namespace purrloft
