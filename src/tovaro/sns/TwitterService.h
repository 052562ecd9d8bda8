#pragma once
// Posts to Twitter through the platform server (the service "twitter"), on behalf of the
// logged-in player. Every call is authorised; the reply's content is not used.
#include <functional>
#include <string>

#include "tovaro/JsonRpcService.h"

namespace tovaro {

class TwitterService : public JsonRpcService {
public:
    TwitterService() = default;

    // The callback runs when the result arrives; a fault goes to sigFault instead.
    void updateStatus(const std::string& status, std::function<void()> callback);
    void updateStatusWithMedia(const std::string& status, const std::string& imageUrl, std::function<void()> callback);

protected:
    std::string serviceName() const override { return "twitter"; }

private:
    void onResult(std::function<void()> callback);
};

}  // namespace tovaro
