#pragma once
// The screenshot-and-share window: the captured game area in the platform window with the
// buttons that save it on the device and hand it to the share sheet. show() runs the whole
// flow (capture, window, close) as a cooperative thread; the window is only made by it.
#include <functional>
#include <memory>
#include <string>

#include "runtime/controls/Button.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class ScreenShotDialog : public velvane::VelvaneSprite {
    struct Key {
        explicit Key() = default;
    };

public:
    // The name the window carries on the top layer while it is open.
    static constexpr const char* NAME = "share_win";
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 400;
    static constexpr double PICTURE_SCALE = 0.7;
    static constexpr const char* SAVE_LABEL = "端末に保存";
    static constexpr const char* SHARE_LABEL = "シェアする";
    static constexpr const char* NO_SHARE_MESSAGE = "この端末はシェアには対応していません";

    // Takes a picture of the game area and opens the window with the share sentence; the
    // callback runs once the window has been closed and everything released.
    static void show(const std::string& shareSentence, std::function<void()> onClosed = nullptr);
    // The window over the picture (the captured game area as a texture).
    static std::shared_ptr<ScreenShotDialog> createInstance(const rt::TexturePtr& picture);

    // Direct construction fails: the window is made by createInstance.
    ScreenShotDialog();
    ScreenShotDialog(Key, const rt::TexturePtr& picture);

    rt::Signal<>& sigPushSaveImageButton() { return sigPushSaveImageButton_; }
    rt::Signal<>& sigPushShare() { return sigPushShare_; }
    const rt::ImagePtr& screenshot() const { return screenshot_; }
    const rt::controls::ButtonPtr& saveButton() const { return saveButton_; }
    const rt::controls::ButtonPtr& shareButton() const { return shareButton_; }

private:
    rt::ImagePtr screenshot_;
    rt::controls::ButtonPtr saveButton_, shareButton_;
    rt::Signal<> sigPushSaveImageButton_, sigPushShare_;
};

}  // namespace purrloft
