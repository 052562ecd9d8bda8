#include "platform-server/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform_server {

namespace {
// The casts matter: tolower() is undefined for negative values, which a plain char may hold.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An empty path fits any request. The amount is milliseconds for Delay and bytes for HugeBody, and
// a negative times never runs out.
struct FaultRule {
    std::string path;
    Fault fault;
    int amount;
    int times;
};

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

// The first match wins when a name is repeated, and an absent parameter looks the same as an empty
// one.
std::string ReceivedRequest::param(const std::string& name) const {
    for (const auto& [n, v] : params)
        if (n == name) return v;
    return {};
}

std::string ReceivedRequest::header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (sameName(n, name)) return v;
    return {};
}

Reply Reply::text(std::string body, int status) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

Reply Reply::json(std::string body, int status) {
    Reply r = text(std::move(body), status);
    r.contentType = "application/json; charset=utf-8";
    return r;
}

// The port, running flag and thread are used by start() and stop() without the mutex, so those two
// belong on one thread.
struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    bool running = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::map<std::pair<std::string, std::string>, Handler> prefixRoutes;
    std::vector<FaultRule> faults;
    std::vector<ReceivedRequest> received;
    // A counter instead of a flag: a held request remembers the value it saw and waits for a
    // change, so one release frees those waiting now but not those that arrive later.
    uint64_t releaseGeneration = 0;
    bool stopping = false;

    // The fault that applies to this request, used up by one.
    FaultRule takeFault(const std::string& path) {
        // Rules are tried in the order they were set, and the first that fits is used, even if a
        // later one names the path more exactly.
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (!it->path.empty() && it->path != path) continue;
            FaultRule f = *it;
            // A rule set for 2 requests goes to 1, then to 0 and is removed. The copy above is
            // needed because erasing destroys the rule.
            if (it->times > 0 && --it->times == 0) faults.erase(it);
            return f;
        }
        return FaultRule{"", Fault::None, 0, 0};
    }

    void handle(const httplib::Request& req, httplib::Response& res) {
        ReceivedRequest r;
        r.method = req.method;
        r.path = req.path;
        for (const auto& [n, v] : req.params) r.params.emplace_back(n, v);
        for (const auto& [n, v] : req.headers) r.headers.emplace_back(n, v);
        r.body = req.body;

        std::unique_lock<std::mutex> lock(mutex);
        // Recorded before any fault applies, so requests that get no proper answer are counted and
        // waitForRequests() sees them while they are still held.
        received.push_back(r);
        changed.notify_all();
        FaultRule fault = takeFault(r.path);
        if (fault.fault == Fault::NoAnswer || fault.fault == Fault::Hold) {
            uint64_t generation = releaseGeneration;
            // Waiting gives up the mutex, so other requests and releaseHeld() can proceed. A held
            // request then carries on to its normal route.
            changed.wait(lock, [&] { return stopping || releaseGeneration != generation; });
            if (fault.fault == Fault::NoAnswer) {
                // By now the client has given up; the late status only ends the exchange.
                res.status = 503;
                return;
            }
        }
        // Only a stop cuts the delay short; a release wakes the wait, but the condition sends it
        // back to sleep. Afterwards the request is routed as usual.
        if (fault.fault == Fault::Delay)
            changed.wait_for(lock, std::chrono::milliseconds(fault.amount), [&] { return stopping; });
        if (fault.fault == Fault::WrongBody) {
            res.status = 200;
            res.set_content("wrong answer", "text/plain");
            return;
        }
        if (fault.fault == Fault::HugeBody) {
            res.status = 200;
            res.set_content(std::string(static_cast<size_t>(std::max(fault.amount, 0)), 'x'), "text/plain");
            return;
        }
        if (fault.fault == Fault::Status500) {
            res.status = 500;
            res.set_content("Internal Server Error", "text/plain");
            return;
        }
        if (fault.fault == Fault::NotJson) {
            res.status = 200;
            res.set_content("<html><body>Service Unavailable</body></html>", "text/html");
            return;
        }
        Handler handler;
        // A route for the exact method goes before one for "*", and either goes before the prefix
        // routes.
        for (const auto& key : {std::make_pair(r.method, r.path), std::make_pair(std::string("*"), r.path)}) {
            auto it = routes.find(key);
            if (it != routes.end()) {
                handler = it->second;
                break;
            }
        }
        if (!handler) {
            size_t longest = 0;
            for (const auto& [key, h] : prefixRoutes) {
                if ((key.first != r.method && key.first != "*") || !startsWith(r.path, key.second)) continue;
                // The longest prefix wins: "/a/b/" beats "/a/" for "/a/b/c". The first match is
                // taken whatever its length, so an empty prefix works as a catch-all.
                if (!handler || key.second.size() > longest) {
                    longest = key.second.size();
                    handler = h;
                }
            }
        }
        // The handler was copied out, so from here routes may change, and a slow handler does not
        // block other requests.
        lock.unlock();
        if (!handler) {
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return;
        }
        Reply reply = handler(r);
        res.status = reply.status;
        for (const auto& [n, v] : reply.headers) res.set_header(n.c_str(), v);
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // The callback keeps this object's address, so the object must stay in place while the server
    // runs.
    auto h = [this](const httplib::Request& req, httplib::Response& res) { impl_->handle(req, res); };
    impl_->server.Get(".*", h);
    impl_->server.Post(".*", h);
    impl_->server.Put(".*", h);
    impl_->server.Delete(".*", h);
    impl_->server.Patch(".*", h);
    impl_->server.Options(".*", h);
    // stop() waits for connections a client keeps open; a short idle limit keeps that wait short.
    impl_->server.set_keep_alive_timeout(1);
}

LoopbackServer::~LoopbackServer() { stop(); }

int LoopbackServer::start(int port) {
    // A second start() changes nothing and returns the port in use, even if another was asked for.
    if (impl_->running) return impl_->port;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Left over from an earlier stop(), this flag would end holds and delays at once.
        impl_->stopping = false;
    }
    if (port == 0) {
        impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    } else {
        impl_->port = impl_->server.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    // Both ways of binding report failure as a port that is not positive.
    if (impl_->port <= 0) throw std::runtime_error("cannot bind 127.0.0.1:" + std::to_string(port));
    impl_->running = true;
    // The socket listens already, so clients may connect before the thread runs.
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop() before the thread has entered its loop would be lost and the join would never
    // return, so start() hands back only a server that is running.
    for (int i = 0; i < 5000 && !impl_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl_->port;
}

void LoopbackServer::stop() {
    if (!impl_->running) return;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Held and delayed requests must wake first; otherwise the join below would wait for their
        // threads.
        impl_->stopping = true;
        impl_->changed.notify_all();
    }
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->running = false;
}

int LoopbackServer::port() const { return impl_->port; }

// The path should begin with a slash, and the port is known only after start().
std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void LoopbackServer::route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Registering the same method and path again replaces the handler.
    impl_->routes[{method, path}] = std::move(handler);
}

void LoopbackServer::routePrefix(const std::string& method, const std::string& prefix, Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->prefixRoutes[{method, prefix}] = std::move(handler);
}

void LoopbackServer::setFault(const std::string& path, Fault fault, int amount, int times) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Zero uses would otherwise be stored as a rule that never runs out, because only positive
    // counts are decremented.
    if (times == 0) return;
    impl_->faults.push_back(FaultRule{path, fault, amount, times});
}

void LoopbackServer::clearFaults() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Requests already held work on their own copy of the rule and keep waiting for releaseHeld()
    // or stop().
    impl_->faults.clear();
}

void LoopbackServer::releaseHeld() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Changed under the mutex, so a request about to wait cannot miss it. This frees NoAnswer
    // requests as well as held ones.
    ++impl_->releaseGeneration;
    impl_->changed.notify_all();
}

std::vector<ReceivedRequest> LoopbackServer::received() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Returns a copy, so the caller can read it while new requests arrive.
    return impl_->received;
}

size_t LoopbackServer::numReceived() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->received.size();
}

void LoopbackServer::clearReceived() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->received.clear();
}

// The number is the total since the last clearReceived(), not the requests still to come. Returns
// at once if that many are already recorded, and false when the time runs out first.
bool LoopbackServer::waitForRequests(size_t n, int maxMs) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->changed.wait_for(lock, std::chrono::milliseconds(maxMs), [&] { return impl_->received.size() >= n; });
}

}  // namespace platform_server
