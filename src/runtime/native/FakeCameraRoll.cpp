/*
 * Answers permission and picture requests from settings made by the test, queuing each callback
 * instead of calling it.
 */
#include "runtime/native/FakeCameraRoll.h"

namespace rt::native {

void FakeCameraRoll::requestPermission(std::function<void(PermissionStatus)> answer) {
    ++permissionRequests;
    // The status is copied now, so changing permission after the request does not alter an answer
    // already queued.
    queue_.post([answer = std::move(answer), status = permission] {
        if (answer) answer(status);
    });
}

void FakeCameraRoll::addBitmapData(const Bitmap& picture, std::function<void()> onComplete,
                                   std::function<void(const std::string& error)> onError) {
    if (addError) {
        queue_.post([onError = std::move(onError), why = *addError] {
            if (onError) onError(why);
        });
        return;
    }
    added.push_back(picture);
    queue_.post([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace rt::native
