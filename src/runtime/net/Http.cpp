/*
 * Gives each request an id and decides how it ends: by an answer, a transport failure, a time-out,
 * the size cap or a refusal. request registers the transfer and starts it; step polls the
 * transport, gathers everything that ended and only then runs the callbacks. Even a request
 * refused at once reports through step, so the caller has its id before the callback runs. With an
 * app a frame hook drives step; otherwise the owner has to call it.
 */
#include "runtime/net/Http.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <string>

#include "runtime/app/App.h"
#include "runtime/app/ScriptedInput.h"
#include "runtime/base/Error.h"

namespace rt::net {

namespace {
Http* currentHttp = nullptr;

// Measured on the steady clock, not on the clock that request time-outs use.
constexpr auto AWAIT_IN_SCRIPTED_RUNS = std::chrono::seconds(2);

bool isWebUrl(const std::string& url) {
    std::string head;
    for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Line breaks in a header would let a value smuggle in headers of its own.
bool headersAreSafe(const Headers& headers) {
    for (const auto& [name, value] : headers) {
        // A colon would end the name early and turn the rest of it into part of the value.
        if (name.empty() || name.find_first_of("\r\n:") != std::string::npos) return false;
        if (value.find_first_of("\r\n") != std::string::npos) return false;
    }
    return true;
}
}  // namespace

Http::Http(const TimeSource& clock, std::unique_ptr<Transport> transport)
    : clock_(clock), transport_(std::move(transport)) {
    // Throws before currentHttp is set, so a failed construction leaves the current instance in
    // place.
    if (!transport_) throw ArgumentError("Http needs a transport");
    currentHttp = this;
}

Http::Http(App& app, std::unique_ptr<Transport> transport) : Http(app.clock(), std::move(transport)) {
    app_ = &app;
    const std::string cap = app.options().setting(KEY_MAX_BODY_BYTES);
    if (!cap.empty()) {
        // A setting that is no positive whole number keeps the default.
        char* end = nullptr;
        const unsigned long long bytes = std::strtoull(cap.c_str(), &end, 10);
        // Text after the digits leaves end short of the terminator, so "12k" is rejected. The sign
        // is tested because strtoull accepts a minus and wraps the value round.
        if (end && *end == '\0' && cap[0] != '-') setMaxBodyBytes(static_cast<size_t>(bytes));
    }
    hook_ = app.addFrameHook(FramePhase::Deliver, [this] {
        if (!awaited_.empty()) awaitInFlight();
        step();
    });
}

Http::~Http() {
    // The hook's function captures this, so it is disconnected before anything is torn down.
    hook_.disconnect();
    for (auto& [id, t] : transfers_)
        if (t.started) transport_->cancel(id);
    // A later instance may have taken over as current and must not be cleared.
    if (currentHttp == this) currentHttp = nullptr;
}

Http* Http::current() { return currentHttp; }

Http::Id Http::request(const Request& request, Callback callback) {
    Id id = nextId_++;
    double now = clock_.runtimeMs();
    bool web = isWebUrl(request.url);
    bool safe = headersAreSafe(request.headers);
    bool start = web && safe;
    // The request's own cap takes precedence over the default, even when it is larger.
    const size_t cap = request.maxBodyBytes > 0 ? request.maxBodyBytes : maxBodyBytes_;
    // Entered before the transport starts, so the handler below finds the entry when start throws.
    // The refusal text matters only if started is false.
    transfers_.emplace(id, Transfer{std::move(callback), now, now, request.idleTimeoutMs, request.timeoutMs, cap, start,
                                    web ? "Invalid request header" : "Unsupported URL scheme"});
    if (start) {
        try {
            Request capped = request;
            capped.maxBodyBytes = cap;
            transport_->start(id, capped);
        } catch (const std::exception& e) {
            // The transfer could not be set up: it fails like any other, on the next step.
            auto& t = transfers_.at(id);
            t.started = false;
            t.refusal = e.what();
        }
    }
    // Scripted runs with real I/O hold the frame for the answer; refused requests have nothing to
    // wait for.
    if (app_ && app_->scriptedInput() && transport_->waitsForIo() && transfers_.at(id).started)
        awaited_[id] = std::chrono::steady_clock::now() + AWAIT_IN_SCRIPTED_RUNS;
    return id;
}

// Alternates short real waits with steps until each awaited transfer has ended or passed its
// deadline. Callbacks run by step may make new requests, which are then awaited as well. A passed
// deadline only ends the waiting; the transfer itself goes on.
void Http::awaitInFlight() {
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        for (auto it = awaited_.begin(); it != awaited_.end();) {
            if (!transfers_.count(it->first) || now >= it->second) it = awaited_.erase(it);
            else ++it;
        }
        if (awaited_.empty()) return;
        transport_->wait(5);
        step();
    }
}

void Http::cancel(Id id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second.started) transport_->cancel(id);
    // The callback is dropped without being called.
    transfers_.erase(it);
}

void Http::step() {
    std::vector<Transport::Event> events;
    transport_->poll(events);
    double now = clock_.runtimeMs();
    std::vector<std::pair<Id, Response>> finished;
    for (auto& e : events) {
        auto it = transfers_.find(e.id);
        if (it == transfers_.end()) continue;
        // Each event counts as data and restarts the idle time-out, but not the total one.
        it->second.lastDataMs = now;
        if (!e.done) continue;
        // Whatever the transport, an answer over the cap is a network error.
        if (e.response.ok() && e.response.body.size() > it->second.maxBodyBytes) {
            Response over;
            over.kind = ResultKind::Failed;
            over.message = "Response body larger than " + std::to_string(it->second.maxBodyBytes) + " bytes";
            over.url = e.response.url;
            e.response = std::move(over);
        }
        finished.emplace_back(e.id, std::move(e.response));
    }
    for (auto& [id, t] : transfers_) {
        // An answer that arrived in this step wins over a time-out that expired in it.
        if (std::any_of(finished.begin(), finished.end(), [&](const auto& f) { return f.first == id; })) continue;
        Response r;
        if (!t.started) {
            r.kind = ResultKind::Failed;
            r.message = t.refusal;
        } else if (t.timeoutMs > 0 && now - t.startMs >= t.timeoutMs) {
            r.kind = ResultKind::TimedOut;
            r.message = "Request timed out";
        } else if (t.idleTimeoutMs > 0 && now - t.lastDataMs >= t.idleTimeoutMs) {
            r.kind = ResultKind::TimedOut;
            r.message = "No data received within the idle time-out";
        } else {
            continue;
        }
        if (t.started) transport_->cancel(id);
        finished.emplace_back(id, std::move(r));
    }
    // Ids come in request order, so callbacks of one step run in that order.
    std::sort(finished.begin(), finished.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::exception_ptr firstError;
    for (auto& [id, response] : finished) {
        auto it = transfers_.find(id);
        // An earlier callback of this step may have cancelled it.
        if (it == transfers_.end()) continue;
        // The callback is moved out and the entry erased before the call, so the callback can make
        // or cancel requests without disturbing this loop, and cancelling its own id does nothing.
        Callback cb = std::move(it->second.callback);
        transfers_.erase(it);
        if (!cb) continue;
        if (app_) {
            app_->guard([&] { cb(response); });
            continue;
        }
        // Without an app the first error goes to the caller once every callback has run.
        try {
            cb(response);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace rt::net
