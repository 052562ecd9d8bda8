/*
 * Fixes the layout once, in the constructor, from the measured message and the picture's height;
 * the show and hide overrides then put the content up and take it down. The message is a native
 * field placed in stage coordinates, while the picture is a child placed in window coordinates.
 */
#include "velvane/display/dialog/AbstractDialogWindow.h"

#include "runtime/base/Error.h"
#include "runtime/display/Image.h"
#include "runtime/native/NativeOverlays.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/native_stage/StageTextHelper.h"

namespace velvane {

namespace {
double heightOf(const rt::TexturePtr& texture) { return texture ? texture->height() : 0; }
}  // namespace

uint32_t AbstractDialogWindow::heightFor(const std::string& message, double bannerHeight, double buttonHeight) {
    const double text = StageTextHelper::calcHeight(message, DIALOG_WIDTH - 20, MESSAGE_FONT_SIZE);
    // Added up as a double and then cut to whole points, so a sum of 180.6 gives 180.
    return static_cast<uint32_t>(HEADER_HEIGHT + MARGIN_BOTTOM_HEADER + text + MARGIN_TOP_BUTTON + buttonHeight +
                                 MARGIN_BOTTOM_BUTTON + bannerHeight);
}

// Members are initialised in the order they are declared, so _bannerTexture must stay declared
// after _dialogHeight. Moving banner any earlier would leave heightOf a null pointer and the
// height short by the picture.
AbstractDialogWindow::AbstractDialogWindow(const std::string& title, const std::string& message, rt::TexturePtr banner,
                                           uint32_t buttonHeight)
    : Window(DIALOG_WIDTH, heightFor(message, heightOf(banner), buttonHeight), title),
      _message(message),
      buttonHeight_(buttonHeight),
      _dialogHeight(heightFor(message, heightOf(banner), buttonHeight)),
      _bannerTexture(std::move(banner)) {
    const double b = heightOf(_bannerTexture);
    // Must measure with the same width and font size as heightFor, or the text and the window's
    // height would disagree.
    const double t = StageTextHelper::calcHeight(message, DIALOG_WIDTH - 20, MESSAGE_FONT_SIZE);
    // The picture's height b pushes the text down below it; without a picture b is 0. The width is
    // 300 less 10 on each side, 280.
    _textRect = {10, HEADER_HEIGHT + MARGIN_BOTTOM_HEADER - 2 + b, DIALOG_WIDTH - 20.0, t};
    if (_bannerTexture)
        _texturePos = {(DIALOG_WIDTH - _bannerTexture->width()) / 2, double(HEADER_HEIGHT + MARGIN_BOTTOM_HEADER)};
}

// Not pure virtual, so a subclass without its own version still compiles and fails only when this
// is called.
void AbstractDialogWindow::placeButton(double) {
    throw rt::IllegalOperationError("placeButtonは抽象メソッドです");
}

void AbstractDialogWindow::showText() {
    Window::showText();
    // Without native overlays no field is made, which is why hideText checks for null.
    if (!rt::native::NativeOverlays::current()) return;
    const rt::Point origin = stageOrigin();
    _messageText = StageTextHelper::creaate(
        _message, rt::Rectangle{origin.x + _textRect.x, origin.y + _textRect.y, _textRect.width, _textRect.height},
        false, MESSAGE_FONT_SIZE, true, false, COLOR_MESSAGE);
}

void AbstractDialogWindow::hideText() {
    Window::hideText();
    if (_messageText) {
        _messageText->dispose();
        _messageText.reset();
    }
}

void AbstractDialogWindow::showObjects() {
    if (!_bannerTexture) return;
    auto image = std::make_shared<rt::Image>(_bannerTexture);
    image->setName("banner");
    image->setPosition(_texturePos.x, _texturePos.y);
    addChild(image);
}

void AbstractDialogWindow::hideObjects() {
    // No pointer to the picture is kept, so this name must match the one set in showObjects.
    if (auto banner = getChildByName("banner")) removeChild(banner.get());
}

}  // namespace velvane
