#pragma once
// An HTTP server on 127.0.0.1 for tests and local play: it runs in a background thread on an
// ephemeral port, answers the routes it is given, records every request it receives and can
// be told to misbehave (delay, no answer, HTTP 500, a body that is not JSON).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform_server {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct ReceivedRequest {
    std::string method;
    std::string path;
    Fields params;   // query and form fields, decoded, in order
    Fields headers;
    std::string body;  // as received
    // The first value of a field or header (names of headers without regard to case).
    std::string param(const std::string& name) const;
    std::string header(const std::string& name) const;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    Fields headers;

    static Reply text(std::string body, int status = 200);
    static Reply json(std::string body, int status = 200);
};

enum class Fault {
    None,
    Delay,      // answer normally, amount ms late
    NoAnswer,   // hold the connection without a byte until released or stopped (then 503)
    Status500,  // HTTP 500 with a short text body
    NotJson,    // HTTP 200 with an HTML body
    Hold,       // hold the request until released (or stopped), then answer normally
    WrongBody,  // HTTP 200 with the text "wrong answer" instead of the route's body
    HugeBody,   // HTTP 200 with amount bytes of "x"
};

class LoopbackServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds 127.0.0.1 (port 0: any free port) and starts serving; returns the port. Throws
    // std::runtime_error when the port cannot be bound.
    int start(int port = 0);
    // Stops serving; held (NoAnswer) and delayed requests are let go first. Idempotent.
    void stop();
    int port() const;
    // "http://127.0.0.1:PORT" + path
    std::string url(const std::string& path = "/") const;

    // Answers requests of that method ("GET", "POST", ... or "*") to exactly that path. A later
    // route for the same method and path replaces the earlier one. Unrouted requests get 404.
    void route(const std::string& method, const std::string& path, Handler handler);
    // Answers the paths that begin with prefix and have no exact route; the longest prefix wins.
    void routePrefix(const std::string& method, const std::string& prefix, Handler handler);

    // Makes the next `times` requests to path (every path when empty; times < 0: until
    // cleared) misbehave; amount is the delay in ms (Delay) or the body size (HugeBody).
    void setFault(const std::string& path, Fault fault, int amount = 0, int times = -1);
    void clearFaults();
    // Lets every held request go: NoAnswer ones end without an answer, Hold ones are answered.
    void releaseHeld();

    // Every request received so far, in order of arrival.
    std::vector<ReceivedRequest> received() const;
    size_t numReceived() const;
    void clearReceived();
    // Waits until at least n requests have arrived, for at most maxMs of real time; true when
    // they have.
    bool waitForRequests(size_t n, int maxMs) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform_server
