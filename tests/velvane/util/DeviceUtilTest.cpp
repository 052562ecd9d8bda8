/*
 * Checks how a device name is chosen from the operating system string of the running app. A Linux
 * system is described by model and version from the property file, an iPhone string is returned as
 * it is, and anything else tested here is "unknown".
 */
#include "velvane/util/DeviceUtil.h"

#include <gtest/gtest.h>

#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "velvane/development/Console.h"

namespace velvane {
namespace {

class DeviceUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Silences the log line that a missing property file causes.
        Console::setOutputForTest([](const std::string&) {});
        DeviceUtil::setPropertyFileForTest(dir.file("build.prop"));
    }
    void TearDown() override {
        // The properties are cached statically and would carry over into the next test.
        DeviceUtil::resetForTest();
        Console::setOutputForTest(nullptr);
    }
    // The caller must keep the returned app alive while it asks for the name.
    static std::unique_ptr<rt::test::HeadlessApp> appOn(const std::string& os) {
        rt::AppOptions options;
        options.os = os;
        return std::make_unique<rt::test::HeadlessApp>(options);
    }
    rt::test::TempDir dir;
};

TEST_F(DeviceUtilTest, AndroidNameComesFromThePropertyFileReadOnce) {
    rt::File::writeText(dir.file("build.prop"), "ro.product.model=SO-01F\nro.build.version.release=4.4.2\n");
    auto h = appOn("Linux 3.4.0-perf");
    EXPECT_EQ(DeviceUtil::getName(), "SO-01F  ver4.4.2");
    rt::File::writeText(dir.file("build.prop"), "ro.product.model=Other\n");
    // The file has changed, but the values from the first read are used.
    EXPECT_EQ(DeviceUtil::getName(), "SO-01F  ver4.4.2");
}

TEST_F(DeviceUtilTest, AndroidWithoutPropertiesIsUnknownAndroid) {
    auto h = appOn("Linux 3.4.0-perf");
    EXPECT_EQ(DeviceUtil::getName(), "unknown android");
}

TEST_F(DeviceUtilTest, AbsentFieldsPrintAsNull) {
    rt::File::writeText(dir.file("build.prop"), "ro.product.model\n");
    auto h = appOn("Linux");
    // The model line has no "=", so its value is absent and prints as "null"; the version was
    // never mentioned and is an empty string.
    EXPECT_EQ(DeviceUtil::getName(), "null  ver");
}

TEST_F(DeviceUtilTest, OtherSystems) {
    {
        auto h = appOn("iPhone OS 7.1 iPhone6,1");
        EXPECT_EQ(DeviceUtil::getName(), "iPhone OS 7.1 iPhone6,1");
    }
    auto h = appOn("Desktop");
    EXPECT_EQ(DeviceUtil::getName(), "unknown");
}

}  // namespace
}  // namespace velvane
