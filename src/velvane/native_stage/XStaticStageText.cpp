#include "velvane/native_stage/XStaticStageText.h"

namespace velvane {

XStaticStageText::XStaticStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height)
    : AbstractXStageText(std::move(text), fontSize, width, height) {
    editable_ = false;
    multiline_ = true;
}

}  // namespace velvane
