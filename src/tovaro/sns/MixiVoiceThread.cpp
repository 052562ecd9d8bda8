/*
 * Plugs the mixi service into the posting sequence of ServiceThread, which creates the service and
 * then calls one of the two post methods.
 */
#include "tovaro/sns/MixiVoiceThread.h"

#include "tovaro/sns/MixiService.h"

namespace tovaro {

MixiVoiceThread::MixiVoiceThread(std::string message, std::optional<std::string> imageUrl)
    : ServiceThread("mixi", std::move(message), std::move(imageUrl)) {}

std::shared_ptr<JsonRpcService> MixiVoiceThread::createService() { return std::make_shared<MixiService>(); }

// The unchecked cast holds because createService makes a MixiService; change both together. It
// also needs run to have set service.
void MixiVoiceThread::postMessage(const std::string& message, std::function<void()> callback) {
    std::static_pointer_cast<MixiService>(service)->postMixiVoice(message, std::move(callback));
}

void MixiVoiceThread::postImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback) {
    std::static_pointer_cast<MixiService>(service)->postMixiVoiceWithImage(message, imageUrl, std::move(callback));
}

}  // namespace tovaro
