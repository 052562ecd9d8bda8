/*
 * Plugs the Twitter service into the posting sequence of ServiceThread: the base creates the
 * service through createService, then calls postImage when it has an image address and postMessage
 * otherwise.
 */
#include "tovaro/sns/TwitterUpdateStatusThread.h"

#include "tovaro/sns/TwitterService.h"

namespace tovaro {

TwitterUpdateStatusThread::TwitterUpdateStatusThread(std::string message, std::optional<std::string> imageUrl)
    : ServiceThread("twitter", std::move(message), std::move(imageUrl)) {}

std::shared_ptr<JsonRpcService> TwitterUpdateStatusThread::createService() { return std::make_shared<TwitterService>(); }

// The cast is unchecked and relies on createService returning a TwitterService, so the two must
// change together.
void TwitterUpdateStatusThread::postMessage(const std::string& message, std::function<void()> callback) {
    std::static_pointer_cast<TwitterService>(service)->updateStatus(message, std::move(callback));
}

void TwitterUpdateStatusThread::postImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback) {
    std::static_pointer_cast<TwitterService>(service)->updateStatusWithMedia(message, imageUrl, std::move(callback));
}

}  // namespace tovaro
