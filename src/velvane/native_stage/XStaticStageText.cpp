/*
 * Sets up a read-only, multi-line native text and offers showText, which creates or updates it
 * through the caller's pointer.
 */
#include "velvane/native_stage/XStaticStageText.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace velvane {

XStaticStageText::XStaticStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height)
    : AbstractXStageText(std::move(text), fontSize, width, height) {
    editable_ = false;
    multiline_ = true;
}

void XStaticStageText::showText(std::shared_ptr<XStaticStageText>& field, rt::DisplayObjectContainer& parent,
                                const std::string& text, uint32_t fontSize, uint32_t width, uint32_t height, double x,
                                double y, uint32_t color) {
    if (field) {
        // Size, position and colour arguments have no effect on this path.
        field->setText(text);
        return;
    }
    field = std::make_shared<XStaticStageText>(text, fontSize, width, height);
    // Colour and place are set before the field joins the parent.
    field->setColor(color);
    field->setPosition(x, y);
    parent.addChild(field);
}

}  // namespace velvane
