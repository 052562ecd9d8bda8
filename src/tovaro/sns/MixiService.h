#pragma once
// Posts to mixi through the platform server (the service "mixiGraph"), on behalf of the
// logged-in player. Every call is authorised; the reply's content is not used.
#include <functional>
#include <string>

#include "tovaro/JsonRpcService.h"

namespace tovaro {

class MixiService : public JsonRpcService {
public:
    MixiService() = default;

    // The callback runs when the result arrives; a fault goes to sigFault instead.
    void postMixiVoice(const std::string& message, std::function<void()> callback);
    void postMixiVoiceWithImage(const std::string& message, const std::string& imageUrl, std::function<void()> callback);

protected:
    std::string serviceName() const override { return "mixiGraph"; }

private:
    void onResult(std::function<void()> callback);
};

}  // namespace tovaro
