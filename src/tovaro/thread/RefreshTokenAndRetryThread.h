#pragma once
// Answers an access token that has run out (fault 1102): refreshes the app tokens, then
// repeats the failed authorised call once through its own service. A failed refresh reaches
// the calling service's sigFault, so its caller settles.
#include <memory>
#include <optional>
#include <string>

#include "runtime/signals/Signal.h"
#include "tovaro/JsonRpcService.h"
#include "tovaro/thread/PlatformThread.h"

namespace tovaro {

class RefreshTokenAndRetryThread : public PlatformThread {
public:
    // carriedToken: the access token the failed call was sent with; when the tokens have been
    // refreshed since, the call is repeated with the new one without another refresh.
    RefreshTokenAndRetryThread(std::shared_ptr<JsonRpcService> jsonRpcService, std::string method,
                               JsonRpcService::Params params, std::optional<std::string> carriedToken = std::nullopt);

protected:
    void run() override;
    void finalize() override;

private:
    void retryConnect();

    std::shared_ptr<JsonRpcService> _jsonRpcService;
    std::string _method;
    JsonRpcService::Params _params;
    std::optional<std::string> carriedToken_;
    rt::Connection faultForward_;
};

}  // namespace tovaro
