/*
 * Builds the whole chip in the constructor: a stretched field picture first, then the same text
 * four times, three dark copies and a white one on top. Children are drawn in the order they are
 * added, so this sequence matters. Heights and offsets follow from the font size.
 */
#include "purrloft/ui/PropertyLabel.h"

#include <cmath>

#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "runtime/controls/Scale9Image.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/util/ColorUtil.h"

namespace purrloft {

uint32_t PropertyLabel::darkShade(uint32_t color) {
    // Cutting, not rounding: 0xFF8000 has the components 255, 128 and 0, which become 76, 38 and
    // 0.
    auto dark = [](uint32_t component) { return static_cast<uint32_t>(std::trunc(component * 0.3)); };
    return velvane::ColorUtil::toRgb(dark(velvane::ColorUtil::getR(color)), dark(velvane::ColorUtil::getG(color)),
                                     dark(velvane::ColorUtil::getB(color)));
}

PropertyLabel::PropertyLabel(const std::string& text, uint32_t color, double width, int fontSize) {
    auto field = std::make_shared<rt::controls::Scale9Image>(MyScale9Texture::fieldBgTexture(), width, fontSize * 1.6);
    field->setColor(color);
    addChild(field);
    // For font size 14 the field is 22.4 high, each text box is 28 high and s is 2, cut from 2.8.
    const int s = static_cast<int>(std::trunc(fontSize * 0.2));
    auto line = [&](uint32_t c, double x, double y) {
        addChild(velvane::TextFieldBuilder::build(text, static_cast<uint32_t>(width), static_cast<uint32_t>(2 * fontSize))
                     .fontName(BF_standard_font::name())
                     .fontSize(static_cast<uint32_t>(fontSize))
                     .color(c)
                     .center()
                     .pos(x, y)
                     .touchable(false)
                     .toTextField());
    };
    const uint32_t shade = darkShade(color);
    line(shade, 0, s + 1);
    line(shade, 1, s);
    line(shade, 1, s + 1);
    line(0xFFFFFF, 0, s);
}

}  // namespace purrloft
