/*
 * Runs a scriptable JSON-RPC server on top of a loopback HTTP server. A POST to a service's path
 * is parsed into an RpcCall, recorded, checked against the scripted faults and then, unless a
 * fault decides the answer, passed to the handler registered for that service and method. What the
 * handler returns or throws becomes the reply. One mutex guards the calls, faults, handlers and
 * application records, and one condition variable wakes both held calls and threads waiting for
 * calls to arrive. The constructor registers the routes, but root() names the bound port only
 * after start.
 */
#include "platform-server/PlatformServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>

namespace platform_server {

namespace {

const std::string RPC_PREFIX = "/_jsonrpc/";

struct FaultRule {
    std::string method;
    RpcFault fault;
    int times;
};

// The replace handler turns invalid UTF-8 into U+FFFD; the library's default would throw while the
// reply is being written, for example when a method name is echoed in an error.
std::string dumpJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json errorObject(int code, const std::string& message) {
    return {{"code", code}, {"message", message}, {"data", nullptr}};
}

}  // namespace

// The mutex guards every field below. changed is notified when a call is recorded, on release and
// on stop, so each wait needs its own predicate.
struct PlatformServer::Impl {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::pair<std::string, std::string>, Method> methods;
    std::map<std::string, nlohmann::json> applications;
    std::vector<FaultRule> faults;
    std::vector<RpcCall> calls;
    std::vector<std::string> logBodies;
    double timeSeconds = std::numeric_limits<double>::quiet_NaN();
    // Goes up by one per releaseHeld; a held call waits until it differs from the value it saw on
    // arrival.
    uint64_t releaseGeneration = 0;
    bool stopping = false;

    // Call with the mutex held. The first rule for the method wins, in the order they were added.
    // A rule with times 2 drops to 1, then to 0 and is erased; a negative count is never lowered,
    // so it hides later rules for that method until the faults are cleared.
    bool takeFault(const std::string& method, RpcFault& out) {
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (it->method != method) continue;
            out = it->fault;
            if (it->times > 0 && --it->times == 0) faults.erase(it);
            return true;
        }
        return false;
    }
};

PlatformServer::PlatformServer() : impl_(std::make_unique<Impl>()) {
    rpc("applications", "getApplicationWithoutTx", [this](const RpcCall& call) {
        if (!call.params.is_array() || call.params.empty() || !call.params[0].is_string())
            throw RpcError(-32602, "invalid params");
        const std::string id = call.params[0].get<std::string>();
        std::lock_guard<std::mutex> lock(impl_->mutex);
        auto it = impl_->applications.find(id);
        // root() is evaluated per call, so the default record carries the port bound at that time.
        return it != impl_->applications.end() ? it->second : defaultApplication(id, root());
    });
    for (const char* method : {"publishAuthToken", "listAuthProviders", "getAppTokens", "refreshAppTokens",
                               "loginWithMailPasswordCredentials", "sendForgotMail", "publishOnetimeLoginUrl"}) {
        rpc("account", method, [this, name = std::string(method)](const RpcCall& call) {
            return accounts_.call(name, call.params, call.authorization);
        });
    }
    http_.route("GET", "/cgi-bin/json", [this](const ReceivedRequest&) {
        double st;
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            st = impl_->timeSeconds;
        }
        // NaN marks "no fixed time"; it needs isnan because NaN compares unequal even to itself.
        if (std::isnan(st))
            st = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        return Reply::json(dumpJson(nlohmann::json{{"st", st}}));
    });
    http_.route("POST", "/log", [this](const ReceivedRequest& request) {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->logBodies.push_back(request.param("body"));
        return Reply::text("OK");
    });
    http_.route("GET", "/check.txt", [](const ReceivedRequest&) { return Reply::text("test"); });
    notices_ = std::make_unique<InformationNotices>(*this);
    sns_ = std::make_unique<SnsServices>(*this);
    content_ = std::make_unique<WebContent>(*this);
#ifdef PURRLOFT_SERVER_ASSETS
    content_->setAssetsDir(PURRLOFT_SERVER_ASSETS);
#endif
}

// Members are destroyed in reverse order, so impl_ goes before http_; serving has to end first
// because the route handlers use impl_.
PlatformServer::~PlatformServer() { stop(); }

int PlatformServer::start(int port) {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Undoes an earlier stop; while stopping is true, held and delayed calls return from their
        // waits at once.
        impl_->stopping = false;
    }
    const int bound = http_.start(port);
    // The web root contains the port, which is known only once http_ has started.
    accounts_.setWebRoot(root());
    notices_->useDefaults(root(), std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    return bound;
}

void PlatformServer::stop() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Set before http_.stop() so that handlers waiting on changed wake up and finish; http_
        // knows nothing of these waits.
        impl_->stopping = true;
        impl_->changed.notify_all();
    }
    http_.stop();
}

std::string PlatformServer::root() const { return "http://127.0.0.1:" + std::to_string(http_.port()) + "/"; }

void PlatformServer::rpc(const std::string& service, const std::string& method, Method handler) {
    bool newService;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Checked before the insertion, since afterwards the service would always be found. Each
        // service gets one HTTP route, and that route looks the method up per request, so methods
        // added or replaced later need no new route.
        newService = true;
        for (const auto& [key, h] : impl_->methods)
            if (key.first == service) newService = false;
        impl_->methods[{service, method}] = std::move(handler);
    }
    if (!newService) return;
    http_.route("POST", RPC_PREFIX + service, [this, service](const ReceivedRequest& request) {
        RpcCall call;
        call.service = service;
        call.authorization = request.header("Authorization");
        call.contentType = request.header("Content-Type");
        call.body = request.body;
        // With exceptions off, bad JSON yields a discarded value. Valid JSON that is not an
        // object, such as a batch array, is answered as a parse error too; the call is still
        // recorded, with an empty method, and uses up no fault.
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            impl_->calls.push_back(call);
            impl_->changed.notify_all();
            return Reply::json(dumpJson({{"result", nullptr}, {"error", errorObject(-32700, "parse error")}, {"id", nullptr}}));
        }
        if (body.contains("method") && body["method"].is_string()) call.method = body["method"].get<std::string>();
        if (body.contains("params")) call.params = body["params"];
        const nlohmann::json id = body.contains("id") ? body["id"] : nlohmann::json();

        Method run;
        RpcFault fault;
        bool faulty;
        {
            std::unique_lock<std::mutex> lock(impl_->mutex);
            impl_->calls.push_back(call);
            impl_->changed.notify_all();
            faulty = impl_->takeFault(call.method, fault);
            if (faulty && fault.kind == RpcFault::Kind::NoAnswer) {
                // Remembered under the lock, so only a release after this point frees the call;
                // one made earlier has no effect on it.
                const uint64_t generation = impl_->releaseGeneration;
                impl_->changed.wait(lock, [&] { return impl_->stopping || impl_->releaseGeneration != generation; });
                return Reply::text("", 503);
            }
            // Only stop cuts the delay short; releaseHeld does not. The mutex is free during the
            // wait, and the handler is looked up afterwards, so a replacement made meanwhile is
            // used.
            if (faulty && fault.kind == RpcFault::Kind::Delay)
                impl_->changed.wait_for(lock, std::chrono::milliseconds(fault.delayMs), [&] { return impl_->stopping; });
            auto it = impl_->methods.find({service, call.method});
            // Copied so that it can run without the mutex. The application handler locks the same
            // non-recursive mutex and would deadlock otherwise.
            if (it != impl_->methods.end()) run = it->second;
        }
        if (faulty && fault.kind == RpcFault::Kind::Status500) return Reply::text("Internal Server Error", 500);
        if (faulty && fault.kind == RpcFault::Kind::HugeBody)
            return Reply::json(std::string(static_cast<size_t>(std::max(fault.delayMs, 0)), 'x'));
        if (faulty && fault.kind == RpcFault::Kind::NotJson) {
            Reply reply = Reply::text("<html><body>Service Unavailable</body></html>");
            reply.contentType = "text/html";
            return reply;
        }
        nlohmann::json reply = {{"result", nullptr}, {"error", nullptr}};
        if (faulty && fault.kind == RpcFault::Kind::Error) {
            reply["error"] = errorObject(fault.code, fault.message);
        } else if (!run) {
            reply["error"] = errorObject(-32601, "method not found: " + call.method);
        } else {
            try {
                reply["result"] = run(call);
            } catch (const RpcError& e) {
                reply["error"] = errorObject(e.code, e.what());
            } catch (const std::exception& e) {
                // Any other standard exception becomes an internal error with its text, while an
                // RpcError keeps its own code.
                reply["error"] = errorObject(-32603, e.what());
            }
        }
        // A request without an id is answered with a null one; only the NoId fault omits the
        // member.
        if (!(faulty && fault.kind == RpcFault::Kind::NoId)) reply["id"] = id;
        return Reply::json(dumpJson(reply));
    });
}

void PlatformServer::setApplication(const std::string& appId, nlohmann::json record) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->applications[appId] = std::move(record);
}

// root must end in a slash, as the paths are appended directly: id "demo" gives root + "s/demo"
// and root + "img/demo.png".
nlohmann::json PlatformServer::defaultApplication(const std::string& appId, const std::string& root) {
    // This game's record carries its own name; other ids answer with theirs.
    return {{"name", appId == "PURRLOFT" ? "ロフトン" : appId},
            {"id", appId},
            {"url", root + "s/" + appId},
            {"iconUrl", root + "img/" + appId + ".png"},
            {"optional", {{"disableMiniBannerVersion", "0.0.0"}}},
            {"campaigns", nlohmann::json::array()},
            {"ad", {{"ios", {{"adMob", 100}}}, {"android", {{"adMob", 100}}}}}};
}

void PlatformServer::failMethod(const std::string& method, RpcFault fault, int times) {
    // A stored rule with 0 would never be counted down and would last until cleared.
    if (times == 0) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->faults.push_back({method, std::move(fault), times});
}

// Calls already held or delayed carry their own copy of the fault and are not affected.
void PlatformServer::clearMethodFaults() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->faults.clear();
}

// Frees the calls held by a method's NoAnswer fault; requests held by a path fault belong to http_
// and stay held.
void PlatformServer::releaseHeld() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    ++impl_->releaseGeneration;
    impl_->changed.notify_all();
}

void PlatformServer::setTimeSeconds(double seconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->timeSeconds = seconds;
}

std::vector<RpcCall> PlatformServer::calls() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->calls;
}

std::vector<RpcCall> PlatformServer::calls(const std::string& method) const {
    std::vector<RpcCall> matching;
    // calls() returns a copy made under the lock, so the filtering needs no lock and may move the
    // entries out.
    for (auto& call : calls())
        if (call.method == method) matching.push_back(std::move(call));
    return matching;
}

std::vector<std::string> PlatformServer::logBodies() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->logBodies;
}

bool PlatformServer::waitForCalls(size_t n, int maxMs) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    // Counts every recorded call since construction, including faulted and unparsable ones;
    // returns false if the time runs out first.
    return impl_->changed.wait_for(lock, std::chrono::milliseconds(maxMs), [&] { return impl_->calls.size() >= n; });
}

}  // namespace platform_server
