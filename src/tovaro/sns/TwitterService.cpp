/*
 * Sends status updates as authorised JSON-RPC calls, hooking the caller's callback to the next
 * result before each call goes out.
 */
#include "tovaro/sns/TwitterService.h"

namespace tovaro {

void TwitterService::onResult(std::function<void()> callback) {
    sigResult().addOnce([callback = std::move(callback)](const std::shared_ptr<rt::ObjectProxy>&) {
        if (callback) callback();
    });
}

void TwitterService::updateStatus(const std::string& status, std::function<void()> callback) {
    onResult(std::move(callback));
    postWithAuth("updateStatus", status);
}

// Media has a remote method of its own here, and the image travels as an address string after the
// status.
void TwitterService::updateStatusWithMedia(const std::string& status, const std::string& imageUrl, std::function<void()> callback) {
    onResult(std::move(callback));
    postWithAuth("updateStatusWithMedia", status, imageUrl);
}

}  // namespace tovaro
