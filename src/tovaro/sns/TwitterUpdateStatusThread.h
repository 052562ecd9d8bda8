#pragma once
// Posts the message, or the message with an image address, to Twitter.
#include "tovaro/sns/ServiceThread.h"

namespace tovaro {

class TwitterUpdateStatusThread : public ServiceThread {
public:
    TwitterUpdateStatusThread(std::string message, std::optional<std::string> imageUrl = std::nullopt);

protected:
    void postMessage(const std::string& message, std::function<void()> callback) override;
    void postImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback) override;
    std::shared_ptr<JsonRpcService> createService() override;
};

}  // namespace tovaro
