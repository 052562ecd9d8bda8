/*
 * Adds the strip first, 8 points down, and then the title in a field of 100 by 32 points, so that
 * the text draws over the picture; neither takes touches.
 */
#include "purrloft/ui/Headline.h"

#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

Headline::Headline(const std::string& title) {
    Z(TextureCommonHelper::TX_headline_bg()).pos(0, 8).untouchable().addTo(this);
    $(velvane::TextFieldBuilder::build(title, 100, 32)
          .fontName(BF_slump::name())
          .fontSize(16)
          .color(0xFFFF00)
          .pos(6, 0)
          .touchable(false)
          .toTextField())
        .addTo(this);
}

}  // namespace purrloft
