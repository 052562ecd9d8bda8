/*
 * Puts a balloon background and a text field into one sprite, the field second so that it draws on
 * top. The field gets the balloon's full width, and the padding setters move it without resizing
 * it.
 */
#include "tovaro/display/fukidashi/StandardTextFukidashi.h"

#include <cmath>

#include "tovaro/Platform.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace tovaro {

StandardTextFukidashi::StandardTextFukidashi(const std::string& text, uint32_t fontSize, uint32_t width,
                                             uint32_t height, const std::string& tailDirect, double pos,
                                             bool center) {
    background_ = std::make_shared<FukidashiBackground>(width, height, tailDirect, pos);
    addChild(background_);
    // The field is half as tall again as the balloon: a height of 61 gives 91.5, cut to 91.
    auto builder = velvane::TextFieldBuilder::build(text, width, static_cast<uint32_t>(std::trunc(height * 1.5)));
    builder.touchable(false)
        .fontName(Platform::standardFontName())
        .fontSize(fontSize)
        .color(0x000000)
        .hAlign("left")
        .vAlign("top")
        .pos(0, 0);
    textField_ = builder.toTextField();
    if (center) {
        builder.center();
        setPaddingWidth(0);
    }
    addChild(textField_);
}

void StandardTextFukidashi::setPaddingWidth(uint32_t x) { textField_->setX(x); }

void StandardTextFukidashi::setPaddingHeight(uint32_t y) { textField_->setY(y); }

}  // namespace tovaro
