#pragma once
// Answers a call made without app tokens (fault 1101): fetches them with the stored auth token,
// then repeats the failed authorised call once; a reply without tokens hands over to a
// RefreshTokenAndRetryThread. A failed fetch reaches the calling service's sigFault.
#include <memory>
#include <string>

#include "runtime/signals/Signal.h"
#include "tovaro/JsonRpcService.h"
#include "tovaro/thread/PlatformThread.h"

namespace tovaro {

class GetAppTokenAndRetryThread : public PlatformThread {
public:
    GetAppTokenAndRetryThread(std::shared_ptr<JsonRpcService> jsonRpcService, std::string method,
                              JsonRpcService::Params params);

protected:
    void run() override;
    void finalize() override;

private:
    void retryConnect();

    std::shared_ptr<JsonRpcService> _jsonRpcService;
    std::string _method;
    JsonRpcService::Params _params;
    rt::Connection faultForward_;
};

}  // namespace tovaro
