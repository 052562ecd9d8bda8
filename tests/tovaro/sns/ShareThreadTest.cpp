#include "tovaro/sns/ShareThread.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "tovaro/sns/ServiceThread.h"

namespace tovaro {
namespace {

TEST(ShareThreadTest, OnlyTheThreeNetworksAreKnown) {
    EXPECT_NO_THROW(ShareThread({"twitter", "mixi", "facebook"}, "T"));
    try {
        ShareThread({"twitter", "myspace"}, "T");
        FAIL();
    } catch (const rt::ArgumentError& e) {
        EXPECT_EQ(e.message(), "provider_name=myspace is illegal provider name");
    }
}

TEST(ShareThreadTest, ANetworkThreadMustSupplyItsThreeOperations) {
    struct Bare : ServiceThread {
        Bare() : ServiceThread("twitter", "T", std::nullopt) {}
        using ServiceThread::createService;
        using ServiceThread::postImage;
        using ServiceThread::postMessage;
    } bare;
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const rt::IllegalOperationError& e) {
            return e.message();
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(message([&] { bare.postMessage("T", nullptr); }), "ServiceThread#postMessageはサブクラスで実装する必要があります");
    EXPECT_EQ(message([&] { bare.postImage("T", "u", nullptr); }), "ServiceThread#postImageはサブクラスで実装する必要があります");
    EXPECT_EQ(message([&] { bare.createService(); }), "ServiceThread#crateServiceはサブクラスで実装する必要があります");
    EXPECT_EQ(bare.response().providerName, "twitter");
}

}  // namespace
}  // namespace tovaro
