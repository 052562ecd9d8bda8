#include "tovaro/util/NetworkUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tovaro/ad/AdTestApp.h"

namespace tovaro::test {
namespace {

using platform_server::Fault;

class NetworkUtilTest : public AdTestApp {
protected:

    // The probe's result once it has settled (frames of frameMs on the manual clock).
    std::optional<double> probe(double timeout = 10, double frameMs = 1) {
        std::optional<double> result;
        NetworkUtil::checkNetworkSpeed(timeout)->then([&](const async::Any& v) { result = v.value().asNumber(); });
        EXPECT_TRUE(pump([&] { return result.has_value(); }, frameMs));
        return result;
    }
};

TEST_F(NetworkUtilTest, AnAnswerOfTestGivesTheElapsedTimeOnTheDeviceClock) {
    const auto fast = probe();
    ASSERT_TRUE(fast);
    EXPECT_GE(*fast, 0);
    EXPECT_LT(*fast, 2500);
    const auto received = probes();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].params.size(), 1u);
    EXPECT_FALSE(received[0].params[0].first.empty());
    EXPECT_EQ(received[0].params[0].first.find_first_not_of("0123456789"), std::string::npos);

    // An answer held back while 3 s pass on the device clock.
    std::optional<double> slow;
    answerNextProbeAfter(3, [&] {
        NetworkUtil::checkNetworkSpeed()->then([&](const async::Any& v) { slow = v.value().asNumber(); });
    });
    ASSERT_TRUE(pump([&] { return slow.has_value(); }));
    EXPECT_GE(*slow, 3000);
}

TEST_F(NetworkUtilTest, AnythingButTestOrNoAnswerInTimeGivesMinusOne) {
    const std::pair<Fault, int> faults[] = {{Fault::WrongBody, 0}, {Fault::HugeBody, 1 << 20}, {Fault::Status500, 0},
                                            {Fault::NotJson, 0}};
    for (const auto& [fault, amount] : faults) {
        server.http().setFault("/check.txt", fault, amount, 1);
        EXPECT_EQ(probe(), -1) << static_cast<int>(fault);
    }
    // No answer: -1 at the time-out, and the request is given up.
    server.http().setFault("/check.txt", Fault::NoAnswer, 0, 1);
    EXPECT_EQ(probe(5, 100), -1);
    EXPECT_GE(headless->clock().runtimeMs(), 5000);
    EXPECT_EQ(http->numPending(), 0u);
    server.http().releaseHeld();

    // Without a network client the probe cannot start.
    http.reset();
    std::optional<double> none;
    NetworkUtil::checkNetworkSpeed()->then([&](const async::Any& v) { none = v.value().asNumber(); });
    EXPECT_FALSE(none);
    step();
    EXPECT_EQ(none, -1);
}

}  // namespace
}  // namespace tovaro::test
