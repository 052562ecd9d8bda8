/*
 * Exercises the local HTTP server with real requests sent through the curl transport. Tests
 * register routes, set faults by path, send requests and then read back what the server recorded.
 * The client makes progress only while it is stepped, so a test that leaves a request open has to
 * pump the client itself until the server has seen it.
 */
#include "platform-server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/app/TimeSource.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"

namespace {

using platform_server::Fault;
using platform_server::LoopbackServer;
using platform_server::ReceivedRequest;
using platform_server::Reply;

// Turns the asynchronous Http into a blocking call for tests that need just the answer.
struct Client {
    // Declared before http, whose initializer uses it, because members are built in order of
    // declaration.
    rt::ManualClock clock;
    rt::net::Http http{clock, std::make_unique<rt::net::CurlTransport>()};

    // Steps the client until the callback has stored a response, for at most 3000 rounds. The
    // result is empty if none came.
    std::optional<rt::net::Response> send(const std::string& method, const std::string& url, std::string body = "") {
        rt::net::Request r;
        r.method = method;
        r.url = url;
        r.body = std::move(body);
        std::optional<rt::net::Response> got;
        http.request(r, [&](const rt::net::Response& res) { got = res; });
        for (int i = 0; i < 3000 && !got; ++i) {
            http.step();
            if (!got) http.wait(10);
        }
        return got;
    }
};

TEST(LoopbackServerTest, RoutesByMethodAndPathAndRecordsEverything) {
    LoopbackServer server;
    int port = server.start();
    EXPECT_GT(port, 0);
    EXPECT_EQ(server.url("/x"), "http://127.0.0.1:" + std::to_string(port) + "/x");
    server.route("GET", "/a", [](const ReceivedRequest&) { return Reply::text("get a"); });
    server.route("*", "/a", [](const ReceivedRequest& r) { return Reply::text("any " + r.method); });
    // The second GET handler for /a replaces the first. It also wins over the "*" route, which is
    // left to answer other methods such as PUT.
    server.route("GET", "/a", [](const ReceivedRequest& r) { return Reply::text("get a again " + r.param("q")); });
    Client c;
    // The escapes E5 AE B6 are the UTF-8 bytes of 家. The query is split off, so the recorded path
    // is just /a.
    EXPECT_EQ(c.send("GET", server.url("/a?q=%E5%AE%B6"))->text(), "get a again 家");
    EXPECT_EQ(c.send("PUT", server.url("/a"), "x=1")->text(), "any PUT");
    EXPECT_EQ(c.send("GET", server.url("/b"))->status, 404);
    auto received = server.received();
    // The request that got a 404 is recorded too.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].path, "/a");
    EXPECT_EQ(received[0].param("q"), "家");
    EXPECT_EQ(received[1].method, "PUT");
    EXPECT_EQ(received[1].body, "x=1");
    EXPECT_EQ(received[2].path, "/b");
    server.clearReceived();
    EXPECT_EQ(server.numReceived(), 0u);
}

TEST(LoopbackServerTest, FaultsApplyPerPathAndAreUsedUp) {
    LoopbackServer server;
    server.start();
    server.route("*", "/a", [](const ReceivedRequest&) { return Reply::text("a"); });
    server.route("*", "/b", [](const ReceivedRequest&) { return Reply::text("b"); });
    server.setFault("/a", Fault::Status500, 0, 2);
    // The empty path matches any request, and the last argument is how often the fault applies.
    // The first request to /b uses this one up, the next two to /a get status 500, and after that
    // both routes answer normally.
    server.setFault("", Fault::NotJson, 0, 1);
    Client c;
    EXPECT_EQ(c.send("GET", server.url("/b"))->header("Content-Type"), "text/html");
    EXPECT_EQ(c.send("GET", server.url("/a"))->status, 500);
    EXPECT_EQ(c.send("GET", server.url("/a"))->status, 500);
    EXPECT_EQ(c.send("GET", server.url("/a"))->text(), "a");
    EXPECT_EQ(c.send("GET", server.url("/b"))->text(), "b");
    server.setFault("", Fault::Delay, 20);
    EXPECT_EQ(c.send("GET", server.url("/b"))->text(), "b");
    server.clearFaults();
}

TEST(LoopbackServerTest, PrefixRoutesAndBodyFaults) {
    LoopbackServer server;
    server.start();
    server.routePrefix("GET", "/s/", [](const ReceivedRequest& r) { return Reply::text("store " + r.path); });
    // The longest matching prefix wins, and an exact route wins over a prefix. Both are registered
    // after the shorter prefix.
    server.routePrefix("GET", "/s/special/", [](const ReceivedRequest&) { return Reply::text("longest"); });
    server.route("GET", "/s/exact", [](const ReceivedRequest&) { return Reply::text("exact"); });
    Client c;
    EXPECT_EQ(c.send("GET", server.url("/s/PURRLOFT"))->text(), "store /s/PURRLOFT");
    EXPECT_EQ(c.send("GET", server.url("/s/special/x"))->text(), "longest");
    EXPECT_EQ(c.send("GET", server.url("/s/exact"))->text(), "exact");
    // A prefix route is bound to its method as well, so POST finds nothing.
    EXPECT_EQ(c.send("POST", server.url("/s/PURRLOFT"))->status, 404);
    // Faults on the same path are used in the order they were set. For HugeBody the third argument
    // is the body's length.
    server.setFault("/s/a", Fault::WrongBody, 0, 1);
    server.setFault("/s/a", Fault::HugeBody, 5000, 1);
    EXPECT_EQ(c.send("GET", server.url("/s/a"))->text(), "wrong answer");
    EXPECT_EQ(c.send("GET", server.url("/s/a"))->text(), std::string(5000, 'x'));
    EXPECT_EQ(c.send("GET", server.url("/s/a"))->text(), "store /s/a");
}

TEST(LoopbackServerTest, AHeldRequestIsAnsweredWhenReleased) {
    LoopbackServer server;
    server.start();
    server.route("GET", "/check.txt", [](const ReceivedRequest&) { return Reply::text("test"); });
    server.setFault("/check.txt", Fault::Hold, 0, 1);
    Client c;
    std::optional<rt::net::Response> got;
    rt::net::Request r;
    r.url = server.url("/check.txt");
    c.http.request(r, [&](const rt::net::Response& res) { got = res; });
    // Waits until the server has the request, which it counts before any reply is sent. Releasing
    // earlier could come before the request is held.
    for (int i = 0; i < 3000 && server.numReceived() == 0; ++i) {
        c.http.step();
        c.http.wait(10);
    }
    ASSERT_EQ(server.numReceived(), 1u);
    // One more step gives a reply sent too early the chance to show up.
    c.http.step();
    EXPECT_FALSE(got);
    server.releaseHeld();
    for (int i = 0; i < 3000 && !got; ++i) {
        c.http.step();
        if (!got) c.http.wait(10);
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->text(), "test");
}

TEST(LoopbackServerTest, StopLetsHeldRequestsGoAndCanBeRepeated) {
    LoopbackServer server;
    server.start();
    // No count is given here, and stop is called while the request is still unanswered.
    server.setFault("", Fault::NoAnswer);
    Client c;
    std::optional<rt::net::Response> got;
    rt::net::Request r;
    r.url = server.url("/held");
    c.http.request(r, [&](const rt::net::Response& res) { got = res; });
    for (int i = 0; i < 3000 && server.numReceived() == 0; ++i) {
        c.http.step();
        c.http.wait(10);
    }
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    server.stop();
    // A second stop must do no harm.
    server.stop();
    // Only one request ever arrived, so waiting for two with no time allowed gives false.
    EXPECT_FALSE(server.waitForRequests(2, 0));
}

}  // namespace
