#pragma once
// The HTTP client: requests go out through a transport that the main loop steps (the Deliver
// phase); time-outs run on the runtime clock; a callback is always called on a later step,
// never inside request(). Request bodies and headers are never logged.
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "runtime/app/TimeSource.h"
#include "runtime/net/HttpTypes.h"
#include "runtime/net/Transport.h"
#include "runtime/signals/Signal.h"

namespace rt {
class App;
}

namespace rt::net {

class Http {
public:
    using Id = Transport::Id;
    using Callback = std::function<void(const Response&)>;

    Http(const TimeSource& clock, std::unique_ptr<Transport> transport);
    // On the app's clock, stepped in its Deliver phase; callbacks run guarded by the app.
    Http(App& app, std::unique_ptr<Transport> transport);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The Http made last that still exists, or null.
    static Http* current();

    // The body size cap of requests that name none: an answer with a longer body fails as a
    // network error, and the transfer stops reading at the cap. The app's setting
    // "net.max-body-bytes" sets it for the Http made on an app.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = 8u << 20;
    static constexpr const char* KEY_MAX_BODY_BYTES = "net.max-body-bytes";
    size_t maxBodyBytes() const { return maxBodyBytes_; }
    void setMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes > 0 ? bytes : DEFAULT_MAX_BODY_BYTES; }

    // Starts a request; the callback gets exactly one response unless the request is cancelled.
    // A URL that is not http or https, or a header with a line break, fails without any I/O
    // (on the next step, as always).
    Id request(const Request& request, Callback callback);
    // Abandons a request: its callback is never called. Unknown ids are ignored.
    void cancel(Id id);
    bool pending(Id id) const { return transfers_.count(id) != 0; }
    size_t numPending() const { return transfers_.size(); }

    // Moves transfers on, applies the time-outs and calls the callbacks of finished requests.
    void step();
    // Waits up to maxMs for network activity (see Transport::wait).
    void wait(int maxMs) { transport_->wait(maxMs); }
    Transport& transport() { return *transport_; }

private:
    struct Transfer {
        Callback callback;
        double startMs;
        double lastDataMs;
        double idleTimeoutMs;
        double timeoutMs;
        size_t maxBodyBytes;
        bool started;  // false: refused before any I/O, failing on the next step
        std::string refusal;
    };

    // A scripted run moves its clocks by the frame step however fast the frames go, so that
    // answers land on the same frames every run, each frame first waits, in real time, for the
    // transfers in flight: each for a couple of seconds at most in all (a silent server then
    // times out on the runtime clock as anywhere).
    void awaitInFlight();

    const TimeSource& clock_;
    std::unique_ptr<Transport> transport_;
    std::map<Id, std::chrono::steady_clock::time_point> awaited_;
    App* app_ = nullptr;
    ScopedConnection hook_;
    std::map<Id, Transfer> transfers_;
    Id nextId_ = 1;
    size_t maxBodyBytes_ = DEFAULT_MAX_BODY_BYTES;
};

}  // namespace rt::net
