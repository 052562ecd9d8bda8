#pragma once
// A camera roll for tests: support, the permission answer and the outcome of adding chosen by
// the test; every picture added is kept. Answers come in the app's Deliver phase (without an
// app, on step()).
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/DeliveryQueue.h"
#include "runtime/data/Bitmap.h"
#include "runtime/native/CameraRoll.h"

namespace rt::native {

class FakeCameraRoll : public CameraRoll {
public:
    explicit FakeCameraRoll(App* app = nullptr) : queue_(app) {}

    bool supportsAddBitmapData() const override { return supported; }
    void requestPermission(std::function<void(PermissionStatus)> answer) override;
    void addBitmapData(const Bitmap& picture, std::function<void()> onComplete,
                       std::function<void(const std::string& error)> onError) override;
    void step() { queue_.deliverNow(); }

    bool supported = true;
    PermissionStatus permission = PermissionStatus::Granted;
    // Set: adding fails with this reason.
    std::optional<std::string> addError;
    int permissionRequests = 0;
    std::vector<Bitmap> added;  // those that were added successfully

private:
    DeliveryQueue queue_;
};

}  // namespace rt::native
