/*
 * Sets up an actor that moves and fades by itself through its update function, so the owner only
 * has to place it.
 */
#include "purrloft/ui/AddGoldText.h"

#include "purrloft/resources/BF_level_font.h"
#include "purrloft/ui/FrameTime.h"
#include "purrloft/util/GoldUtil.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

AddGoldText::AddGoldText(double amount) {
    $(velvane::TextFieldBuilder::build(GoldUtil::createGoldStr(amount) + "G", 200, 48)
          .fontName(BF_level_font::name())
          .fontSize(24)
          .color(0xFFFF00)
          .hAlign("center")
          .touchable(false)
          .toTextField())
        .addTo(this);
    // Half of the 200 wide field, in which the text is centred.
    setPivotX(100);
    setPivotY(8);
    setTouchable(false);
    setLife(LIFE);
    setUpdateFunc([this](double dt) {
        setY(y() - SPEED * dt);
        // 0.2 s at 5 a second takes alpha from 1 to 0.
        if (hasReached(age(), FADE_FROM)) setAlpha(alpha() - FADE_PER_SECOND * dt);
    });
}

}  // namespace purrloft
