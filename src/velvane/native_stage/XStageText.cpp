/*
 * Builds the frame from two nested rectangles, the white one added last so that it covers the
 * black down to a rim.
 */
#include "velvane/native_stage/XStageText.h"

#include "runtime/display/Quad.h"

namespace velvane {

XStageText::XStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height)
    : AbstractXStageText(std::move(text), fontSize, width, height) {
    editable_ = true;
    addChild(std::make_shared<rt::Quad>(width, height, 0x000000));
    // 200 by 40 gives 196 by 36.
    auto inner = std::make_shared<rt::Quad>(width - 2 * BOADER_SIZE, height - 2 * BOADER_SIZE, 0xFFFFFF);
    inner->setX(BOADER_SIZE);
    inner->setY(BOADER_SIZE);
    addChild(inner);
}

}  // namespace velvane
