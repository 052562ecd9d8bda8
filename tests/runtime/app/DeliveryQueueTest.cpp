/*
 * Checks that posted work waits for a frame of the app and then runs in posting order, as one
 * batch fixed when the delivery begins. Work is a closure that may post more, throw, or destroy
 * the queue it came from. A HeadlessApp steps frames by hand, so what ran between two steps can be
 * read from a log or a counter.
 */
#include "runtime/app/DeliveryQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"

namespace rt {
namespace {

TEST(DeliveryQueueTest, WorkRunsInTheNextFramesDeliveryAndWhatItPostsWaitsForTheFrameAfter) {
    test::HeadlessApp h;
    DeliveryQueue queue(&h.app());
    std::vector<std::string> ran;
    queue.post([&] {
        ran.push_back("first");
        queue.post([&] { ran.push_back("posted while delivering"); });
    });
    queue.post([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    h.stepFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    h.stepFrame();
    EXPECT_EQ(ran.back(), "posted while delivering");
    EXPECT_TRUE(queue.empty());
}

TEST(DeliveryQueueTest, AFailingDeliveryIsReportedAndTheRestStillRun) {
    test::HeadlessApp h;
    test::UncaughtErrors errors(h.app());
    DeliveryQueue queue(&h.app());
    int ran = 0;
    // The throwing closure is posted first, so a count of 1 shows that the batch went on after it.
    queue.post([] { throw Error("the listener failed"); });
    queue.post([&] { ++ran; });
    h.stepFrame();
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "the listener failed");
}

TEST(DeliveryQueueTest, ADeliveryThatDestroysItsQueueEndsTheBatchAndAGoneQueueDeliversNothing) {
    test::HeadlessApp h;
    auto queue = std::make_unique<DeliveryQueue>(&h.app());
    int ran = 0;
    queue->post([&] {
        ++ran;
        // The queue goes away inside its own delivery, so the loop must not touch its members once
        // this closure returns. The second closure is dropped and the count stays at 1.
        queue.reset();
    });
    queue->post([&] { ++ran; });
    h.stepFrame();
    EXPECT_EQ(ran, 1);

    auto dropped = std::make_unique<DeliveryQueue>(&h.app());
    dropped->post([&] { ++ran; });
    dropped.reset();
    h.stepFrame();
    EXPECT_EQ(ran, 1);

    // Without an app, only deliverNow() runs it.
    DeliveryQueue manual(nullptr);
    manual.post([&] { ++ran; });
    h.stepFrame();
    EXPECT_EQ(ran, 1);
    manual.deliverNow();
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace rt
