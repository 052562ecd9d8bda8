/*
 * Loads the time from a service and checks the offset it gives to the date source, first against a
 * real local server, then against a fake transport. A load ends in one signal whether it succeeds
 * or fails, and a failure puts the offset back to 0. The runtime clock moves only when a test
 * steps it, while network traffic needs real time, so the helpers pump frames of zero length until
 * an answer is in. Body and faults must be set before load().
 */
#include "velvane/timer/DateLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform-server/LoopbackServer.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/FakeTransport.h"
#include "runtime/net/Http.h"
#include "TimerFixture.h"
#include "velvane/util/RandomUtil.h"

namespace velvane::test {
namespace {

using platform_server::Fault;
using platform_server::ReceivedRequest;
using platform_server::Reply;

// The time service on 127.0.0.1, answering "/cgi-bin/json" with a scripted body.
class DateLoaderTest : public TimerFixture {
protected:
    void SetUp() override {
        TimerFixture::SetUp();
        // The handler reads the body when a request arrives, so a test can change it between
        // loads.
        server.route("GET", DateLoader::PATH, [this](const ReceivedRequest&) { return Reply::json(body); });
        server.start();
        http = std::make_unique<rt::net::Http>(headless->app(), std::make_unique<rt::net::CurlTransport>());
        // Both mirrors are the same server, which makes the random choice irrelevant to the tests
        // that do not set it.
        DateLoader::setMirrors({server.url(""), server.url("")});
        DateLoader::sigLoadDate().add([this] { ++signals; });
        // One request first, so the server is surely serving when a test ends.
        bool answered = false;
        rt::net::Request ping;
        ping.url = server.url("/ping");
        http->request(ping, [&](const rt::net::Response&) { answered = true; });
        pumpUntil([&] { return answered; });
        // Forgets the first request, so that the counts in the tests cover just the requests made
        // by load().
        server.clearReceived();
    }
    void TearDown() override {
        // The client closes its connections before the server stops, since an open one would hold
        // the stop.
        http.reset();
        server.stop();
        RandomUtil::resetRandomSource();
        TimerFixture::TearDown();
    }
    // Frames without moving the clock until done() holds (bounded by real time).
    void pumpUntil(const std::function<bool()>& done) {
        // Gives up after 2000 rounds, so a missing answer fails the following expectation instead
        // of hanging the test.
        for (int i = 0; i < 2000 && !done(); ++i) {
            headless->stepFrame(0);
            http->wait(5);
        }
    }
    void awaitSignal() {
        // Returns at once if a signal was already counted, so a repeated load needs the counter
        // set back first.
        pumpUntil([this] { return signals > 0; });
    }

    platform_server::LoopbackServer server;
    std::unique_ptr<rt::net::Http> http;
    std::string body;
    int signals = 0;
};

TEST_F(DateLoaderTest, AGoodAnswerSetsTheOffset) {
    const double device = clock().wallMs();
    body = R"({"id":"ntp-a1.nict.go.jp","it":0,"st":1767229200.25,"leap":36})";
    DateLoader::load();
    // The signal comes on a later frame, so a listener added right after load() still hears it.
    EXPECT_EQ(signals, 0) << "never inside load";
    awaitSignal();
    EXPECT_EQ(signals, 1);
    // The answer is in seconds: 1767229200.25 * 1000 = 1767229200250 ms. The other fields do not
    // enter the result. The sum is exact because the device clock stood still during the wait.
    EXPECT_DOUBLE_EQ(DateSource::currentDate(), 1767229200250.0);
    EXPECT_DOUBLE_EQ(DateSource::dateOffsetMills(), 1767229200250.0 - device);
    ASSERT_EQ(server.numReceived(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
    EXPECT_EQ(server.received()[0].path, "/cgi-bin/json");
    EXPECT_TRUE(server.received()[0].params.empty());
}

TEST_F(DateLoaderTest, AnswersWithoutAPlausibleTimeLeaveTheDeviceClock) {
    struct Case {
        const char* name;
        const char* body;
        Fault fault;
    };
    const Case cases[] = {
        {"empty object", "{}", Fault::None},
        {"not JSON", "", Fault::NotJson},
        {"far future", R"({"st":99999999999})", Fault::None},
        {"before 2020", R"({"st":1262304000})", Fault::None},
        {"st not a number", R"({"st":"soon"})", Fault::None},
        {"server error", "{}", Fault::Status500},
    };
    for (const auto& c : cases) {
        // Starts from an offset of 12345 ms, so the 0 expected below proves that the failed load
        // cleared it.
        DateSource::initDate(clock().wallMs() + 12345);
        signals = 0;
        body = c.body;
        // A fault stays set until it is cleared and would spill over into the next case.
        server.clearFaults();
        if (c.fault != Fault::None) server.setFault(DateLoader::PATH, c.fault);
        DateLoader::load();
        awaitSignal();
        EXPECT_EQ(signals, 1) << c.name;
        EXPECT_EQ(DateSource::dateOffsetMills(), 0) << c.name;
    }
}

TEST_F(DateLoaderTest, AStallPastTheIdleTimeOutFallsBackToTheDeviceClock) {
    server.setFault(DateLoader::PATH, Fault::NoAnswer);
    DateSource::initDate(clock().wallMs() + 5000);
    DateLoader::load();
    // Waits for the request to reach the server before moving the clock, so the idle time counted
    // next belongs to a request truly under way.
    pumpUntil([this] { return server.numReceived() > 0; });
    ASSERT_EQ(server.numReceived(), 1u);
    // 20 frames of 40 ms make the 800 ms; the short waits let the transport work in between.
    for (int i = 0; i < 20; ++i) {
        headless->stepFrame(40);
        http->wait(1);
    }
    EXPECT_EQ(signals, 0) << "800 ms without data is not yet a failure";
    // Allows up to 200 * 40 = 8000 ms more for the time-out to strike.
    for (int i = 0; i < 200 && signals == 0; ++i) {
        headless->stepFrame(40);
        http->wait(1);
    }
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(DateSource::dateOffsetMills(), 0);
    // Lets go of the request the server is still holding, before the tear-down stops it.
    server.releaseHeld();
}

TEST_F(DateLoaderTest, OneMirrorIsChosenAtRandom) {
    platform_server::LoopbackServer other;
    other.route("GET", DateLoader::PATH, [](const ReceivedRequest&) { return Reply::json(R"({"st":1800000000})"); });
    other.start();
    DateLoader::setMirrors({server.url(""), other.url("")});
    // With two mirrors 0.75 falls in the upper half and picks the second one. The servers answer
    // different times, so the date tells which was asked.
    RandomUtil::setRandomSource([] { return 0.75; });
    body = R"({"st":1700000000})";
    DateLoader::load();
    awaitSignal();
    EXPECT_EQ(DateSource::currentDate(), 1800000000000.0);
    EXPECT_EQ(server.numReceived(), 0u);
    // Its keep-alive connection would hold the other server's stop.
    http.reset();
    other.stop();
}

TEST_F(DateLoaderTest, DevelopmentWithAPresetDateSendsNoRequest) {
    tovaro::Platform::setIsDevelopment(true);
    DateLoader::debugDate = 1800000000000.0;
    // The preset date is in place as soon as load() returns; just the signal is put off.
    DateLoader::load();
    EXPECT_EQ(DateSource::currentDate(), 1800000000000.0);
    step(1, 5);
    EXPECT_EQ(signals, 0) << "0.005 s of frame time";
    // The frames add up to 15 ms, so the signal's delay lies between 5 and 15 ms of frame time.
    step(1, 10);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(server.numReceived(), 0u);
}

TEST_F(DateLoaderTest, WithoutMirrorsTheDeviceClockIsUsed) {
    DateLoader::setMirrors({"", ""});
    DateSource::initDate(clock().wallMs() + 5000);
    DateLoader::load();
    EXPECT_EQ(signals, 0);
    // Even without a request the signal waits for the next frame, as it does after a real answer.
    headless->stepFrame(0);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(DateSource::dateOffsetMills(), 0);
}

// A server that keeps sending a byte every half second never runs out the idle time-out; the
// overall deadline still ends the wait, on the runtime clock, with the device clock.
TEST_F(TimerFixture, ATricklingTimeServiceGivesUpAtItsDeadline) {
    auto transport = std::make_unique<rt::net::FakeTransport>(clock());
    rt::net::FakeTransport::Reply trickle;
    trickle.trickle = true;
    // The reply is tied to the path, so it serves whichever mirror is picked.
    transport->replyAlways(DateLoader::PATH, trickle);
    rt::net::Http http(headless->app(), std::move(transport));
    DateLoader::setMirrors({"https://time-a.example", "https://time-b.example"});
    int signals = 0;
    DateLoader::sigLoadDate().add([&] { ++signals; });
    // An offset other than 0, so that falling back to the device clock can be seen.
    DateSource::initDate(clock().wallMs() + 5000);
    DateLoader::load();
    const double start = headless->app().getTimer();
    while (signals == 0 && headless->app().getTimer() - start < 60000) headless->stepFrame(500);
    EXPECT_EQ(signals, 1);
    // The extra 500 ms are one frame, the coarsest step at which the deadline can be noticed.
    EXPECT_LE(headless->app().getTimer() - start, DateLoader::DEADLINE_MS + 500);
    EXPECT_EQ(DateSource::dateOffsetMills(), 0);
}

}  // namespace
}  // namespace velvane::test
