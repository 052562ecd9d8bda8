/*
 * Fetches app tokens and then repeats a JSON-RPC call with updated parameters. run waits on the
 * account service; success leads to retryConnect, the second callback hands the call to a
 * RefreshTokenAndRetryThread, and an account fault is passed on to the service that made the call.
 */
#include "tovaro/thread/GetAppTokenAndRetryThread.h"

#include <utility>

#include "tovaro/account/AccountService.h"
#include "tovaro/thread/RefreshTokenAndRetryThread.h"
#include "velvane/development/Console.h"

namespace tovaro {

GetAppTokenAndRetryThread::GetAppTokenAndRetryThread(std::shared_ptr<JsonRpcService> jsonRpcService,
                                                     std::string method, JsonRpcService::Params params)
    : PlatformThread("GetAppTokenAndRetryThread"),
      _jsonRpcService(std::move(jsonRpcService)),
      _method(std::move(method)),
      _params(std::move(params)) {}

void GetAppTokenAndRetryThread::run() {
    AccountService& account = AccountService::instance();
    std::weak_ptr<rt::threads::Thread> weak = weak_from_this();
    // When the account service itself is being retried its fault already reaches its own
    // listeners, and forwarding would dispatch it to the same signal again.
    if (_jsonRpcService.get() != &account) {
        auto service = _jsonRpcService;
        faultForward_ = account.sigFault().addOnce([weak, service](const std::string& code, const std::string& message) {
            if (auto thread = std::static_pointer_cast<GetAppTokenAndRetryThread>(weak.lock())) thread->abandonWait();
            service->sigFault().dispatch(code, message);
            // Clears the result listeners of the failed call; a one-shot callback left here would
            // run on a later call's result.
            service->sigResult().removeAll();
        });
    }
    auto onTokens = waitCallback([this] { retryConnect(); });
    auto service = _jsonRpcService;
    auto method = _method;
    auto params = _params;
    // The failure callback holds copies of the service, method and parameters, so the handover
    // works even if this thread is already gone.
    account.getAppTokens([onTokens](const std::string&, const std::string&) { onTokens(); },
                         [weak, service, method, params] {
                             if (auto thread = std::static_pointer_cast<GetAppTokenAndRetryThread>(weak.lock())) {
                                 thread->faultForward_.disconnect();
                                 thread->abandonWait();
                             }
                             std::make_shared<RefreshTokenAndRetryThread>(service, method, params)->start();
                         });
}

void GetAppTokenAndRetryThread::retryConnect() {
    // Ends the forwarding first, so that a later account fault is not reported as a fault of this
    // call.
    faultForward_.disconnect();
    velvane::Console::log("** retry connect");
    _params = _jsonRpcService->updateParameters(_method, std::move(_params));
    _jsonRpcService->postRetry(_method, _params);
}

void GetAppTokenAndRetryThread::finalize() { faultForward_.disconnect(); }

}  // namespace tovaro
