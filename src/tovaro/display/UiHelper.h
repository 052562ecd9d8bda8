#pragma once
// Factories of the platform's shared buttons: the return button and the labelled platform
// button, the one every drawn dialog window takes its buttons from, and the pause button.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Texture.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/button/SpriteButton.h"

namespace velvane {
class SceneClass;
}

namespace tovaro {

class UiHelper {
public:
    using PushHandler = std::function<void(const velvane::SpriteButtonPtr&)>;

    // Construction fails: the class has static members only.
    UiHelper();

    // The button "return" with the picture buttonReturn at (5, 7), without a handler.
    static velvane::ImageButtonPtr createReturnButtonWithoutFunc();
    // The same (or one of the given picture at (0, 0)) whose touch pops the scene with a 0.2 s
    // slide to the right.
    static velvane::ImageButtonPtr createReturnButton(rt::TexturePtr texture = nullptr);
    // The labelled platform button. A width or height of -1 follows the label and the font size;
    // a missing font name means Platform::standardFontName(). A label of one word never wraps.
    static velvane::SpriteButtonPtr createTovaroButton(const std::string& label, uint32_t fontSize, PushHandler onPush,
                                                       const std::optional<std::string>& fontName = std::nullopt,
                                                       const std::optional<std::string>& name = std::nullopt,
                                                       int32_t width = -1, int32_t height = -1);
    // The button "pause" (the picture "button_stop0000" unless one is given) at (x, y): its
    // touch pauses the game behind the pause view, whose title button leads to that scene.
    static velvane::ImageButtonPtr createPauseButton(const velvane::SceneClass& titleSceneClass, double x = 280,
                                                     double y = 0, rt::TexturePtr texture = nullptr);
};

}  // namespace tovaro
