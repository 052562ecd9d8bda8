#pragma once
// A dialog window 300 points wide that sizes itself to its message and optional picture: header,
// margin, picture, message, margin, the buttons' band and a bottom margin, from the top.
// Subclasses make their buttons and place them in placeButton.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Texture.h"
#include "velvane/display/dialog/Window.h"

namespace velvane {

class AbstractDialogWindow : public Window {
public:
    static constexpr uint32_t DIALOG_WIDTH = 300;
    static constexpr uint32_t TITLE_FONT_SIZE = 20;
    static constexpr uint32_t MESSAGE_FONT_SIZE = 16;
    static constexpr uint32_t MESSAGE_LINE_SPAN = 8;
    static constexpr uint32_t MARGIN_TOP_BUTTON = 14;
    static constexpr uint32_t MARGIN_BOTTOM_BUTTON = 10;
    static constexpr uint32_t MARGIN_IMAGE_BUTTOM = 0;
    static constexpr uint32_t BUTTON_FONT_SIZE = 16;
    static constexpr uint32_t COLOR_MESSAGE = 0;
    static constexpr uint32_t DEFAULT_BUTTON_HEIGHT = 30;

    uint32_t dialogWidth() const { return DIALOG_WIDTH; }
    uint32_t dialogHeight() const { return _dialogHeight; }
    const std::string& message() const { return _message; }
    // Where the message is drawn, inside the window.
    const rt::Rectangle& textRect() const { return _textRect; }
    const rt::TexturePtr& bannerTexture() const { return _bannerTexture; }
    const rt::Point& texturePos() const { return _texturePos; }
    // The message field while it is shown, else null.
    const NativeField& messageText() const { return _messageText; }
    // The height kept for the buttons.
    double BUTTON_HEIGHT() const { return buttonHeight_; }
    // The y of the first row of buttons inside the window.
    double firstButtonY() const { return _dialogHeight - MARGIN_BOTTOM_BUTTON - buttonHeight_; }

    // The window's height for a message and a picture of that height.
    static uint32_t heightFor(const std::string& message, double bannerHeight, double buttonHeight);

    const char* className() const override { return "AbstractDialogWindow"; }

protected:
    AbstractDialogWindow(const std::string& title, const std::string& message, rt::TexturePtr banner = nullptr,
                         uint32_t buttonHeight = DEFAULT_BUTTON_HEIGHT);

    // Places the buttons from the first row's y; subclasses must implement it.
    virtual void placeButton(double firstButtonY);

    void showText() override;
    void hideText() override;
    void showObjects() override;
    void hideObjects() override;

private:
    std::string _message;
    double buttonHeight_;
    uint32_t _dialogHeight;
    rt::Rectangle _textRect;
    rt::TexturePtr _bannerTexture;
    rt::Point _texturePos;
    NativeField _messageText;
};

}  // namespace velvane
