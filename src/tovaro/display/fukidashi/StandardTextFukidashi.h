#pragma once
// A speech balloon with a text in the platform's standard font, black, top-left aligned or
// centred; paddingWidth and paddingHeight place the text.
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "tovaro/display/fukidashi/FukidashiBackground.h"
#include "velvane/display/VelvaneSprite.h"

namespace tovaro {

class StandardTextFukidashi : public velvane::VelvaneSprite {
public:
    StandardTextFukidashi(const std::string& text, uint32_t fontSize, uint32_t width, uint32_t height,
                          const std::string& tailDirect, double pos, bool center);

    void setPaddingWidth(uint32_t x);
    void setPaddingHeight(uint32_t y);

    const std::shared_ptr<FukidashiBackground>& background() const { return background_; }
    const rt::TextFieldPtr& textField() const { return textField_; }

    const char* className() const override { return "StandardTextFukidashi"; }

private:
    std::shared_ptr<FukidashiBackground> background_;
    rt::TextFieldPtr textField_;
};

}  // namespace tovaro
