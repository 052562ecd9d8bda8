/*
 * Turns each call into one JSON-RPC POST and sorts the response into a result signal or a fault.
 * The post functions fill a Call and give it to send(); the response arrives in onResponse(), and
 * each failure found there goes through handleFault(), which repeats the call, shows a dialog or
 * dispatches the fault. The Call travels by value with its callback, so overlapping calls on one
 * service keep their own token and retry flag, while they share the two signals and their
 * listeners.
 */
#include "tovaro/JsonRpcService.h"

#include <cmath>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/Json.h"
#include "runtime/net/Http.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/path/PlatformApiUrl.h"
#include "tovaro/thread/GetAppTokenAndRetryThread.h"
#include "tovaro/thread/RefreshTokenAndRetryThread.h"
#include "velvane/development/Console.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace tovaro {

namespace {

const char* const CONTENT_TYPE = "application/json-rpc";
const char* const ERROR_TITLE = "エラー";
const char* const INVALID_LOGIN_TEXT =
    "ログイン状態が不正な状態になっています。お手数ですが再度、ログインをし直してください";
const char* const COMMUNICATION_FAILURE_TEXT = "サーバーとの通信に失敗しました";
const char* const REQUEST_ERROR_CODE = "Server.Error.Request";
const char* const REQUEST_ERROR_MESSAGE = "HTTP request error";
const char* const TIMEOUT_CODE = "Client.Error.RequestTimeout";
const char* const TIMEOUT_MESSAGE = "Request timed out";
const char* const FAULT_CODE = "fault";
const char* const ILLEGAL_RESULT = "illegal result.";

// Codes are compared as text, which is why onResponse() converts the reply's code to a string
// first.
bool isTokenFault(const std::string& code) { return code == "1101" || code == "1102"; }
bool isInvalidLogin(const std::string& code) { return code == "1100" || code == "1103" || code == "401"; }

// Prefers the running app's clock, so request ids follow the app's time source; the system clock
// serves when no app runs.
double wallClockMs() {
    if (const rt::App* app = rt::App::current()) return app->wallMs();
    return rt::SystemTimeSource().wallMs();
}

}  // namespace

JsonRpcService::JsonRpcService() : _urlBase(PlatformApiUrl::DOMAIN() + "_jsonrpc/") {}

JsonRpcService::~JsonRpcService() = default;

std::string JsonRpcService::serviceName() const {
    throw rt::IllegalOperationError("get serviceName()をサブクラスでオーバーライドする必要があります");
}

JsonRpcService::Params JsonRpcService::updateParameters(const std::string&, Params params) { return params; }

std::string JsonRpcService::requestBody(const std::string& method, const Params& params, double idMs) {
    // Method "get" with params 1 and "a" at 1700.9 gives
    // {"method":"get","params":[1,"a"],"id":1700}. The method goes through stringify too, so
    // quotes in it are escaped.
    return "{\"method\":" + rt::Json::stringify(rt::Value(method)) +
           ",\"params\":" + rt::Json::stringify(rt::Value::array(params)) +
           ",\"id\":" + rt::numberToString(std::floor(idMs)) + "}";
}

void JsonRpcService::postParamsAsArray(const std::string& method, Params params) {
    Call call{method, std::move(params), false, false, std::nullopt};
    send(call);
}

void JsonRpcService::postWithAuthParamsAsArray(const std::string& method, Params params) {
    // The parameters are copied here because they are moved into _lastParams below. If send()
    // throws, the previous record stays.
    Call call{method, params, true, false, std::nullopt};
    send(call);
    _lastMethod = method;
    _lastParams = std::move(params);
}

void JsonRpcService::postRetry(const std::string& method, Params params) {
    // The second true marks the call as a repeat, which stops handleFault() from starting another
    // one.
    Call call{method, params, true, true, std::nullopt};
    send(call);
    _lastMethod = method;
    _lastParams = std::move(params);
}

std::shared_ptr<JsonRpcService> JsonRpcService::self() {
    auto owner = weak_from_this().lock();
    if (!owner) throw rt::IllegalOperationError("A JsonRpcService must be owned by a std::shared_ptr");
    return owner;
}

// Takes the call by reference to write the token into it before the callbacks copy it.
void JsonRpcService::send(Call& call) {
    auto owner = self();
    const std::string url = _urlBase + serviceName();
    rt::net::Request request;
    request.method = "POST";
    request.url = url;
    request.header("Content-Type", CONTENT_TYPE);
    if (call.authorised) {
        // Keeps the token actually sent, so that a refresh can be told which one was refused even
        // if the stored token has changed by then.
        call.token = AccountService::instance().accessToken();
        request.header("Authorization", "OAuth " + call.token.value_or(""));
    }
    request.body = requestBody(call.method, call.params, wallClockMs());
    // Seconds to milliseconds: 20 becomes 20000. The cast comes first, so the product is computed
    // as a double.
    request.timeoutMs = static_cast<double>(_requestTimeOut) * 1000.0;
    // The call carries tokens and passwords: a redirect is a fault, never followed elsewhere.
    request.followRedirects = false;
    // Never the parameters or the header: they carry tokens and passwords.
    velvane::Console::log(url + " method=" + call.method);

    rt::net::Http* http = rt::net::Http::current();
    if (!http) {
        // Offline without an HTTP client: the same failure a refused connection gives, later.
        rt::net::Response failed;
        failed.kind = rt::net::ResultKind::Failed;
        failed.message = "no HTTP client";
        if (rt::App* app = rt::App::current()) {
            // The zero delay lets the caller finish first, so listeners added just after the post
            // still hear the fault.
            app->timers().setTimeout([owner, call, failed] { owner->onResponse(call, failed); }, 0);
            return;
        }
        // Without an app there is no timer, so the fault is handled before send() returns.
        onResponse(call, failed);
        return;
    }
    http->request(request, [owner, call](const rt::net::Response& response) { owner->onResponse(call, response); });
}

void JsonRpcService::onResponse(const Call& call, const rt::net::Response& response) {
    // Tested ahead of the general failure so that a time-out keeps its own code.
    if (response.kind == rt::net::ResultKind::TimedOut) {
        handleFault(call, TIMEOUT_CODE, TIMEOUT_MESSAGE);
        return;
    }
    if (!response.succeeded()) {
        handleFault(call, REQUEST_ERROR_CODE, REQUEST_ERROR_MESSAGE);
        return;
    }
    rt::Value reply;
    try {
        reply = rt::Json::parse(response.body);
    } catch (const std::exception& e) {
        handleFault(call, FAULT_CODE, e.what());
        return;
    }
    const bool isObject = reply.isObject();
    // Only the presence of the members is tested, not their values:
    // {"result":null,"error":null,"id":1} passes and dispatches a null proxy, while {"result":1}
    // is a fault for want of an id.
    if (!isObject || (!reply.asObject().has("result") && !reply.asObject().has("error")) ||
        !reply.asObject().has("id")) {
        handleFault(call, FAULT_CODE, ILLEGAL_RESULT);
        return;
    }
    const rt::Value error = reply.get("error");
    // A non-null error wins over any result in the same reply; a null one counts as success.
    if (!error.isNullish()) {
        handleFault(call, error.get("code").toString(), error.get("message").toString());
        return;
    }
    const rt::Value result = reply.get("result");
    std::shared_ptr<rt::ObjectProxy> proxy;
    if (!result.isNullish()) proxy = std::make_shared<rt::ObjectProxy>(result);
    _sigResult.dispatch(proxy);
}

void JsonRpcService::reportFault(const std::string& code, const std::string& message) {
    // The empty Call is unauthorised, so a token fault reported this way is never repeated and
    // ends as an invalid login.
    handleFault(Call{}, code, message);
}

void JsonRpcService::handleFault(const Call& call, const std::string& code, const std::string& message) {
    velvane::Console::log(code + " " + message);
    AccountService& account = AccountService::instance();
    // Removing the provider does not finish the fault: code 1006 still goes on to the dialog or
    // the listeners below.
    if (code == "1006") account.removeAuthroizedProvider("mixi");
    if (code == "1007") account.removeAuthroizedProvider("twitter");
    if (code == "1008") account.removeAuthroizedProvider("facebook");

    // A token fault is answered by one repeat of that authorised call; on an unauthorised call
    // or on the repeat itself the tokens cannot be mended, so it counts as an invalid login.
    if (isTokenFault(code) && call.authorised && !call.retried) {
        auto owner = self();
        if (code == "1102") {
            // The threads get this call's own method and parameters, not _lastMethod and
            // _lastParams, which a later call may have replaced. Nothing is dispatched on this
            // path, so the listeners stay connected for the repeat.
            auto thread = std::make_shared<RefreshTokenAndRetryThread>(owner, call.method, call.params, call.token);
            thread->start();
        } else {
            auto thread = std::make_shared<GetAppTokenAndRetryThread>(owner, call.method, call.params);
            thread->start();
        }
        return;
    }
    // Comes before the _displayDialogAtError test, so the player is told of an invalid login even
    // when dialogs are switched off.
    if (isTokenFault(code) || isInvalidLogin(code)) {
        account.deleteAuthToken();
        account.deleteAppToken();
        showDialogThenDispatch(INVALID_LOGIN_TEXT, code, message);
        return;
    }
    if (_displayDialogAtError) {
        const bool transport =
            message == REQUEST_ERROR_MESSAGE || code == REQUEST_ERROR_CODE || code == TIMEOUT_CODE;
        showDialogThenDispatch(transport ? COMMUNICATION_FAILURE_TEXT : code + " " + message, code, message);
        return;
    }
    dispatchFault(code, message);
}

void JsonRpcService::showDialogThenDispatch(const std::string& text, const std::string& code,
                                            const std::string& message) {
    // Held by the dialog's callback, so the service lives until the fault is dispatched. Listeners
    // get the original code and message, not the text shown.
    auto owner = self();
    LoadingIcon::hide();
    velvane::DialogUtil::alert(ERROR_TITLE, text, [owner, code, message] { owner->dispatchFault(code, message); });
}

void JsonRpcService::dispatchFault(const std::string& code, const std::string& message) {
    _sigFault.dispatch(code, message);
    // Result listeners go after each dispatched fault, including any added by a fault listener;
    // fault listeners stay. Before the service is used again, result listeners must be added anew.
    _sigResult.removeAll();
}

}  // namespace tovaro
