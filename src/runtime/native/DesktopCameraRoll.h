#pragma once
// The camera roll on the desktop: a picture is added as a PNG in the game's picture folder
// (PictureFolder); the desktop asks no permission, so it is always granted. A picture that
// cannot be written (an unwritable folder, a full disk) ends in the error answer, never in the
// completion. Make it after the app and let it go before the app.
#include <string>

#include "runtime/app/DeliveryQueue.h"
#include "runtime/native/CameraRoll.h"
#include "runtime/native/PictureFolder.h"

namespace rt {
class App;
}

namespace rt::native {

class DesktopCameraRoll : public CameraRoll {
public:
    explicit DesktopCameraRoll(App& app, PictureFolder folder = PictureFolder());

    bool supportsAddBitmapData() const override { return true; }
    void requestPermission(std::function<void(PermissionStatus)> answer) override;
    void addBitmapData(const Bitmap& picture, std::function<void()> onComplete,
                       std::function<void(const std::string& error)> onError) override;

    const PictureFolder& folder() const { return folder_; }
    // The file the last completed add wrote, or empty.
    const std::string& lastSaved() const { return lastSaved_; }

private:
    App& app_;
    PictureFolder folder_;
    std::string lastSaved_;
    DeliveryQueue queue_;
};

}  // namespace rt::native
