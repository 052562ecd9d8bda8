#pragma once
// An editable single-line native field inside a drawn frame (black, 2 points, white inside).
#include "velvane/native_stage/AbstractXStageText.h"

namespace velvane {

class XStageText : public AbstractXStageText {
public:
    static constexpr double BOADER_SIZE = 2;

    XStageText(std::string text, uint32_t fontSize, uint32_t width, uint32_t height);

    double paddingWidth() const override { return 6; }
    double paddingHeight() const override { return 6; }
};

}  // namespace velvane
