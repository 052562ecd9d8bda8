/*
 * Sizes the white box and the text from the balloon's whole height and the tail picture's height,
 * so the tail's lower edge lands exactly on that height.
 */
#include "purrloft/scenes/opening/KurageFukidashi.h"

#include "purrloft/resources/TextureUtil_opening.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/Platform.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

KurageFukidashi::KurageFukidashi(const std::string& text, double height) {
    setTouchable(false);
    const auto tail = TextureUtil_opening::TX_baloon_tail();
    auto shadow = std::make_shared<rt::Image>(tail);
    const double tailHeight = shadow->height();
    shadow->setColor(0x000000);
    shadow->setAlpha(0.6);
    shadow->setPosition(0, height - tailHeight + 3);
    addChild(shadow);
    auto tailImage = std::make_shared<rt::Image>(tail);
    tailImage->setPosition(0, height - tailHeight);
    addChild(tailImage);
    // One point taller than the space above the tail, which closes the seam: with height 140 and a
    // tail of 40, the tail starts at 100 and the box ends at 101.
    addChild(std::make_shared<rt::Quad>(WIDTH, height - tailHeight + 1, 0xFFFFFF));
    // The text gets the height less 50, so the height passed in must be more than 50.
    textField_ = velvane::TextFieldBuilder::build(text, 300, static_cast<uint32_t>(height - 50))
                     .fontName(tovaro::Platform::standardFontName())
                     .fontSize(14)
                     .color(0x000000)
                     .pos(10, 12)
                     .toTextField();
    addChild(textField_);
}

}  // namespace purrloft
