/*
 * Drives the client against a scripted transport and a manual clock, so that answers, delays and
 * failures fall on exact times with no network. An accepted request reaches the transport when it
 * is made, but its callback runs from a later step, whether it brings an answer, a time-out or a
 * refusal. In the fixture tests advance() or step() does that work; a separate test builds the
 * client from an app and lets the app's frames do it.
 */
#include "runtime/net/Http.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/App.h"
#include "runtime/app/TimeSource.h"
#include "runtime/base/Error.h"
#include "runtime/net/FakeTransport.h"

namespace {

using rt::net::FakeTransport;
using rt::net::Http;
using rt::net::Request;
using rt::net::Response;
using rt::net::ResultKind;

struct HttpFixture : ::testing::Test {
    rt::ManualClock clock;
    // Not owned: it points into the transport that http holds, and goes stale when a test replaces
    // http.
    FakeTransport* fake = nullptr;
    std::unique_ptr<Http> http;

    void SetUp() override {
        auto t = std::make_unique<FakeTransport>(clock);
        fake = t.get();
        http = std::make_unique<Http>(clock, std::move(t));
    }
    void advance(double ms) {
        // The clock moves first so that the step sees the new time and delivers what has just
        // fallen due.
        clock.advance(ms);
        http->step();
    }
    static Request get(std::string url) {
        Request r;
        r.url = std::move(url);
        return r;
    }
};

using HttpTest = HttpFixture;

TEST_F(HttpTest, AnswersComeOnALaterStepAfterTheirDelay) {
    fake->reply("/cgi-bin/json", FakeTransport::ok(R"({"st":1767225600.5})", 300));
    std::optional<Response> got;
    http->request(get("https://time.example/cgi-bin/json"), [&](const Response& r) { got = r; });
    EXPECT_FALSE(got);
    // The delay is 300: nothing at 299, the answer at exactly 300.
    advance(299);
    EXPECT_FALSE(got);
    advance(1);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->text(), R"({"st":1767225600.5})");
    EXPECT_EQ(got->url, "https://time.example/cgi-bin/json");
    EXPECT_EQ(http->numPending(), 0u);
}

TEST_F(HttpTest, AnImmediateAnswerStillWaitsForTheNextStep) {
    fake->replyAlways("", FakeTransport::ok("x"));
    int calls = 0;
    http->request(get("http://a/"), [&](const Response&) {
        ++calls;
        // A request made inside a callback is answered on a later step, not this one.
        http->request(get("http://a/again"), [&](const Response&) { ++calls; });
    });
    EXPECT_EQ(calls, 0);
    http->step();
    EXPECT_EQ(calls, 1);
    http->step();
    EXPECT_EQ(calls, 2);
}

TEST_F(HttpTest, RequestsAreCapturedWithMethodHeadersAndBody) {
    Request r;
    r.method = "POST";
    r.url = "https://api.example/_jsonrpc/applications";
    r.header("Content-Type", "application/json-rpc").header("Authorization", "OAuth secret");
    r.body = R"({"method":"m","params":[],"id":1})";
    // No step follows: the transport has the request as soon as it is made. A null callback is
    // accepted.
    http->request(r, nullptr);
    ASSERT_EQ(fake->requests().size(), 1u);
    const Request& sent = fake->lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, r.body);
    EXPECT_EQ(sent.headers, r.headers);
}

TEST_F(HttpTest, IdleTimeOutRunsOnTheRuntimeClock) {
    FakeTransport::Reply silent;
    silent.never = true;
    fake->reply("", silent);
    std::optional<Response> got;
    Request r = get("https://ntp-a.example/cgi-bin/json");
    r.idleTimeoutMs = 1000;
    auto id = http->request(r, [&](const Response& res) { got = res; });
    advance(999);
    EXPECT_FALSE(got);
    EXPECT_TRUE(http->pending(id));
    advance(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, ResultKind::TimedOut);
    EXPECT_FALSE(got->message.empty());
    // A time-out also cancels the transfer in the transport, so it does not stay in flight with
    // nobody waiting.
    EXPECT_TRUE(fake->requests()[0].cancelled);
    EXPECT_EQ(fake->numInFlight(), 0);
}

TEST_F(HttpTest, TotalTimeOutAndALateAnswer) {
    // The answer falls due at 11000, a second after the limit. The clock later goes on to 15000,
    // past that point, and the callback must not run again.
    fake->reply("", FakeTransport::ok("late", 11000));
    std::vector<Response> got;
    Request r = get("https://cdn.example/img.png");
    r.timeoutMs = 10000;
    http->request(r, [&](const Response& res) { got.push_back(res); });
    advance(10000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, ResultKind::TimedOut);
    advance(5000);
    EXPECT_EQ(got.size(), 1u);
}

// Data arriving keeps an idle time-out from firing; only silence counts.
TEST_F(HttpTest, IncomingDataRestartsTheIdleTimeOut) {
    // A transport run by hand: the flags, switched between steps, decide whether the next poll
    // reports nothing, a sign of data or a finished answer.
    struct Trickle : rt::net::Transport {
        std::vector<Id> ids;
        bool sendData = false;
        bool finish = false;
        void start(Id id, const Request&) override { ids.push_back(id); }
        void cancel(Id) override { ids.clear(); }
        void poll(std::vector<Event>& events) override {
            for (Id id : ids) {
                if (finish) {
                    Response r;
                    r.status = 200;
                    // true marks the end of the transfer; the event with false below tells only
                    // that data came.
                    events.push_back(Event{id, true, r});
                } else if (sendData) {
                    events.push_back(Event{id, false, {}});
                }
            }
            // Cleared after the loop, since emptying ids inside it would invalidate the iteration.
            if (finish) ids.clear();
        }
    };
    auto t = std::make_unique<Trickle>();
    Trickle* trickle = t.get();
    // Destroys the fixture's client and its fake transport, so fake must not be used in this test.
    http = std::make_unique<Http>(clock, std::move(t));
    std::optional<Response> got;
    Request r = get("https://slow.example/");
    r.idleTimeoutMs = 1000;
    http->request(r, [&](const Response& res) { got = res; });
    advance(900);
    trickle->sendData = true;
    // Data comes at 1000, the very moment the limit is reached, so a step has to take in events
    // before it checks for time-outs. The silence then starts anew and is 900 long at 1900, still
    // under the limit.
    advance(100);
    trickle->sendData = false;
    advance(900);
    EXPECT_FALSE(got);
    trickle->finish = true;
    advance(50);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, ResultKind::Ok);
}

TEST_F(HttpTest, CancelledRequestsNeverCallBack) {
    fake->replyAlways("", FakeTransport::ok("x", 100));
    int a = 0, b = 0;
    // The first callback reads this by reference; it is filled in below, before a step can run
    // that callback.
    Http::Id idB = 0;
    http->request(get("http://a/1"), [&](const Response&) {
        ++a;
        http->cancel(idB);  // finished in the same step, but not yet called back
    });
    idB = http->request(get("http://a/2"), [&](const Response&) { ++b; });
    auto idC = http->request(get("http://a/3"), [&](const Response&) { FAIL() << "cancelled"; });
    http->cancel(idC);
    // Cancelling twice, or cancelling an id that is not in use, does nothing.
    http->cancel(idC);
    http->cancel(9999);
    // Both remaining answers fall due in this step. The first request's callback runs first and
    // cancels the second, so b stays 0.
    advance(100);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(fake->requests()[2].cancelled);
    EXPECT_EQ(http->numPending(), 0u);
}

TEST_F(HttpTest, TransportFailuresArriveAsResultKinds) {
    const std::pair<ResultKind, const char*> kinds[] = {
        {ResultKind::DnsFailed, "Could not resolve host"},
        {ResultKind::ConnectFailed, "Connection refused"},
        {ResultKind::TlsFailed, "certificate verify failed"},
        {ResultKind::Failed, "Recv failure"},
    };
    for (const auto& [kind, message] : kinds) {
        FakeTransport::Reply fail;
        fail.failure = kind;
        fail.message = message;
        fake->reply("", fail);
        std::optional<Response> got;
        http->request(get("https://x.example/"), [&](const Response& r) { got = r; });
        advance(1);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->kind, kind);
        EXPECT_EQ(got->message, message);
        EXPECT_EQ(got->status, 0);
        EXPECT_FALSE(got->succeeded());
    }
}

TEST_F(HttpTest, ErrorStatusesAreResponsesWithHeaders) {
    FakeTransport::Reply r = FakeTransport::ok("oops");
    r.status = 500;
    r.headers = {{"Content-Type", "text/plain"}, {"X-Id", "1"}, {"x-id", "2"}};
    fake->reply("", r);
    std::optional<Response> got;
    http->request(get("https://x.example/"), [&](const Response& res) { got = res; });
    advance(0);
    ASSERT_TRUE(got);
    // ok() tells that an HTTP answer arrived, succeeded() also that its status is a good one. A
    // 500 has the first and not the second.
    EXPECT_TRUE(got->ok());
    EXPECT_FALSE(got->succeeded());
    EXPECT_EQ(got->status, 500);
    EXPECT_EQ(got->header("content-type"), "text/plain");
    // Names match without regard to case, and of two equal names the first gives the value.
    EXPECT_EQ(got->header("X-ID"), "1");
    EXPECT_TRUE(got->hasHeader("x-Id"));
    EXPECT_EQ(got->header("Missing"), "");
}

TEST_F(HttpTest, UnsafeRequestsFailWithoutAnyIO) {
    Request badScheme = get("file:///etc/passwd");
    Request badHeader = get("https://x.example/");
    badHeader.header("Authorization", "OAuth token\r\nX-Injected: 1");
    Request badName = get("https://x.example/");
    badName.header("X-A: b", "c");
    for (const Request& r : {badScheme, badHeader, badName, get("javascript:alert(1)"), get("")}) {
        std::optional<Response> got;
        http->request(r, [&](const Response& res) { got = res; });
        // Even a refusal known at once waits for a step, so request() does not call back from
        // inside itself.
        EXPECT_FALSE(got);
        http->step();
        ASSERT_TRUE(got) << r.url;
        EXPECT_EQ(got->kind, ResultKind::Failed);
    }
    EXPECT_TRUE(fake->requests().empty());
    // Upper-case schemes are still web addresses.
    http->request(get("HTTPS://x.example/"), nullptr);
    EXPECT_EQ(fake->requests().size(), 1u);
}

TEST_F(HttpTest, ABodyOverTheCapFailsAsANetworkError) {
    http->setMaxBodyBytes(10);
    struct Case {
        size_t bodySize;
        size_t requestCap;  // 0: the client's
        bool ok;
    };
    // A request's own cap replaces the client's 10 in both directions: 5 bytes fail under a cap of
    // 4, and 11 pass under 64. A body of exactly the cap passes.
    const Case cases[] = {{10, 0, true}, {11, 0, false}, {4, 4, true}, {5, 4, false}, {11, 64, true}};
    for (const auto& c : cases) {
        fake->reply("", FakeTransport::ok(std::string(c.bodySize, 'x')));
        Request r = get("https://x.example/big");
        r.maxBodyBytes = c.requestCap;
        std::optional<Response> got;
        http->request(r, [&](const Response& res) { got = res; });
        advance(0);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ok(), c.ok) << c.bodySize << " / " << c.requestCap;
        EXPECT_EQ(fake->lastRequest().maxBodyBytes, c.requestCap ? c.requestCap : 10u);
        if (!c.ok) {
            EXPECT_EQ(got->kind, ResultKind::Failed);
            EXPECT_TRUE(got->body.empty());
        }
    }
}

TEST_F(HttpTest, AThrowingCallbackDoesNotStrandTheOthers) {
    fake->replyAlways("", FakeTransport::ok("x"));
    int later = 0;
    http->request(get("http://a/1"), [&](const Response&) { throw rt::Error("first"); });
    http->request(get("http://a/2"), [&](const Response&) { ++later; });
    // The step runs its other callbacks before it passes on the first one's error.
    EXPECT_THROW(http->step(), rt::Error);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(http->numPending(), 0u);
}

TEST(HttpAppTest, TheAppsFramesDeliverAndReportErrors) {
    rt::ManualClock clock;
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options, &clock);
    auto t = std::make_unique<FakeTransport>(clock);
    t->replyAlways("", FakeTransport::ok("hello", 20));
    Http http(app, std::move(t));
    EXPECT_EQ(Http::current(), &http);
    std::string got;
    http.request(Request{"GET", "http://localhost/"}, [&](const Response& r) {
        got = r.text();
        throw rt::Error("handler failed");
    });
    int uncaught = 0;
    app.sigUncaughtError().add([&](rt::UncaughtErrorEvent& e) {
        ++uncaught;
        e.preventDefault();
    });
    // stepFrame moves the manual clock itself, so the delay of 20 is over on the second frame of
    // 10.
    app.stepFrame(10);
    EXPECT_EQ(got, "");
    app.stepFrame(10);
    EXPECT_EQ(got, "hello");
    EXPECT_EQ(uncaught, 1);
}

TEST(HttpAppTest, TheBodyCapIsASettingOfTheApp) {
    rt::ManualClock clock;
    // Settings that are not a whole positive number fall back to the default; 12kB is not read as
    // 12.
    const std::pair<const char*, size_t> cases[] = {
        {"4096", 4096}, {"", Http::DEFAULT_MAX_BODY_BYTES}, {"-1", Http::DEFAULT_MAX_BODY_BYTES},
        {"12kB", Http::DEFAULT_MAX_BODY_BYTES}, {"0", Http::DEFAULT_MAX_BODY_BYTES}};
    for (const auto& [setting, cap] : cases) {
        rt::AppOptions options;
        options.headless = true;
        if (*setting) options.settings[Http::KEY_MAX_BODY_BYTES] = setting;
        rt::App app(options, &clock);
        Http http(app, std::make_unique<FakeTransport>(clock));
        EXPECT_EQ(http.maxBodyBytes(), cap) << setting;
    }
}

}  // namespace
