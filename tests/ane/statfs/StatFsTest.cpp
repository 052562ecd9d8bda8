/*
 * Checks that the free-space queries reach the native extension on Android and give -1 when the
 * system is another one, the extension is missing or the object is disposed. The fixture holds the
 * headless app whose system description decides the platform. Two tests replace the extension,
 * with a recording fake or with none, and the last one uses the simulated extension as it is.
 */
#include "ane/statfs/StatFs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Number.h"
#include "runtime/native/ExtensionContext.h"
#include "support/HeadlessApp.h"

namespace ane {
namespace {

class StatFsTest : public ::testing::Test {
protected:
    void start(const std::string& os) {
        rt::AppOptions options;
        options.os = os;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
    }
    void TearDown() override {
        rt::native::ExtensionContext::resetForTest();
        headless.reset();
    }
    std::unique_ptr<rt::test::HeadlessApp> headless;
};

TEST_F(StatFsTest, CallsTheThreeFunctionsWithoutArgumentsOnAndroid) {
    start("Linux 5.10");
    std::vector<std::string> calls;
    std::string contextType;
    rt::native::ExtensionContext::installExtension(StatFs::EXTENSION_ID, [&](const std::string& type) {
        contextType = type;
        return [&](const std::string& function, const std::vector<rt::Value>& args) -> rt::Value {
            // Logs the name with the argument count, so "/0" in the expected list proves that
            // nothing was passed.
            calls.push_back(function + "/" + rt::numberToString(static_cast<double>(args.size())));
            // Answers with the number of calls so far. The expected 1, 2 and 3 thus show that each
            // getter makes one call and returns that call's own result.
            return rt::Value(static_cast<int32_t>(calls.size()));
        };
    });
    StatFs statFs;
    EXPECT_TRUE(StatFs::isAndroid());
    EXPECT_EQ(contextType, "type");
    EXPECT_EQ(statFs.getAvailableInternalMemory(), 1);
    EXPECT_EQ(statFs.getAvailableExternalMemory(), 2);
    EXPECT_EQ(statFs.getAvailableDownloadCache(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"GetAvailableInternalMemory/0", "GetAvailableExternalMemory/0",
                                               "GetAvailableDownloadCache/0"}));
    // The fake is still installed here, so the -1 below comes from the disposed context.
    statFs.dispose();
    EXPECT_FALSE(statFs.hasContext());
    EXPECT_EQ(statFs.getAvailableInternalMemory(), -1);
}

TEST_F(StatFsTest, MinusOneOffAndroidOrWithoutTheExtension) {
    start("Desktop");
    EXPECT_EQ(StatFs().getAvailableInternalMemory(), -1);
    // Ends the desktop app before the next start, which would otherwise construct the second app
    // while the first still exists.
    headless.reset();
    start("Linux 5.10");
    rt::native::ExtensionContext::installExtension(StatFs::EXTENSION_ID, nullptr);
    StatFs missing;
    EXPECT_FALSE(missing.hasContext());
    EXPECT_EQ(missing.getAvailableInternalMemory(), -1);
}

TEST_F(StatFsTest, TheSimulatedExtensionReportsRealFreeMegabytes) {
    start("Linux 5.10");
    StatFs statFs;
    // The free space depends on the machine, so only its sign is checked; that is enough to tell
    // it from the failure value -1.
    EXPECT_GE(statFs.getAvailableInternalMemory(), 0);
}

}  // namespace
}  // namespace ane
