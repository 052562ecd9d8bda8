/*
 * Sends voice posts as authorised JSON-RPC calls, hooking the caller's callback to the next result
 * before each call goes out.
 */
#include "tovaro/sns/MixiService.h"

namespace tovaro {

void MixiService::onResult(std::function<void()> callback) {
    sigResult().addOnce([callback = std::move(callback)](const std::shared_ptr<rt::ObjectProxy>&) {
        if (callback) callback();
    });
}

void MixiService::postMixiVoice(const std::string& message, std::function<void()> callback) {
    onResult(std::move(callback));
    postWithAuth("postMixiVoice", message);
}

// Uses the same remote method as the text-only post; the image address as an extra argument marks
// the difference.
void MixiService::postMixiVoiceWithImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback) {
    onResult(std::move(callback));
    postWithAuth("postMixiVoice", message, imageUrl);
}

}  // namespace tovaro
