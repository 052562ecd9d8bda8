/*
 * Turns each post into an authorised JSON-RPC call, after hooking the caller's callback to the
 * service's next result.
 */
#include "tovaro/sns/FacebookService.h"

namespace tovaro {

// The listener is one-shot, so a later call's result does not run this callback again; an empty
// callback is skipped.
void FacebookService::onResult(std::function<void()> callback) {
    sigResult().addOnce([callback = std::move(callback)](const std::shared_ptr<rt::ObjectProxy>&) {
        if (callback) callback();
    });
}

void FacebookService::publishMessage(const std::string& message, std::function<void()> callback) {
    onResult(std::move(callback));
    postWithAuth("publishMessage", message);
}

void FacebookService::publishPhoto(const std::string& message, const std::string& photoUrl, std::function<void()> callback) {
    onResult(std::move(callback));
    postWithAuth("publishPhoto", message, photoUrl);
}

}  // namespace tovaro
