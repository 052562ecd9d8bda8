#include "runtime/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/Error.h"

namespace rt {
namespace {

AppOptions parseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "purrloft");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return AppOptions::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptionsTest, DefaultsWithoutArguments) {
    const AppOptions o = parseArgs({});
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.windowWidth, 640);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_EQ(o.os, "Desktop");
    EXPECT_EQ(o.frames, -1);
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.assetsDir.empty());
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_TRUE(o.invokeArguments.empty());
    EXPECT_TRUE(o.settings.empty());
}

TEST(AppOptionsTest, EveryKnownOption) {
    const AppOptions o = parseArgs({"--headless", "--frames", "30", "--screenshot", "out.png", "--os",
                                    "Linux 4.4 (Android)", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--width",
                                    "320", "--height", "568", "--set", "server.host=127.0.0.1:8080"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.os, "Linux 4.4 (Android)");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.windowWidth, 320);
    EXPECT_EQ(o.windowHeight, 568);
    EXPECT_EQ(o.setting("server.host"), "127.0.0.1:8080");
    EXPECT_TRUE(o.invokeArguments.empty());
}

TEST(AppOptionsTest, PlainArgumentsBecomeInvokeArgumentsInOrder) {
    const AppOptions o = parseArgs({"potemaru-purrloft://login", "--headless", "second"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.invokeArguments, (std::vector<std::string>{"potemaru-purrloft://login", "second"}));
}

TEST(AppOptionsTest, UnknownOptionsBecomeSettings) {
    const AppOptions o = parseArgs({"--log-host", "logs.example", "--tutorial=off", "--verbose"});
    EXPECT_EQ(o.setting("log-host"), "logs.example");
    EXPECT_EQ(o.setting("tutorial"), "off");
    // A switch without a value, last on the line.
    EXPECT_EQ(o.setting("verbose"), "true");
    EXPECT_EQ(o.setting("missing", "fallback"), "fallback");
    EXPECT_TRUE(o.invokeArguments.empty());
}

TEST(AppOptionsTest, UnknownSwitchDoesNotSwallowTheNextOption) {
    const AppOptions o = parseArgs({"--fast", "--headless"});
    EXPECT_EQ(o.setting("fast"), "true");
    EXPECT_TRUE(o.headless);
}

TEST(AppOptionsTest, SetKeepsEqualsSignsInTheValueAndLaterValuesWin) {
    const AppOptions o = parseArgs({"--set", "query=a=b", "--set", "k=1", "--set", "k=2", "--set", "empty="});
    EXPECT_EQ(o.setting("query"), "a=b");
    EXPECT_EQ(o.setting("k"), "2");
    EXPECT_EQ(o.setting("empty", "unset"), "");
}

TEST(AppOptionsTest, InlineValuesAndEndOfOptions) {
    const AppOptions o = parseArgs({"--frames=0", "--os=iPhone OS 17", "--", "--not-an-option"});
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.os, "iPhone OS 17");
    EXPECT_EQ(o.invokeArguments, (std::vector<std::string>{"--not-an-option"}));
}

TEST(AppOptionsTest, MalformedValuesAreArgumentErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"}, {"--frames", "12x"}, {"--frames", "-1"}, {"--frames"},
        {"--width", "0"},    {"--height", ""},    {"--width", "99999999999"},
        {"--screenshot"},    {"--data-dir", "--headless"},
        {"--set", "novalue"}, {"--set", "=value"}, {"--set"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        EXPECT_THROW(parseArgs(args), ArgumentError) << line;
    }
}

}  // namespace
}  // namespace rt
