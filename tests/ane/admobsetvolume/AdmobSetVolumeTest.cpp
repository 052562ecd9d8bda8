/*
 * Checks on which systems the volume client forwards its calls to the native extension, and that a
 * missing or throwing extension causes no exception in the caller. The fixture starts a headless
 * app under a chosen system description and installs a fake extension that logs each call as text.
 * Each test does both before it constructs a client, then compares the log.
 */
#include "ane/admobsetvolume/AdmobSetVolume.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/native/ExtensionContext.h"
#include "support/HeadlessApp.h"

namespace ane {
namespace {

class AdmobSetVolumeTest : public ::testing::Test {
protected:
    void start(const std::string& os) {
        // Destroys the old app first; make_unique alone would construct the new one while the old
        // one still lives.
        headless.reset();
        rt::AppOptions options;
        options.os = os;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
    }
    void TearDown() override {
        // The fake captures the fixture, so it must not stay in use after the fixture is gone.
        rt::native::ExtensionContext::resetForTest();
        headless.reset();
    }
    // The extension records its calls; returns them.
    std::vector<std::string>& record() {
        // Two callbacks are nested: the outer one receives the context type and returns the
        // handler for the function calls. A setVolume call with the argument 0 is logged as
        // "setVolume 0".
        rt::native::ExtensionContext::installExtension(_AdmobSetVolume::EXTENSION_ID, [this](const std::string& type) {
            contextTypes.push_back(type);
            return [this](const std::string& function, const std::vector<rt::Value>& args) -> rt::Value {
                std::string call = function;
                for (const auto& a : args) call += " " + rt::numberToString(a.asNumber());
                calls.push_back(call);
                // Thrown after the logging, so a refused call still shows in the log.
                if (throwing) throw rt::Error("native side refused");
                return {};
            };
        });
        return calls;
    }
    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::vector<std::string> calls, contextTypes;
    bool throwing = false;
};

TEST_F(AdmobSetVolumeTest, SetsTheVolumeOnTheSystemsTheClientNames) {
    // The flag tells whether both calls must reach the extension. The false rows still expect a
    // context, so it is the system that silences them.
    const std::pair<const char*, bool> systems[] = {
        {"Windows 10", true},       {"Mac OS 14", true},          {"Linux 5.10 Android", true},
        {"iPhone OS 17 iPhone14,2", true}, {"iPadOS 17 iPad13,1", false}, {"iPod touch 7G", false},
        {"Desktop", false}};
    const std::vector<std::string> both = {"setVolume 0", "setVolume 1"};
    for (const auto& [os, sets] : systems) {
        start(os);
        // The returned reference is the fixture's own log, so clearing it drops the calls of the
        // previous row.
        record().clear();
        AdmobSetVolume client;
        EXPECT_TRUE(client.hasContext());
        client.setVolume(0);
        client.setVolume(1);
        EXPECT_EQ(calls, sets ? both : std::vector<std::string>{}) << os;
    }
    EXPECT_EQ(contextTypes.back(), "");
    EXPECT_STREQ(AdmobSetVolume::VERSION, "1.0.0-SNAPSHOT");
}

TEST_F(AdmobSetVolumeTest, AMissingOrRefusingExtensionChangesNothingElse) {
    start("Linux 5.10 Android");
    rt::native::ExtensionContext::installExtension(_AdmobSetVolume::EXTENSION_ID, nullptr);
    AdmobSetVolume missing;
    EXPECT_FALSE(missing.hasContext());
    EXPECT_NO_THROW(missing.setVolume(0));
    record();
    // The handler reads the flag at each call, so setting it after the installation takes effect.
    throwing = true;
    AdmobSetVolume refusing;
    EXPECT_NO_THROW(refusing.setVolume(1));
    EXPECT_EQ(calls, std::vector<std::string>{"setVolume 1"});
}

}  // namespace
}  // namespace ane
