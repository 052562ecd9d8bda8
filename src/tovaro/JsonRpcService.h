#pragma once
// Base of every call to the platform API server: a subclass names its service; calls are
// JSON-RPC requests posted over HTTP; each reply is reported on sigResult or sigFault after the
// one fault policy (token faults of authorised calls refresh or fetch the tokens and repeat the
// call, an invalid login deletes the tokens and asks the player to log in again, other faults
// are shown in a dialog or handed straight to the caller).
// Service objects must be owned by a std::shared_ptr: a call in flight keeps its service alive.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/data/ObjectProxy.h"
#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"

namespace rt::net {
struct Response;
}

namespace tovaro {

class JsonRpcService : public std::enable_shared_from_this<JsonRpcService> {
public:
    using Params = std::vector<rt::Value>;
    // The reply's "result" wrapped in an object proxy; null for a result that is null.
    using ResultSignal = rt::Signal<const std::shared_ptr<rt::ObjectProxy>&>;
    // Code, then message.
    using FaultSignal = rt::Signal<const std::string&, const std::string&>;

    static constexpr int32_t DEFAULT_REQUEST_TIME_OUT = 20;

    JsonRpcService();
    virtual ~JsonRpcService();
    JsonRpcService(const JsonRpcService&) = delete;
    JsonRpcService& operator=(const JsonRpcService&) = delete;

    // An unauthorised call with the parameters in order.
    template <class... P>
    void post(const std::string& method, P&&... params) {
        postParamsAsArray(method, Params{rt::Value(std::forward<P>(params))...});
    }
    void postParamsAsArray(const std::string& method, Params params);
    // An authorised call: the same as postWithAuthParamsAsArray(method, {params...}).
    template <class... P>
    void postWithAuth(const std::string& method, P&&... params) {
        postWithAuthParamsAsArray(method, Params{rt::Value(std::forward<P>(params))...});
    }
    // Carries "Authorization: OAuth <access token>"; records lastMethod and lastParams.
    void postWithAuthParamsAsArray(const std::string& method, Params params);

    ResultSignal& sigResult() { return _sigResult; }
    FaultSignal& sigFault() { return _sigFault; }
    bool displayDialogAtError() const { return _displayDialogAtError; }
    void setDisplayDialogAtError(bool display) { _displayDialogAtError = display; }
    const std::optional<std::string>& lastMethod() const { return _lastMethod; }
    const std::optional<Params>& lastParams() const { return _lastParams; }
    int32_t requestTimeOut() const { return _requestTimeOut; }
    void setRequestTimeOut(int32_t seconds) { _requestTimeOut = seconds; }
    // The API root + "_jsonrpc/", fixed when the object was made.
    const std::string& URL_BASE() const { return _urlBase; }

    // The request body of a call: {"method":...,"params":[...],"id":<ms>} without white space.
    static std::string requestBody(const std::string& method, const Params& params, double idMs);

protected:
    // The service name; the base throws IllegalOperationError.
    virtual std::string serviceName() const;
    // Called before a call is repeated; the base returns params unchanged.
    virtual Params updateParameters(const std::string& method, Params params);
    // Runs the fault policy for a fault found in a good reply by the subclass (an unauthorised
    // call's result it cannot use).
    void reportFault(const std::string& code, const std::string& message);

private:
    friend class RefreshTokenAndRetryThread;
    friend class GetAppTokenAndRetryThread;

    struct Call {
        std::string method;
        Params params;
        bool authorised = false;
        bool retried = false;  // a repeat after a token fault: a second token fault is final
        std::optional<std::string> token;  // the access token an authorised call was sent with
    };

    void send(Call& call);
    // A repeat of an authorised call by a retry thread.
    void postRetry(const std::string& method, Params params);
    void onResponse(const Call& call, const rt::net::Response& response);
    void handleFault(const Call& call, const std::string& code, const std::string& message);
    void showDialogThenDispatch(const std::string& text, const std::string& code, const std::string& message);
    void dispatchFault(const std::string& code, const std::string& message);
    std::shared_ptr<JsonRpcService> self();

    ResultSignal _sigResult;
    FaultSignal _sigFault;
    bool _displayDialogAtError = true;
    std::optional<std::string> _lastMethod;
    std::optional<Params> _lastParams;
    int32_t _requestTimeOut = DEFAULT_REQUEST_TIME_OUT;
    std::string _urlBase;
};

}  // namespace tovaro
