#pragma once
// A read-only, wrapping native text with no drawing of its own; its paddings can be set.
#include <memory>

#include "velvane/native_stage/AbstractXStageText.h"

namespace rt {
class DisplayObjectContainer;
}

namespace velvane {

class XStaticStageText : public AbstractXStageText {
public:
    XStaticStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height);

    // A detail page's text: made in the parent at (x, y) in that colour when field is null,
    // else only given the new text.
    static void showText(std::shared_ptr<XStaticStageText>& field, rt::DisplayObjectContainer& parent,
                         const std::string& text, uint32_t fontSize, uint32_t width, uint32_t height, double x,
                         double y, uint32_t color);

    double paddingWidth() const override { return paddingWidth_; }
    double paddingHeight() const override { return paddingHeight_; }
    // Take effect at the next creation.
    void setPaddingWidth(double points) { paddingWidth_ = points; }
    void setPaddingHeight(double points) { paddingHeight_ = points; }

private:
    double paddingWidth_ = 0;
    double paddingHeight_ = 0;
};

}  // namespace velvane
