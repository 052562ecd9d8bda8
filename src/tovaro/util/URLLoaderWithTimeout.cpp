/*
 * Runs one HTTP load and turns its outcome into a completion or an I/O error signal, with an
 * optional timer racing the answer. Listeners should be attached before the load starts and are
 * dropped by close(). The callbacks given to the HTTP client and to the timers differ in
 * ownership: the first keeps the loader alive, the others do not.
 */
#include "tovaro/util/URLLoaderWithTimeout.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"

namespace tovaro {

namespace {

constexpr int STREAM_ERROR = 2032;

rt::Timers* timers() {
    rt::App* app = rt::App::current();
    return app ? &app->timers() : nullptr;
}

}  // namespace

URLLoaderWithTimeout::~URLLoaderWithTimeout() { close(); }

void URLLoaderWithTimeout::loadWithTimeout(const rt::net::Request& request, double seconds) {
    cancelObserveTimeout();
    if (rt::Timers* t = timers()) {
        // Held weakly, so a waiting timer does not prolong the loader's life.
        std::weak_ptr<URLLoaderWithTimeout> weak = weak_from_this();
        timer_ = t->setTimeout(
            [weak] {
                if (auto self = weak.lock()) self->onTimeout();
            },
            seconds * 1000);
    }
    load(request);
}

void URLLoaderWithTimeout::load(const rt::net::Request& request) {
    if (started_) throw rt::IllegalOperationError("a loader loads once");
    started_ = true;
    url_ = request.url;
    auto self = shared_from_this();
    http_ = rt::net::Http::current();
    if (!http_) {
        // No HTTP client: the failure a refused connection gives, on a later tick.
        rt::net::IOErrorEvent event{rt::net::IOErrorEvent::IO_ERROR,
                                    streamErrorText(), STREAM_ERROR};
        // The zero delay lets load() return before a listener hears the failure. A close() in
        // between clears started_, which silences it.
        if (rt::Timers* t = timers()) {
            std::weak_ptr<URLLoaderWithTimeout> weak = self;
            t->setTimeout(
                [weak, event] {
                    if (auto loader = weak.lock(); loader && loader->started_) loader->fail(event);
                },
                0);
        }
        return;
    }
    // The strong capture keeps the loader alive while the client holds this callback, even if the
    // caller drops its pointer.
    transfer_ = http_->request(request, [self](const rt::net::Response& response) { self->onResponse(response); });
}

void URLLoaderWithTimeout::cancelObserveTimeout() {
    if (timer_ == 0) return;
    if (rt::Timers* t = timers()) t->clear(timer_);
    timer_ = 0;
}

void URLLoaderWithTimeout::close() {
    cancelObserveTimeout();
    // The client this loader asked may be gone; only the current one knows its transfers.
    if (transfer_ != 0 && http_ && rt::net::Http::current() == http_) http_->cancel(transfer_);
    transfer_ = 0;
    http_ = nullptr;
    started_ = false;
    sigComplete_.removeAll();
    sigIOError_.removeAll();
}

void URLLoaderWithTimeout::onResponse(const rt::net::Response& response) {
    // Cleared first, so a close() from a listener does not cancel a transfer that has ended.
    transfer_ = 0;
    cancelObserveTimeout();
    if (!response.succeeded()) {
        fail({rt::net::IOErrorEvent::IO_ERROR, streamErrorText(), STREAM_ERROR});
        return;
    }
    data_ = response.body;
    // A listener may drop the last outside pointer; this one keeps the signal alive until dispatch
    // returns.
    auto keep = shared_from_this();
    sigComplete_.dispatch();
}

std::string URLLoaderWithTimeout::streamErrorText() const { return "Error #2032: Stream Error. URL: " + url_; }

void URLLoaderWithTimeout::onTimeout() {
    // The one-shot timer has fired, so listeners already see isObservingTimeout() as false.
    timer_ = 0;
    fail({rt::net::IOErrorEvent::IO_ERROR, TIMEOUT_TEXT, 0});
}

void URLLoaderWithTimeout::fail(rt::net::IOErrorEvent event) {
    auto keep = shared_from_this();
    sigIOError_.dispatch(event);
}

}  // namespace tovaro
