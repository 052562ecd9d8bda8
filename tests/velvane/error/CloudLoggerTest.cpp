/*
 * Sends reports through the static CloudLogger over real HTTP to a loopback server and compares
 * what arrives with what was logged. A test sets the address, logs, then pumps frames until the
 * server has counted the requests and the client has finished them. The logger belongs to no
 * single app object, so it is reset after each test before the client and the app are destroyed.
 */
#include "velvane/error/CloudLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform-server/LoopbackServer.h"
#include "runtime/base/Error.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"

namespace velvane {
namespace {

using platform_server::LoopbackServer;
using platform_server::ReceivedRequest;
using platform_server::Reply;

// A headless app whose HTTP client is real, against a collector on 127.0.0.1.
class CloudLoggerTest : public ::testing::Test {
protected:
    // The server must be listening before a test asks it for its url. The route answers ok, so a
    // report succeeds unless a test sets a fault.
    void SetUp() override {
        server.route("POST", "/log", [](const ReceivedRequest&) { return Reply::text("ok"); });
        server.start();
        startApp({});
    }
    // The logger is reset while the client and app still exist. Those two then go in the reverse
    // order of their creation, and the server stops last, when no client is left to talk to it.
    void TearDown() override {
        CloudLogger::resetForTest();
        http.reset();
        errors.reset();
        headless.reset();
        server.stop();
    }
    // May be called again within a test to replace the app, for instance with other settings. The
    // client and the error recorder were built on the old app, so they are destroyed before it.
    void startApp(rt::AppOptions options) {
        http.reset();
        errors.reset();
        headless.reset();
        headless = std::make_unique<rt::test::HeadlessApp>(std::move(options));
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        http = std::make_unique<rt::net::Http>(headless->app(), std::make_unique<rt::net::CurlTransport>());
    }
    // Frames until the server has n requests and the client has nothing pending (bounded).
    bool pumpUntil(size_t n) {
        // The loop ends after 2000 rounds, so a lost request fails the test instead of hanging it.
        for (int i = 0; i < 2000; ++i) {
            headless->stepFrame();
            // Both conditions are needed: the server can have counted a request whose reply the
            // client has not yet handled. The count is a lower bound, so a test that cares about
            // extra requests must check the exact number itself.
            if (server.numReceived() >= n && http->numPending() == 0) return true;
            http->wait(5);
        }
        return false;
    }

    LoopbackServer server;
    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    std::unique_ptr<rt::net::Http> http;
};

TEST_F(CloudLoggerTest, PostsExactlyTheFieldBodyByteForByte) {
    CloudLogger::setCollectorUrl(server.url(""));
    // The samples cover mixed line ends and tabs, multi-byte characters, and characters with a
    // meaning in form encoding such as plus, ampersand and percent. The last one passes its
    // length, 3 + 1 + 4 = 8, because a plain C string would end at the NUL.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "行1\n\t行2\r\n\t\t行3",
        "家賃MAX! クラゲもこぴ 🐟 ｶﾅ",
        "a+b=c&d=%20 e;f?g#h/i\\j\"k'l",
        std::string("nul\0byte", 8),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // Clearing per text lets the exact count of one below apply to this text alone.
        server.clearReceived();
        CloudLogger::log(text);
        ASSERT_TRUE(pumpUntil(1));
        const auto got = server.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "POST");
        EXPECT_EQ(got[0].path, "/log");
        EXPECT_EQ(got[0].header("Content-Type"), "application/x-www-form-urlencoded");
        const auto fields = rt::net::UrlEncoding::parseForm(got[0].body);
        // An ampersand sent unescaped would split the text into further fields, so the count is
        // checked before the content. The content is then compared both as parsed here from the
        // raw body and as the server parsed it.
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].first, "body");
        EXPECT_EQ(fields[0].second, text);
        ASSERT_EQ(got[0].params.size(), 1u);
        EXPECT_EQ(got[0].param("body"), text);
    }
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(CloudLoggerTest, TwoReportsInOneFrameAreTwoRequests) {
    CloudLogger::setCollectorUrl(server.url("/"));
    CloudLogger::log("one");
    CloudLogger::log("two");
    ASSERT_TRUE(pumpUntil(2));
    std::vector<std::string> bodies;
    for (const auto& r : server.received()) bodies.push_back(r.param("body"));
    // The two requests are independent and may arrive in either order, so the bodies are sorted
    // before comparing.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"one", "two"}));
}

TEST_F(CloudLoggerTest, TheAddressComesFromTheAppSettingUnlessOverridden) {
    rt::AppOptions options;
    options.settings[CloudLogger::URL_SETTING] = server.url("");
    // Settings are handed over when the app is built, so the app from SetUp has to be replaced.
    startApp(options);
    EXPECT_EQ(CloudLogger::collectorUrl(), server.url(""));
    CloudLogger::log("from the setting");
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(server.received()[0].param("body"), "from the setting");

    // The override wins over the setting at once, and the call after it brings the setting back,
    // which shows that overriding does not overwrite the setting.
    CloudLogger::setCollectorUrl("http://127.0.0.1:1");
    EXPECT_EQ(CloudLogger::collectorUrl(), "http://127.0.0.1:1");
    CloudLogger::setCollectorUrl("");
    EXPECT_EQ(CloudLogger::collectorUrl(), server.url(""));
}

TEST_F(CloudLoggerTest, WithoutAnAddressNothingIsSent) {
    EXPECT_EQ(CloudLogger::collectorUrl(), "");
    CloudLogger::log("lost");
    // Checked before any frame runs: the report is given up inside log itself, not queued for
    // later. The frames that follow confirm that nothing goes out afterwards.
    EXPECT_EQ(http->numPending(), 0u);
    headless->stepFrames(5);
    EXPECT_EQ(server.numReceived(), 0u);
}

TEST_F(CloudLoggerTest, FailedDeliveriesAreDroppedWithoutRetry) {
    CloudLogger::setCollectorUrl(server.url(""));
    server.setFault("/log", platform_server::Fault::Status500);
    CloudLogger::log("server error");
    // A reply with status 500 still counts as a received request, so this wait succeeds and the
    // server's count stands at 1.
    ASSERT_TRUE(pumpUntil(1));
    CloudLogger::setCollectorUrl("http://127.0.0.1:1");
    CloudLogger::log("nobody listens");
    CloudLogger::setCollectorUrl("ftp://127.0.0.1/");
    CloudLogger::log("wrong scheme");
    // Neither of the last two reports can reach the server, so the wait is on the client's pending
    // count alone, for up to 500 rounds.
    for (int i = 0; i < 500 && http->numPending() > 0; ++i) {
        headless->stepFrame();
        http->wait(5);
    }
    EXPECT_EQ(http->numPending(), 0u);
    headless->stepFrames(10);
    // Still 1 after ten more frames: the report answered with 500 was not sent again. The empty
    // error list shows that failed deliveries do not surface as uncaught errors.
    EXPECT_EQ(server.numReceived(), 1u);
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(CloudLoggerTest, StateTraceIndentsAndIsSentWhole) {
    CloudLogger::addTab();
    CloudLogger::addTab();
    CloudLogger::addState("load");
    EXPECT_EQ(CloudLogger::state(), "\n\t\tload");
    CloudLogger::clearState();
    // Clearing the trace keeps the indentation, so the depth is still 2 here and four steps down
    // lead to -2.
    CloudLogger::decTab();
    CloudLogger::decTab();
    CloudLogger::decTab();
    CloudLogger::decTab();
    EXPECT_EQ(CloudLogger::tabNum(), -2);
    // A negative depth is kept but writes no tabs. Three steps up from -2 give 1, hence the single
    // tab before the next state.
    CloudLogger::addState("flat");
    CloudLogger::addTab();
    CloudLogger::addTab();
    CloudLogger::addTab();
    CloudLogger::addState("one");
    EXPECT_EQ(CloudLogger::state(), "\nflat\n\tone");

    CloudLogger::setCollectorUrl(server.url(""));
    CloudLogger::logState();
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(server.received()[0].param("body"), "\nflat\n\tone");
}

TEST_F(CloudLoggerTest, LogErrorSendsTheErrorText) {
    CloudLogger::setCollectorUrl(server.url(""));
    CloudLogger::logError(rt::RangeError("out of range"));
    ASSERT_TRUE(pumpUntil(1));
    // The trailing null stands for the running actor: the error is logged outside any actor's
    // update.
    EXPECT_EQ(server.received()[0].param("body"), "out of range null");
}

}  // namespace
}  // namespace velvane
