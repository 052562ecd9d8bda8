/*
 * Turns the three kinds of share into one ShareThread run and hands its responses to the caller. A
 * bitmap is first encoded as a data address, after which it takes the same path as an ordinary
 * image address. The callback usually runs when the thread completes, but an oversized bitmap is
 * answered at once.
 */
#include "tovaro/sns/ShareService.h"

#include <memory>
#include <optional>

#include "runtime/base/Error.h"
#include "runtime/data/Base64.h"
#include "tovaro/sns/ShareThread.h"

namespace tovaro {

namespace {

// The listener is connected before the start so that the completion cannot be missed. An empty
// callback is allowed.
void start(const std::string& message, std::optional<std::string> imageUrl, const std::vector<std::string>& providers,
           ShareService::Callback callback) {
    auto thread = std::make_shared<ShareThread>(providers, message, std::move(imageUrl));
    thread->sigComplete().addOnce([callback = std::move(callback)](const std::vector<ShareResponse>& responses) {
        if (callback) callback(responses);
    });
    thread->start();
}

}  // namespace

ShareService::ShareService() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

void ShareService::share(const std::string& message, const std::vector<std::string>& providers, Callback callback) {
    start(message, std::nullopt, providers, std::move(callback));
}

void ShareService::shareImageUrl(const std::string& message, const std::string& imageUrl,
                                 const std::vector<std::string>& providers, Callback callback) {
    start(message, imageUrl, providers, std::move(callback));
}

void ShareService::shareImage(const std::string& message, const rt::Bitmap& bitmap,
                              const std::vector<std::string>& providers, Callback callback) {
    // The data address is not opened in a browser: it would only show the player the picture.
    const std::vector<uint8_t> png = bitmap.encodePng();
    // Measures the PNG before Base64, which adds a third: the largest allowed, 3145728 bytes,
    // becomes 4194304 characters. Here the callback runs before shareImage returns, so callers
    // must have their state ready.
    if (png.size() > MAX_IMAGE_BYTES) {
        std::vector<ShareResponse> responses;
        for (const std::string& name : providers) {
            ShareResponse response;
            response.providerName = name;
            // result and errorCode keep their defaults, false and 0, so the caller sees a finished
            // post that failed.
            response.complete = true;
            response.errorMessage = IMAGE_TOO_LARGE;
            responses.push_back(std::move(response));
        }
        if (callback) callback(responses);
        return;
    }
    start(message, toDataUrl(png), providers, std::move(callback));
}

std::string ShareService::toDataUrl(const std::vector<uint8_t>& png) {
    return "data:image/png;base64," + rt::Base64::encode(png);
}

}  // namespace tovaro
