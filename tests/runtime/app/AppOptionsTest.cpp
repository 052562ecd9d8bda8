/*
 * Checks how AppOptions::parse turns a command line into settings. parseArgs puts a program name
 * in front and hands over an argv as main would get it. The cases cover the defaults, the known
 * options with values inline or in the next argument, plain arguments, and lines that are refused.
 * A malformed line ends in an ArgumentError and not in a partly filled result.
 */
#include "runtime/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/Error.h"

namespace rt {
namespace {

AppOptions parseArgs(std::vector<std::string> args) {
    // The program name takes argv[0], which parse skips; without it the first real argument would
    // be lost.
    args.insert(args.begin(), "purrloft");
    std::vector<const char*> argv;
    // The pointers go into the strings of args, which must not change from here on. The options
    // are read after args is gone, so they have to own what they keep.
    for (const auto& a : args) argv.push_back(a.c_str());
    return AppOptions::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptionsTest, DefaultsWithoutArguments) {
    const AppOptions o = parseArgs({});
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.windowWidth, 640);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_EQ(o.os, "Desktop");
    // -1 means that no count was given. 0 could not serve for that, as --frames=0 is a valid
    // request.
    EXPECT_EQ(o.frames, -1);
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.assetsDir.empty());
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_TRUE(o.input.empty());
    EXPECT_FALSE(o.help);
    EXPECT_TRUE(o.invokeArguments.empty());
    EXPECT_TRUE(o.settings.empty());
}

TEST(AppOptionsTest, EveryKnownOption) {
    // A value is the whole next argument: the spaces and brackets of the system name and the colon
    // before the port come through untouched.
    const AppOptions o = parseArgs({"--headless", "--frames", "30", "--screenshot", "out.png", "--os",
                                    "Linux 4.4 (Android)", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--width",
                                    "320", "--height", "568", "--set", "server.host=127.0.0.1:8080",
                                    "--input", "play.txt"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.os, "Linux 4.4 (Android)");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.windowWidth, 320);
    EXPECT_EQ(o.windowHeight, 568);
    EXPECT_EQ(o.setting("server.host"), "127.0.0.1:8080");
    EXPECT_EQ(o.input, "play.txt");
    EXPECT_FALSE(o.help);
    EXPECT_TRUE(o.invokeArguments.empty());
}

TEST(AppOptionsTest, HelpInEitherFormWhereverItStands) {
    // In the last case --help stands between another option and a plain argument, so it is not
    // bound to the first place.
    const std::vector<std::vector<std::string>> cases = {{"--help"}, {"-h"}, {"--headless", "--help", "x://y"}};
    for (const auto& args : cases) EXPECT_TRUE(parseArgs(args).help) << args.front();
    EXPECT_NE(std::string(AppOptions::usage()).find("--input FILE"), std::string::npos);
}

TEST(AppOptionsTest, PlainArgumentsBecomeInvokeArgumentsInOrder) {
    const AppOptions o = parseArgs({"potemaru-purrloft://login", "--headless", "second"});
    EXPECT_TRUE(o.headless);
    // The option between the two plain arguments is taken out without disturbing their order.
    EXPECT_EQ(o.invokeArguments, (std::vector<std::string>{"potemaru-purrloft://login", "second"}));
}

TEST(AppOptionsTest, UnknownOptionsAreErrorsThatNameThem) {
    // --Headless shows that case matters, and --fast that a good option further on does not save
    // the line.
    const std::vector<std::vector<std::string>> cases = {
        {"--log-host", "logs.example"}, {"--tutorial=off"}, {"--verbose"}, {"--fast", "--headless"}, {"--Headless"},
    };
    for (const auto& args : cases) {
        try {
            parseArgs(args);
            ADD_FAILURE() << args.front() << " was accepted";
        } catch (const ArgumentError& e) {
            // The name is reported without an inline value: --tutorial=off is named as --tutorial.
            // Where there is no '=', find gives npos and substr keeps the whole text.
            EXPECT_EQ(std::string(e.what()), "unknown option " + args.front().substr(0, args.front().find('=')));
        }
    }
    EXPECT_EQ(parseArgs({}).setting("missing", "fallback"), "fallback");
}

TEST(AppOptionsTest, SetKeepsEqualsSignsInTheValueAndLaterValuesWin) {
    // The first '=' splits name and value, so query=a=b holds a=b. "empty=" counts as set, so the
    // empty text is returned and not the fallback.
    const AppOptions o = parseArgs({"--set", "query=a=b", "--set", "k=1", "--set", "k=2", "--set", "empty="});
    EXPECT_EQ(o.setting("query"), "a=b");
    EXPECT_EQ(o.setting("k"), "2");
    EXPECT_EQ(o.setting("empty", "unset"), "");
}

TEST(AppOptionsTest, InlineValuesAndEndOfOptions) {
    // The bare -- ends the options and is dropped itself; what follows is passed on as plain text,
    // even with dashes in front.
    const AppOptions o = parseArgs({"--frames=0", "--os=iPhone OS 17", "--", "--not-an-option"});
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.os, "iPhone OS 17");
    EXPECT_EQ(o.invokeArguments, (std::vector<std::string>{"--not-an-option"}));
}

TEST(AppOptionsTest, MalformedValuesAreArgumentErrors) {
    // Among these are text behind a number (12x), values below the range (-1 frames, a width of
    // 0), one too large for an int, a flag given a value and a --set without a name. --data-dir
    // followed by --headless counts as lacking its value, so a forgotten path does not swallow the
    // next option.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"}, {"--frames", "12x"}, {"--frames", "-1"}, {"--frames"},
        {"--width", "0"},    {"--height", ""},    {"--width", "99999999999"},
        {"--screenshot"},    {"--data-dir", "--headless"}, {"--input"}, {"--headless=yes"},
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
