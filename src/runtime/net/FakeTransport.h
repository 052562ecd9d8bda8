#pragma once
// A transport for tests: answers requests from a script on the manual clock (after a delay,
// never, or with a transport failure) and keeps every request it was given.
#include <string>
#include <vector>

#include "runtime/app/TimeSource.h"
#include "runtime/net/Transport.h"

namespace rt::net {

class FakeTransport : public Transport {
public:
    struct Reply {
        int status = 200;
        std::string body;
        Headers headers;
        std::string finalUrl;  // empty: the request's URL
        // Runtime ms from the start until the reply (or failure) arrives; the first poll at or
        // after that moment reports it.
        double delayMs = 0;
        // Anything but Ok fails the transfer after the delay, with message.
        ResultKind failure = ResultKind::Ok;
        std::string message;
        // No answer ever: a silent server, for time-outs.
        bool never = false;
        // Data on every poll and never an answer: a server that sends a byte at a time.
        bool trickle = false;
    };
    struct Captured {
        Id id;
        Request request;
        double startMs;
        bool cancelled = false;
    };

    explicit FakeTransport(const TimeSource& clock) : clock_(clock) {}

    // Answers the next request whose URL contains urlPart (and whose method is method, when
    // given): routes are tried in the order added; a route is used once unless repeat is set.
    void reply(std::string urlPart, Reply reply, std::string method = "", bool repeat = false);
    void replyAlways(std::string urlPart, Reply reply, std::string method = "") {
        this->reply(std::move(urlPart), std::move(reply), std::move(method), true);
    }
    // Convenience: a 200 with that body.
    static Reply ok(std::string body, double delayMs = 0);
    // What an unmatched request gets; by default a connect failure "no scripted reply".
    void setFallback(Reply reply) { fallback_ = std::move(reply); }

    const std::vector<Captured>& requests() const { return requests_; }
    const Request& lastRequest() const;
    int numInFlight() const { return static_cast<int>(inFlight_.size()); }

    void start(Id id, const Request& request) override;
    void cancel(Id id) override;
    void poll(std::vector<Event>& events) override;

private:
    struct Route {
        std::string method;
        std::string urlPart;
        Reply reply;
        bool repeat;
    };
    struct InFlight {
        Id id;
        Reply reply;
        std::string url;
        double dueMs;
    };

    const TimeSource& clock_;
    std::vector<Route> routes_;
    std::vector<Captured> requests_;
    std::vector<InFlight> inFlight_;
    Reply fallback_{0, "", {}, "", 0, ResultKind::ConnectFailed, "no scripted reply", false, false};
};

}  // namespace rt::net
