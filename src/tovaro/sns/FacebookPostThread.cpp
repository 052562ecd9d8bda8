/*
 * Supplies the Facebook side of a ServiceThread: the service object and the calls that post a text
 * or a picture through it. Both post methods hand the callback on to the service and do not run it
 * themselves.
 */
#include "tovaro/sns/FacebookPostThread.h"

#include "tovaro/sns/FacebookService.h"

namespace tovaro {

FacebookPostThread::FacebookPostThread(std::string message, std::optional<std::string> imageUrl)
    : ServiceThread("facebook", std::move(message), std::move(imageUrl)) {}

std::shared_ptr<JsonRpcService> FacebookPostThread::createService() { return std::make_shared<FacebookService>(); }

void FacebookPostThread::postMessage(const std::string& message, std::function<void()> callback) {
    // The static cast is unchecked, so it relies on service being the kind that createService
    // makes.
    std::static_pointer_cast<FacebookService>(service)->publishMessage(message, std::move(callback));
}

void FacebookPostThread::postImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback) {
    std::static_pointer_cast<FacebookService>(service)->publishPhoto(message, imageUrl, std::move(callback));
}

}  // namespace tovaro
