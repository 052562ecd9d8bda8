/*
 * Adds only a name to VelvaneButton, so presses, sigTouch and the layout size work as they do
 * there.
 */
#pragma once
// A texture button with a display name.
#include <memory>
#include <string>

#include "velvane/display/button/VelvaneButton.h"

namespace velvane {

class ImageButton : public VelvaneButton {
public:
    ImageButton(std::string name, rt::TexturePtr upState, rt::TexturePtr downState = nullptr, std::string text = "",
                bool noHitArea = false, double paddingTop = 10, double paddingRight = 10, double paddingBottom = 10,
                double paddingLeft = 10);

    // A fixed text: a subclass without its own override reports ImageButton as well.
    const char* className() const override { return "ImageButton"; }
};

using ImageButtonPtr = std::shared_ptr<ImageButton>;

}  // namespace velvane
