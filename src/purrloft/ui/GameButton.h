#pragma once
// The game's standard text button: a pastel face of w x h with the label centred in the
// standard font, darkened and shrunk to 0.95 while pressed, with the push sound on push.
#include <string>

#include "velvane/display/button/SpriteButtonDownDark.h"

namespace purrloft {

class GameButton : public velvane::SpriteButtonDownDark {
public:
    // A width or height of -1 fits the label.
    explicit GameButton(const std::string& label, int font_size = 14, int w = -1, int h = -1);

    const std::string& label() const { return label_; }

private:
    std::string label_;
};

}  // namespace purrloft
