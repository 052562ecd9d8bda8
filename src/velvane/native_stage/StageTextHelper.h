#pragma once
// Native text fields made from stage rectangles, and the height a text needs in one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/base/Geom.h"

namespace rt::native {
class NativeTextField;
}

namespace velvane {

class StageTextHelper {
public:
    StageTextHelper() = delete;

    // A new field on the native stage covering the stage rectangle, font size in stage points.
    // The caller owns it and disposes it. Throws IllegalOperationError when the app has no
    // native overlays. While it lives, the field follows the stage: each time the viewport is
    // fitted again (a resized window) its pixel rectangle and font size are computed anew.
    static std::shared_ptr<rt::native::NativeTextField> creaate(const std::string& text, const rt::Rectangle& rect,
                                                               bool editable, uint32_t fontSize, bool multiline,
                                                               bool bold, uint32_t color = 0,
                                                               const std::optional<std::string>& align = std::nullopt,
                                                               bool visible = true);

    // A new font size in stage points for a field made here (kept for the next fitting).
    static void setFontSize(rt::native::NativeTextField& field, uint32_t points);
    // Places every live field made here for the current viewport (the framework calls it).
    static void followViewPort();

    // Points of height the text needs at that width and font size: lines of full-width
    // characters, 1.7 times the font size each, cut to a whole number.
    static int calcHeight(const std::string& text, double width, double fontSize);
};

}  // namespace velvane
