#pragma once
// Posts to Facebook through the platform server (the service "facebookGraph"), on behalf of the
// logged-in player. Every call is authorised; the reply's content is not used.
#include <functional>
#include <string>

#include "tovaro/JsonRpcService.h"

namespace tovaro {

class FacebookService : public JsonRpcService {
public:
    FacebookService() = default;

    // The callback runs when the result arrives; a fault goes to sigFault instead.
    void publishMessage(const std::string& message, std::function<void()> callback);
    void publishPhoto(const std::string& message, const std::string& photoUrl, std::function<void()> callback);

protected:
    std::string serviceName() const override { return "facebookGraph"; }

private:
    void onResult(std::function<void()> callback);
};

}  // namespace tovaro
