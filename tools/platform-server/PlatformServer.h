#pragma once
// The local platform server on 127.0.0.1: the JSON-RPC services of the platform API under
// "/_jsonrpc/<service>" (the application record, the accounts, the notices and the social
// networks built in, more services by route), the time service "/cgi-bin/json", the log
// collector "/log", the network probe "/check.txt" and the maker's web content (WebContent).
// Faults can be scripted per JSON-RPC method and per path.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform-server/AccountModel.h"
#include "platform-server/InformationNotices.h"
#include "platform-server/LoopbackServer.h"
#include "platform-server/SnsServices.h"
#include "platform-server/WebContent.h"

namespace platform_server {

// One JSON-RPC request as the server read it.
struct RpcCall {
    std::string service;
    std::string method;
    nlohmann::json params;       // null when the body held none
    std::string authorization;   // the Authorization header, empty when absent
    std::string contentType;
    std::string body;            // as received
};

// How the next calls of a method misbehave.
struct RpcFault {
    enum class Kind {
        Error,      // a JSON-RPC error with code and message
        Status500,  // HTTP 500
        NotJson,    // HTTP 200 with an HTML body
        NoId,       // the normal reply without its "id" member
        Delay,      // the normal reply, delayMs late
        NoAnswer,   // nothing until the server is stopped or releaseHeld() is called
        HugeBody,   // HTTP 200 with delayMs bytes of "x"
    };
    Kind kind = Kind::Error;
    int code = 0;
    std::string message;
    int delayMs = 0;

    static RpcFault error(int code, std::string message) { return {Kind::Error, code, std::move(message), 0}; }
    static RpcFault of(Kind kind, int delayMs = 0) { return {kind, 0, "", delayMs}; }
    static RpcFault huge(int bytes) { return {Kind::HugeBody, 0, "", bytes}; }
};

class PlatformServer {
public:
    using Method = std::function<nlohmann::json(const RpcCall&)>;

    PlatformServer();
    ~PlatformServer();
    PlatformServer(const PlatformServer&) = delete;
    PlatformServer& operator=(const PlatformServer&) = delete;

    // Binds 127.0.0.1 (0: any free port) and serves; returns the port. Throws std::runtime_error.
    int start(int port = 0);
    // Lets held calls go, then stops. Idempotent.
    void stop();
    int port() const { return http_.port(); }
    // "http://127.0.0.1:PORT/": the API root, web root and collector address of local play.
    std::string root() const;
    LoopbackServer& http() { return http_; }
    AccountModel& accounts() { return accounts_; }
    InformationNotices& notices() { return *notices_; }
    SnsServices& sns() { return *sns_; }
    WebContent& content() { return *content_; }
    // The content host, the content storage folder and the probe host of local play.
    std::string contentRoot() const { return root() + WebContent::CONTENT_FOLDER; }
    std::string storageRoot() const { return root() + WebContent::STORAGE_FOLDER; }

    // A method of a service; a later one for the same pair replaces the earlier. A method
    // that throws RpcError answers that fault.
    void rpc(const std::string& service, const std::string& method, Method handler);
    // The "getApplicationWithoutTx" result for an application id; ids without one get the
    // default record with their id (see defaultApplication: AdMob weights, and an optional
    // "disableMiniBannerVersion" other than any installed version, so mini banners show).
    void setApplication(const std::string& appId, nlohmann::json record);
    static nlohmann::json defaultApplication(const std::string& appId, const std::string& root);

    // The next `times` calls of that method (any service; times < 0: until cleared).
    void failMethod(const std::string& method, RpcFault fault, int times = 1);
    void clearMethodFaults();
    void releaseHeld();

    // The time service answers this many seconds (NaN: the system clock).
    void setTimeSeconds(double seconds);

    std::vector<RpcCall> calls() const;
    std::vector<RpcCall> calls(const std::string& method) const;
    // Bodies of the posts the log collector received, in order.
    std::vector<std::string> logBodies() const;
    // Waits up to maxMs real milliseconds until n JSON-RPC calls arrived.
    bool waitForCalls(size_t n, int maxMs) const;

private:
    struct Impl;
    LoopbackServer http_;
    AccountModel accounts_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<InformationNotices> notices_;
    std::unique_ptr<SnsServices> sns_;
    std::unique_ptr<WebContent> content_;
};

}  // namespace platform_server
