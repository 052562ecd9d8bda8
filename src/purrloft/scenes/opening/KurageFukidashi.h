#pragma once
// The landlord's speech balloon across the stage's width: a white box over a tail with its
// shadow, holding one line of the story in the body font. It takes no touches.
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class KurageFukidashi : public velvane::VelvaneSprite {
public:
    static constexpr double WIDTH = 320;

    // height: the balloon's whole height, tail included.
    KurageFukidashi(const std::string& text, double height);

    const rt::TextFieldPtr& textField() const { return textField_; }

private:
    rt::TextFieldPtr textField_;
};

using KurageFukidashiPtr = std::shared_ptr<KurageFukidashi>;

}  // namespace purrloft
