#pragma once
// The share sheet on the desktop: the text (and the link, on a line of its own) goes to the
// clipboard and the picture is saved as the camera roll saves it; then it reports complete, or
// failed when either step failed, and closed. Make it after the app and let it go before it.
#include <functional>
#include <string>

#include "runtime/app/DeliveryQueue.h"
#include "runtime/native/PictureFolder.h"
#include "runtime/native/ShareSheet.h"

namespace rt {
class App;
}

namespace rt::native {

class DesktopShareSheet : public ShareSheet {
public:
    // Puts text on the clipboard; false when it could not.
    using ClipboardWriter = std::function<bool(const std::string& text)>;
    // SDL's clipboard: false while the video system is not running (headless) or SDL refuses.
    static ClipboardWriter sdlClipboard();

    DesktopShareSheet(App& app, ClipboardWriter clipboard = sdlClipboard(), PictureFolder folder = PictureFolder());

    bool isSupported() const override { return true; }
    void share(const std::string& text, const Bitmap* picture, const std::string& link = {}) override;

    const PictureFolder& folder() const { return folder_; }
    const std::string& lastSaved() const { return lastSaved_; }

private:
    App& app_;
    ClipboardWriter clipboard_;
    PictureFolder folder_;
    std::string lastSaved_;
    DeliveryQueue queue_;
};

}  // namespace rt::native
