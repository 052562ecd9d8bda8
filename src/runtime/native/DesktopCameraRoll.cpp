/*
 * Writes the picture during the call itself and posts only the answer to the delivery queue.
 */
#include "runtime/native/DesktopCameraRoll.h"

#include <exception>

#include "runtime/app/App.h"

namespace rt::native {

DesktopCameraRoll::DesktopCameraRoll(App& app, PictureFolder folder)
    : app_(app), folder_(std::move(folder)), queue_(&app) {}

void DesktopCameraRoll::requestPermission(std::function<void(PermissionStatus)> answer) {
    if (answer) queue_.post([answer = std::move(answer)] { answer(PermissionStatus::Granted); });
}

void DesktopCameraRoll::addBitmapData(const Bitmap& picture, std::function<void()> onComplete,
                                      std::function<void(const std::string& error)> onError) {
    try {
        // Assigned only once save() has returned, so a failed add leaves the previous path
        // standing.
        lastSaved_ = folder_.save(picture, app_.wallMs());
    } catch (const std::exception& e) {
        // The message is copied because the exception is gone when the queued answer runs.
        queue_.post([onError = std::move(onError), why = std::string(e.what())] {
            if (onError) onError(why);
        });
        // Without this return a failed add would also post the completion.
        return;
    }
    queue_.post([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace rt::native
