/*
 * Passes everything but the name to VelvaneButton, then sets the display name, by which a parent
 * container can look the button up.
 */
#include "velvane/display/button/ImageButton.h"

namespace velvane {

ImageButton::ImageButton(std::string name, rt::TexturePtr upState, rt::TexturePtr downState, std::string text,
                         bool noHitArea, double paddingTop, double paddingRight, double paddingBottom, double paddingLeft)
    : VelvaneButton(std::move(upState), std::move(text), std::move(downState), noHitArea, paddingTop, paddingRight,
                    paddingBottom, paddingLeft) {
    setName(std::move(name));
}

}  // namespace velvane
