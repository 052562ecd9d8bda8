#pragma once
// The device's picture library: whether a picture can be added, the permission to add one, and
// adding it. Answers come on a later frame, never inside the call; an add ends in exactly one
// of its two answers. The implementation made last that still exists is current().
#include <functional>
#include <string>

#include "runtime/native/CurrentInstance.h"

namespace rt {
class Bitmap;
}

namespace rt::native {

enum class PermissionStatus { Granted, Denied, NotDetermined };

class CameraRoll : public CurrentInstance<CameraRoll> {
public:
    virtual ~CameraRoll() = default;
    CameraRoll(const CameraRoll&) = delete;
    CameraRoll& operator=(const CameraRoll&) = delete;


    virtual bool supportsAddBitmapData() const = 0;
    virtual void requestPermission(std::function<void(PermissionStatus)> answer) = 0;
    // Adds a copy of the picture; onError receives the reason.
    virtual void addBitmapData(const Bitmap& picture, std::function<void()> onComplete,
                               std::function<void(const std::string& error)> onError) = 0;

protected:
    CameraRoll() = default;
};

}  // namespace rt::native
