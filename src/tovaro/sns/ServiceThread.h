#pragma once
// The base of the per-network posting threads: it makes its network's service with the error
// dialogs off, posts the message (with the image address when there is one) and waits for the
// answer; a fault only fills its response, so the other networks' posts go on.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/signals/Signal.h"
#include "tovaro/sns/ShareResponse.h"
#include "tovaro/thread/PlatformThread.h"

namespace tovaro {

class JsonRpcService;

class ServiceThread : public PlatformThread {
public:
    ServiceThread(std::string providerName, std::string message, std::optional<std::string> imageUrl);

    const ShareResponse& response() const { return response_; }

protected:
    void run() override;
    void finalize() override;

    // Each network supplies these three; the base throws IllegalOperationError.
    virtual void postMessage(const std::string& message, std::function<void()> callback);
    virtual void postImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback);
    virtual std::shared_ptr<JsonRpcService> createService();

    // The service createService made, while the thread runs.
    std::shared_ptr<JsonRpcService> service;

private:
    std::string message_;
    std::optional<std::string> imageUrl_;
    ShareResponse response_;
    rt::Connection faultConnection_;
};

}  // namespace tovaro
