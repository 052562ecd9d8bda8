#pragma once
// A URL loader over the runtime's HTTP client with a time-out of its own: when its one-shot
// timer fires before the answer, it reports an I/O error "request timeout". The time-out does
// not end the transfer; close() does. Make it with std::make_shared: a load in flight keeps it
// alive until its answer, its error or close().
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/app/Timers.h"
#include "runtime/net/Http.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/signals/Signal.h"

namespace tovaro {

class URLLoaderWithTimeout : public std::enable_shared_from_this<URLLoaderWithTimeout> {
public:
    static constexpr const char* TIMEOUT_TEXT = "request timeout";

    URLLoaderWithTimeout() = default;
    ~URLLoaderWithTimeout();
    URLLoaderWithTimeout(const URLLoaderWithTimeout&) = delete;
    URLLoaderWithTimeout& operator=(const URLLoaderWithTimeout&) = delete;

    // Starts a one-shot timer of seconds x 1000 ms (on the runtime clock), then the load; the
    // timer stops when the answer comes, before any listener hears it.
    void loadWithTimeout(const rt::net::Request& request, double seconds = 30);
    // Starts the load without a time-out. A load runs once per loader.
    void load(const rt::net::Request& request);
    // Stops and drops the timer, if there is one.
    void cancelObserveTimeout();
    // Abandons the transfer and the timer: nothing is reported any more.
    void close();

    bool isObservingTimeout() const { return timer_ != 0; }
    // The body of a completed load, as received.
    const std::string& data() const { return data_; }

    // A 2xx answer; any other answer, a failed transfer and the time-out are I/O errors.
    rt::Signal<>& sigComplete() { return sigComplete_; }
    rt::Signal<const rt::net::IOErrorEvent&>& sigIOError() { return sigIOError_; }

private:
    void onResponse(const rt::net::Response& response);
    void onTimeout();
    void fail(rt::net::IOErrorEvent event);
    std::string streamErrorText() const;

    rt::Timers::Id timer_ = 0;
    rt::net::Http::Id transfer_ = 0;
    rt::net::Http* http_ = nullptr;
    bool started_ = false;
    std::string url_;
    std::string data_;
    rt::Signal<> sigComplete_;
    rt::Signal<const rt::net::IOErrorEvent&> sigIOError_;
};

using URLLoaderWithTimeoutPtr = std::shared_ptr<URLLoaderWithTimeout>;

}  // namespace tovaro
