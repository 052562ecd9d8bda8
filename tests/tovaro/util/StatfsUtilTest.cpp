/*
 * Checks when the free-space warning triggers on Android, iOS and the desktop. The operating
 * system string passed to start picks the branch; the free space then comes from a fake extension
 * on Android or an injected function on iOS. Results are read from isLowCapacity or from the
 * recorded dialogs, which exist once start has run.
 */
#include "tovaro/util/StatfsUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/native/ExtensionContext.h"
#include "runtime/native/FakeDialogs.h"
#include "support/HeadlessApp.h"
#include "velvane/Velvane.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro {
namespace {

constexpr const char* ANDROID = "Linux 4.14.117";
constexpr const char* IOS = "iPhone OS 16.2 iPhone14,2";

// Kept outside the tests so that the captureless lambda given to StatfsUtil can read it, and a new
// value takes effect without installing the function again.
double iosBytes = 0;

class StatfsUtilTest : public ::testing::Test {
protected:
    void start(const std::string& os) {
        rt::AppOptions options;
        options.os = os;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        velvane::Velvane::init(headless->stage(), 320, 480, [] {});
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        velvane::NativeUi::setNativeDialogs(dialogs);
    }
    void TearDown() override {
        StatfsUtil::setIosFreeBytesForTest(nullptr);
        rt::native::ExtensionContext::resetForTest();
        velvane::NativeUi::resetForTest();
        velvane::Velvane::resetForTest();
        headless.reset();
    }
    // The device's extension answers this for the internal memory.
    static void replyWith(rt::Value reply) {
        rt::native::ExtensionContext::installExtension(
            "jp.co.orvel.ane.statfs", [reply](const std::string&) {
                // The outer function creates a context and the inner one answers its calls. reply
                // is copied into both, so it outlives this helper. Function names other than
                // GetAvailableInternalMemory get -1.
                return [reply](const std::string& function, const std::vector<rt::Value>&) {
                    return function == "GetAvailableInternalMemory" ? reply : rt::Value(-1);
                };
            });
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::shared_ptr<rt::native::FakeDialogs> dialogs;
};

TEST_F(StatfsUtilTest, AndroidWarnsAtOrBelow150AndNotWhenItCannotTell) {
    start(ANDROID);
    // The limit includes its own value: 150 warns and 151 does not. Negative replies mean the
    // space is unknown and give no warning, while 0 is a real reading and does.
    const std::pair<rt::Value, bool> cases[] = {
        {rt::Value(150), true}, {rt::Value(151), false}, {rt::Value(0), true}, {rt::Value(-1), false},
        {rt::Value(-7), false}, {rt::Value(120.0), true}, {rt::Value("12"), true},  // not a number: counts as 0
    };
    for (const auto& [reply, low] : cases) {
        replyWith(reply);
        EXPECT_EQ(StatfsUtil::isLowCapacity(), low) << reply.toString();
    }
    // With no extension factory there is no reading at all, which must count as unknown and not as
    // 0.
    rt::native::ExtensionContext::installExtension("jp.co.orvel.ane.statfs", nullptr);
    EXPECT_FALSE(StatfsUtil::isLowCapacity());
}

TEST_F(StatfsUtilTest, AlertShowsTheNativeDialogOnceWhenLow) {
    start(ANDROID);
    replyWith(rt::Value(100));
    StatfsUtil::alertLowCapacity();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "内部メモリ不足");
    EXPECT_EQ(dialogs->shown()[0].labels, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(dialogs->shown()[0].message.rfind("端末内部メモリ（システムメモリ）の残量が少なくなっています。", 0), 0u);
    replyWith(rt::Value(500));
    StatfsUtil::alertLowCapacity();
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(StatfsUtilTest, IosComparesTheFreeBytesWith300MiB) {
    start(IOS);
    StatfsUtil::setIosFreeBytesForTest([] { return iosBytes; });
    // 300 * 1024 * 1024 is 314572800. Unlike on Android the limit itself does not warn; one byte
    // less does, and -1 again means unknown.
    const std::pair<double, bool> cases[] = {{314572799, true}, {314572800, false}, {-1, false}, {0, true}};
    for (const auto& [bytes, low] : cases) {
        iosBytes = bytes;
        EXPECT_EQ(StatfsUtil::isLowCapacity(), low) << bytes;
    }
}

TEST_F(StatfsUtilTest, TheDesktopNeverWarns) {
    start("Desktop");
    // A reply of 1 would warn on Android, so the silence here comes from the platform and not from
    // the reading.
    replyWith(rt::Value(1));
    EXPECT_FALSE(StatfsUtil::isLowCapacity());
    StatfsUtil::alertLowCapacity();
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
}  // namespace tovaro
