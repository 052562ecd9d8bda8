#pragma once
// The background of one row of the platform's lists: white with a blue border on the left, right
// and bottom, none on top, drawn as one batch.
#include <cstdint>

#include "runtime/display/QuadBatch.h"

namespace velvane {
class SpriteButton;
}

namespace tovaro {

class ComponentBg : public rt::QuadBatch {
public:
    static constexpr uint32_t WIDTH = 320;
    static constexpr uint32_t HEIGHT = 54;
    static constexpr uint32_t BOADER_SIZE = 2;
    static constexpr uint32_t BOADER_COLOR = 0x155CCF;
    static constexpr uint32_t BG_COLOR = 0xFFFFFF;

    ComponentBg();

    // A row button on this background is covered by a 30 % black quad while it is pressed.
    static void darkenWhilePressed(velvane::SpriteButton& row);
    const char* className() const override { return "ComponentBg"; }
};

}  // namespace tovaro
