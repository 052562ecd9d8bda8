/*
 * Checks how the operating system text given to the application becomes answers about the
 * platform. A headless application is built with a chosen text in its options, and the static
 * OsUtil queries are read while it is alive. A table pairs sample texts with the expected answers,
 * and a last test covers an application built without options.
 */
#include "velvane/util/OsUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"

namespace velvane {
namespace {

// FAIL leaves the test at once when construction succeeds, so the message check runs only after
// the expected error was thrown.
TEST(OsUtilTest, ConstructionIsRefused) {
    try {
        OsUtil util;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "インスタンスは生成できません");
    }
}

TEST(OsUtilTest, TestsOfTheOperatingSystemDescription) {
    struct Case {
        const char* os;
        bool android, ios, iphone, ipod, ipad, iphone3gs, iphone4, ipod3g, ipod4g, emulator;
    };
    // The answers are not exclusive: "iPhone OS 7.0 iPad3,4" is an iPhone and an iPad, while plain
    // "iPad3,4" lacks the system's name and is an iPad alone. In these rows the emulator answer is
    // true exactly where neither Android nor iOS is.
    const Case cases[] = {
        {"Desktop", false, false, false, false, false, false, false, false, false, true},
        {"Linux 3.4.67-g1a2b3c4", true, false, false, false, false, false, false, false, false, false},
        {"iPhone OS 7.1 iPhone5,2", false, true, true, false, false, false, false, false, false, false},
        {"iPhone OS 6.1 iPhone2,1", false, true, true, false, false, true, false, false, false, false},
        {"iPhone OS 6.1 iPhone3,1", false, true, true, false, false, false, true, false, false, false},
        // The system's name "iPhone OS" makes every iOS device an iPhone too.
        {"iPhone OS 5.1 iPod touch 4G", false, true, true, true, false, false, false, false, true, false},
        {"iPhone OS 4.2 iPod touch 3G", false, true, true, true, false, false, false, true, false, false},
        {"iPhone OS 7.0 iPad3,4", false, true, true, false, true, false, false, false, false, false},
        {"iPad3,4", false, true, false, false, true, false, false, false, false, false},
        {"Windows 10", false, false, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        rt::AppOptions options;
        options.os = c.os;
        // The application lives for one pass of the loop, so it is gone before the next row builds
        // its own.
        rt::test::HeadlessApp h(options);
        EXPECT_EQ(OsUtil::os(), c.os);
        EXPECT_EQ(OsUtil::isAndroid(), c.android) << c.os;
        EXPECT_EQ(OsUtil::isIos(), c.ios) << c.os;
        EXPECT_EQ(OsUtil::isIphone(), c.iphone) << c.os;
        EXPECT_EQ(OsUtil::isIpod(), c.ipod) << c.os;
        EXPECT_EQ(OsUtil::isIpad(), c.ipad) << c.os;
        EXPECT_EQ(OsUtil::isIPhone3GS(), c.iphone3gs) << c.os;
        EXPECT_EQ(OsUtil::isIPhone4(), c.iphone4) << c.os;
        EXPECT_EQ(OsUtil::isIpod3G(), c.ipod3g) << c.os;
        EXPECT_EQ(OsUtil::isIpod4G(), c.ipod4g) << c.os;
        EXPECT_EQ(OsUtil::isEmulator(), c.emulator) << c.os;
    }
}

TEST(OsUtilTest, TheDefaultSettingIsTheDesktop) {
    rt::test::HeadlessApp h;
    EXPECT_EQ(OsUtil::os(), "Desktop");
    EXPECT_TRUE(OsUtil::isEmulator());
}

}  // namespace
}  // namespace velvane
