/*
 * Sends requests through the curl transport over real sockets and compares what the client got
 * with what the server recorded. A test first sets routes or faults on the server, then calls
 * fetch, which steps the client until the callback has stored a response. Two tests make the
 * request themselves, because they must act while the server holds it unanswered: one moves the
 * clock and one cancels. Runtime time stands still unless a test moves it, so a slow machine does
 * not set off the client's time-outs.
 */
#include "runtime/net/CurlTransport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform-server/LoopbackServer.h"
#include "runtime/app/TimeSource.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"

namespace {

using platform_server::Fault;
using platform_server::LoopbackServer;
using platform_server::ReceivedRequest;
using platform_server::Reply;
using rt::net::Http;
using rt::net::Request;
using rt::net::Response;
using rt::net::ResultKind;

// Real I/O against a server on 127.0.0.1; time-outs still run on the manual clock.
struct CurlFixture : ::testing::Test {
    rt::ManualClock clock;
    LoopbackServer server;
    std::unique_ptr<Http> http;

    void SetUp() override {
        server.start();
        http = std::make_unique<Http>(clock, std::make_unique<rt::net::CurlTransport>());
    }
    void TearDown() override {
        // The client goes first, while the server it talks to still exists. One test has stopped
        // the server already, so stop() must accept a second call.
        http.reset();
        server.stop();
    }
    // Steps the client until done() holds, waiting for socket activity between steps; a
    // generous bound keeps a broken transfer from hanging the test.
    bool pump(const std::function<bool()>& done) {
        // done() is asked right after a step, so an answer that step delivered ends the loop
        // without another wait.
        for (int i = 0; i < 3000; ++i) {
            http->step();
            if (done()) return true;
            http->wait(10);
        }
        return false;
    }
    std::optional<Response> fetch(Request r) {
        // Stays empty if the pump gives up, so callers assert it before they read the response.
        std::optional<Response> got;
        http->request(r, [&](const Response& res) { got = res; });
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns one.
        EXPECT_TRUE(pump([&] { return got.has_value(); })) << r.url;
        return got;
    }
    Request get(const std::string& path) {
        Request r;
        r.url = server.url(path);
        return r;
    }
};

using CurlTransportTest = CurlFixture;

TEST_F(CurlTransportTest, FormPostArrivesByteIdentical) {
    server.route("POST", "/log", [](const ReceivedRequest&) { return Reply::text("OK"); });
    // The texts hold characters that a form body must escape, such as %, &, =, +, line breaks and
    // multi-byte UTF-8. The last needs its length of 8 spelled out, since a plain literal would
    // end at the NUL after "nul".
    const std::string texts[] = {
        "",
        "createSceneAndStart retry=3",
        "エラー: 時間の読み込みに失敗しました\n\tat GameTimer.load()\r\n\t\tat 100% + 50 & more=yes;",
        std::string("nul\0byte", 8),
    };
    for (const auto& text : texts) {
        // Without this the count of one below would hold in the first pass only.
        server.clearReceived();
        Request r = get("/log");
        r.method = "POST";
        r.body = rt::net::UrlEncoding::formBody({{"body", text}});
        auto got = fetch(r);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, 200);
        EXPECT_EQ(got->text(), "OK");
        auto received = server.received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "POST");
        // The request sets no Content-Type, so the form type is what a POST body goes out with by
        // default.
        EXPECT_EQ(received[0].header("Content-Type"), "application/x-www-form-urlencoded");
        ASSERT_EQ(received[0].params.size(), 1u);
        EXPECT_EQ(received[0].params[0].first, "body");
        EXPECT_EQ(received[0].params[0].second, text);
    }
}

TEST_F(CurlTransportTest, StatusHeadersAndRequestHeaders) {
    server.route("POST", "/_jsonrpc/applications", [](const ReceivedRequest& req) {
        Reply r = Reply::json(R"({"result":)" + std::string(req.body.empty() ? "null" : "1") + R"(,"id":1})", 201);
        // Replacing the headers does not lose the JSON type, which the test still finds in the
        // response.
        r.headers = {{"X-Trace", "abc"}};
        return r;
    });
    Request r = get("/_jsonrpc/applications");
    r.method = "POST";
    r.header("Content-Type", "application/json-rpc").header("Authorization", "OAuth token-1");
    r.body = R"({"method":"getApplicationWithoutTx","params":["x"],"id":1767225600000})";
    auto got = fetch(r);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, ResultKind::Ok);
    EXPECT_EQ(got->status, 201);
    EXPECT_EQ(got->header("x-trace"), "abc");
    EXPECT_EQ(got->header("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(got->text(), R"({"result":1,"id":1})");
    EXPECT_EQ(got->url, server.url("/_jsonrpc/applications"));
    auto received = server.received().at(0);
    EXPECT_EQ(received.header("authorization"), "OAuth token-1");
    // The type given in the request takes the place of the form default.
    EXPECT_EQ(received.header("content-type"), "application/json-rpc");
    EXPECT_EQ(received.body, r.body);
}

TEST_F(CurlTransportTest, RedirectsAreFollowedToWebAddressesOnly) {
    server.route("GET", "/old", [](const ReceivedRequest&) {
        Reply r = Reply::text("moved", 302);
        r.headers = {{"Location", "/new"}};
        return r;
    });
    server.route("GET", "/new", [](const ReceivedRequest&) { return Reply::text("here"); });
    server.route("GET", "/evil", [](const ReceivedRequest&) {
        Reply r = Reply::text("", 302);
        r.headers = {{"Location", "file:///etc/passwd"}};
        return r;
    });
    auto moved = fetch(get("/old"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 200);
    EXPECT_EQ(moved->text(), "here");
    // The url is the final address, made absolute from the relative Location.
    EXPECT_EQ(moved->url, server.url("/new"));

    auto evil = fetch(get("/evil"));
    ASSERT_TRUE(evil);
    // A refused redirect fails the whole request; the 302 is not handed back as the answer.
    EXPECT_EQ(evil->kind, ResultKind::Failed);
    EXPECT_EQ(evil->message.rfind("Redirect refused", 0), 0u) << evil->message;
    EXPECT_EQ(evil->body, "");

    Request stay = get("/old");
    // Without following, the 302 itself is the answer and its Location stays as the server wrote
    // it.
    stay.followRedirects = false;
    auto kept = fetch(stay);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->status, 302);
    EXPECT_EQ(kept->header("Location"), "/new");
}

TEST_F(CurlTransportTest, ScriptedServerFaults) {
    server.route("GET", "/cgi-bin/json", [](const ReceivedRequest&) { return Reply::json(R"({"st":1.5})"); });
    // Faults for one path are used up in the order they were set: the first request gets the 500,
    // the second the HTML page, the third the route's own JSON.
    server.setFault("/cgi-bin/json", Fault::Status500, 0, 1);
    server.setFault("/cgi-bin/json", Fault::NotJson, 0, 1);
    auto first = fetch(get("/cgi-bin/json"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 500);
    EXPECT_FALSE(first->succeeded());
    auto second = fetch(get("/cgi-bin/json"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 200);
    EXPECT_EQ(second->header("Content-Type"), "text/html");
    EXPECT_EQ(second->text().rfind("<html>", 0), 0u);
    auto third = fetch(get("/cgi-bin/json"));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->text(), R"({"st":1.5})");
    auto missing = fetch(get("/nothing"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(CurlTransportTest, ABodyOverTheCapIsCutOffAndFails) {
    server.route("GET", "/big", [](const ReceivedRequest&) { return Reply::text(std::string(1 << 18, 'x')); });
    server.route("GET", "/small", [](const ReceivedRequest&) { return Reply::text("test"); });
    Request big = get("/big");
    big.maxBodyBytes = 16;
    auto cut = fetch(big);
    ASSERT_TRUE(cut);
    // The body is 262144 bytes against a cap of 16. The result carries no cut-off piece, so a
    // caller cannot take a part for the whole.
    EXPECT_EQ(cut->kind, ResultKind::Failed);
    EXPECT_TRUE(cut->body.empty());
    Request small = get("/small");
    small.maxBodyBytes = 16;
    auto whole = fetch(small);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->succeeded());
    EXPECT_EQ(whole->text(), "test");
}

TEST_F(CurlTransportTest, IdleTimeOutOnTheRuntimeClockWithASilentServer) {
    server.setFault("/cgi-bin/json", Fault::NoAnswer);
    std::optional<Response> got;
    Request r = get("/cgi-bin/json");
    r.idleTimeoutMs = 1000;
    auto id = http->request(r, [&](const Response& res) { got = res; });
    // Real time passes while the request reaches the server, but the runtime clock stands.
    ASSERT_TRUE(pump([&] { return server.numReceived() == 1; }));
    EXPECT_FALSE(got);
    clock.advance(999);
    http->step();
    EXPECT_FALSE(got);
    EXPECT_TRUE(http->pending(id));
    clock.advance(1);
    http->step();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, ResultKind::TimedOut);
    server.releaseHeld();
}

TEST_F(CurlTransportTest, CancelAbandonsATransferInFlight) {
    server.setFault("/slow", Fault::NoAnswer);
    bool called = false;
    auto id = http->request(get("/slow"), [&](const Response&) { called = true; });
    // Waits until the server has the request, so the cancel hits a transfer under way and not one
    // still to be sent.
    ASSERT_TRUE(pump([&] { return server.numReceived() == 1; }));
    http->cancel(id);
    EXPECT_FALSE(http->pending(id));
    server.releaseHeld();
    server.clearFaults();
    server.route("GET", "/after", [](const ReceivedRequest&) { return Reply::text("fine"); });
    // This fetch keeps stepping the client after the held answer was let go, which would give a
    // stray callback its chance to run.
    auto after = fetch(get("/after"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text(), "fine");
    EXPECT_FALSE(called);
}

TEST_F(CurlTransportTest, ConnectionAndTlsFailuresHaveTheirKinds) {
    // TLS spoken to a plain HTTP server fails the handshake.
    Request tls;
    tls.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    auto handshake = fetch(tls);
    ASSERT_TRUE(handshake);
    EXPECT_EQ(handshake->kind, ResultKind::TlsFailed) << handshake->message;
    EXPECT_FALSE(handshake->message.empty());

    // Taken while the server runs; after stop() nothing listens on that port and the connection is
    // refused.
    std::string closedUrl = server.url("/");
    server.stop();
    Request refused;
    refused.url = closedUrl;
    auto conn = fetch(refused);
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->kind, ResultKind::ConnectFailed) << conn->message;
    EXPECT_EQ(conn->status, 0);

    Request dns;
    // The .invalid domain is reserved and never resolves.
    dns.url = "http://no-such-host.invalid/";
    auto unknown = fetch(dns);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->kind, ResultKind::DnsFailed) << unknown->message;
}

}  // namespace
