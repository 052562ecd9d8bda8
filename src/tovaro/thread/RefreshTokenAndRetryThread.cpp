/*
 * Repeats a failed call once newer tokens are in place, refreshing them first unless that has
 * already happened. run either goes straight to retryConnect or parks the thread through
 * waitCallback, whose callback lets it go on to retryConnect in a later step. While it is parked,
 * a one-shot listener on the account service's sigFault can end the wait and pass the fault to the
 * calling service.
 */
#include "tovaro/thread/RefreshTokenAndRetryThread.h"

#include <utility>

#include "tovaro/account/AccountService.h"
#include "velvane/development/Console.h"

namespace tovaro {

RefreshTokenAndRetryThread::RefreshTokenAndRetryThread(std::shared_ptr<JsonRpcService> jsonRpcService,
                                                       std::string method, JsonRpcService::Params params,
                                                       std::optional<std::string> carriedToken)
    : PlatformThread("RefreshTokenAndRetryThread"),
      _jsonRpcService(std::move(jsonRpcService)),
      _method(std::move(method)),
      _params(std::move(params)),
      carriedToken_(std::move(carriedToken)) {}

void RefreshTokenAndRetryThread::run() {
    AccountService& account = AccountService::instance();
    const auto& current = account.accessToken();
    // If the call carried "A" and the account now holds "B", no refresh is needed. Without a
    // carried token, or while a refresh is running, the thread takes the waiting path instead.
    if (carriedToken_ && current && *current != *carriedToken_ && !account.isRefreshingAppToken()) {
        retryConnect();
        return;
    }
    // The account service's own faults already reach its listeners.
    if (_jsonRpcService.get() != &account) {
        std::weak_ptr<rt::threads::Thread> weak = weak_from_this();
        auto service = _jsonRpcService;
        // The thread is held weakly, since the listener may outlive it; the service is held
        // strongly, so it can still report the fault.
        faultForward_ = account.sigFault().addOnce([weak, service](const std::string& code, const std::string& message) {
            if (auto thread = std::static_pointer_cast<RefreshTokenAndRetryThread>(weak.lock())) thread->abandonWait();
            service->sigFault().dispatch(code, message);
            service->sigResult().removeAll();
        });
    }
    account.refreshAppToken(waitCallback([this] { retryConnect(); }));
}

void RefreshTokenAndRetryThread::retryConnect() {
    // Disconnected before the retry, so that a later fault of the account service is not passed on
    // as this call's.
    faultForward_.disconnect();
    velvane::Console::log("** retry connect");
    _params = _jsonRpcService->updateParameters(_method, std::move(_params));
    _jsonRpcService->postRetry(_method, _params);
}

void RefreshTokenAndRetryThread::finalize() { faultForward_.disconnect(); }

}  // namespace tovaro
