/*
 * Answers requests from scripted routes, with delays measured on the injected clock instead of
 * real time. start logs the request, chooses its reply at once and queues it with a due time; poll
 * delivers what has fallen due. Routes added later therefore don't affect requests already
 * started. The log keeps its entries after an answer or a cancel, while the queue drops them.
 */
#include "runtime/net/FakeTransport.h"

#include <algorithm>
#include <cctype>

#include "runtime/base/Error.h"

namespace rt::net {

namespace {
bool sameMethod(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}
}  // namespace

void FakeTransport::reply(std::string urlPart, Reply reply, std::string method, bool repeat) {
    routes_.push_back(Route{std::move(method), std::move(urlPart), std::move(reply), repeat});
}

FakeTransport::Reply FakeTransport::ok(std::string body, double delayMs) {
    Reply r;
    r.body = std::move(body);
    r.delayMs = delayMs;
    return r;
}

// The reference points into the request log, so a later start can invalidate it.
const Request& FakeTransport::lastRequest() const {
    if (requests_.empty()) throw IllegalOperationError("No request was made");
    return requests_.back().request;
}

void FakeTransport::start(Id id, const Request& request) {
    double now = clock_.runtimeMs();
    requests_.push_back(Captured{id, request, now});
    Reply chosen = fallback_;
    for (auto it = routes_.begin(); it != routes_.end(); ++it) {
        if (!it->method.empty() && !sameMethod(it->method, request.method)) continue;
        if (request.url.find(it->urlPart) == std::string::npos) continue;
        chosen = it->reply;
        // Erasing invalidates the iterator and the route, so the reply is copied first and the
        // loop is left right after.
        if (!it->repeat) routes_.erase(it);
        break;
    }
    inFlight_.push_back(InFlight{id, std::move(chosen), request.url, now});
    // The reply has been moved into the entry, so its delay is read from there: started at 1000
    // with a delay of 250, it is due at 1250.
    inFlight_.back().dueMs = now + inFlight_.back().reply.delayMs;
}

void FakeTransport::cancel(Id id) {
    auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const InFlight& f) { return f.id == id; });
    // A request already answered is no longer queued, so it is not marked as cancelled.
    if (it == inFlight_.end()) return;
    inFlight_.erase(it);
    for (auto& c : requests_)
        if (c.id == id) c.cancelled = true;
}

void FakeTransport::poll(std::vector<Event>& events) {
    double now = clock_.runtimeMs();
    for (auto it = inFlight_.begin(); it != inFlight_.end();) {
        if (it->reply.trickle) events.push_back(Event{it->id, false, {}});
        // Silent and trickling replies stay queued whatever the time, until they are cancelled.
        if (it->reply.never || it->reply.trickle || now < it->dueMs) {
            ++it;
            continue;
        }
        Response r;
        r.kind = it->reply.failure;
        r.message = it->reply.message;
        r.url = it->reply.finalUrl.empty() ? it->url : it->reply.finalUrl;
        // A transport failure carries no status, headers or body, only its kind, message and URL.
        if (r.ok()) {
            r.status = it->reply.status;
            r.headers = it->reply.headers;
            r.body = it->reply.body;
        }
        events.push_back(Event{it->id, true, std::move(r)});
        it = inFlight_.erase(it);
    }
}

}  // namespace rt::net
