/*
 * Checks how script text becomes a list of commands placed on frames, at 60 frames a second. A
 * running frame position moves on with waits and drags, and the other commands take its current
 * value without moving it. Malformed text and unreadable files end in an ArgumentError whose
 * message names the source.
 */
#include "runtime/app/InputScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "support/TempDir.h"

namespace rt {
namespace {

using Kind = InputScript::Command::Kind;

TEST(InputScriptTest, TimesBecomeFramesAndEachLineKeepsItsNumber) {
    const InputScript s = InputScript::parse(
        "# a look at the money screen\n"
        "\n"
        "wait 1.5\n"
        "  tap 160 240.5  \r\n"
        "drag 10 20 30 40 0.5\n"
        "key back\n"
        "type  ぽてまる #1 \n"
        "wait 0.001\n"
        "shot shots/money screen.jpg \n"
        "drag 0 0 1 1 0\n",
        "look.txt");
    EXPECT_EQ(s.name(), "look.txt");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_EQ(c[0].line, 4);
    EXPECT_EQ(c[0].frame, 90);
    EXPECT_DOUBLE_EQ(c[0].y, 240.5);
    EXPECT_EQ(c[1].kind, Kind::Drag);
    EXPECT_EQ(c[1].frame, 90);
    EXPECT_EQ(c[1].frames, 30);
    EXPECT_DOUBLE_EQ(c[1].toX, 30);
    EXPECT_EQ(c[2].kind, Kind::Key);
    EXPECT_EQ(c[2].frame, 120);
    EXPECT_EQ(c[2].sdlKey, SDLK_ESCAPE);
    EXPECT_EQ(c[3].kind, Kind::Type);
    EXPECT_EQ(c[3].text, " ぽてまる #1 ");  // after one separator, as it stands
    EXPECT_EQ(c[4].kind, Kind::Shot);
    EXPECT_EQ(c[4].frame, 120);  // a wait shorter than half a frame moves nothing
    EXPECT_EQ(c[4].text, "shots/money screen.jpg");
    EXPECT_EQ(c[5].frames, 1);  // a drag takes a frame at least
    // The last drag starts at 120 and takes its one frame, which gives 121.
    EXPECT_EQ(s.endFrame(), 121);
    EXPECT_EQ(InputScript::parse("", "empty").endFrame(), 0);
    // A UTF-8 byte order mark is skipped; left in, it would become part of the first word and make
    // the command unknown.
    EXPECT_EQ(InputScript::parse("\xEF\xBB\xBFwait 2", "bom").endFrame(), 120);
}

TEST(InputScriptTest, AMalformedLineIsAnErrorNamingTheFileAndTheLine) {
    // Numbers are checked in two steps: nan and 1s are refused as numbers, while 1e9 is read as
    // one but lies out of range, and the message quotes it as written. Blanks alone after shot
    // count as no file name.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\nwiat 2", "s.txt:2: unknown command \"wiat\""},
        {"tap 10", "s.txt:1: expected \"tap X Y\""},
        {"tap 10 20 30", "s.txt:1: expected \"tap X Y\""},
        {"tap ten 20", "s.txt:1: X must be a number, not \"ten\""},
        {"tap 10 nan", "s.txt:1: Y must be a number, not \"nan\""},
        {"\n\nwait -1", "s.txt:3: SECONDS must lie between 0 and 1000000, not -1"},
        {"wait 1e9", "s.txt:1: SECONDS must lie between 0 and 1000000, not 1e9"},
        {"wait", "s.txt:1: expected \"wait SECONDS\""},
        {"wait 1s", "s.txt:1: SECONDS must be a number, not \"1s\""},
        {"drag 1 2 3 4", "s.txt:1: expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        {"key", "s.txt:1: expected \"key NAME\""},
        {"key escape", "s.txt:1: unknown key \"escape\""},
        {"type", "s.txt:1: expected \"type TEXT\""},
        {"shot   ", "s.txt:1: expected \"shot FILE\""},
        {"Tap 1 2", "s.txt:1: unknown command \"Tap\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            InputScript::parse(text, "s.txt");
            ADD_FAILURE() << text << " was accepted";
        } catch (const ArgumentError& e) {
            // rfind from position 0 matches only at the start, so a message may go on after the
            // expected part.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST(InputScriptTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
    test::TempDir dir;
    const std::string missing = dir.file("missing.txt");
    // A folder is tried too, because on some systems opening one succeeds and only the read fails.
    for (const std::string& path : {missing, dir.path()}) {
        try {
            InputScript::fromFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    std::ofstream(dir.file("ok.txt")) << "wait 1\n";
    EXPECT_EQ(InputScript::fromFile(dir.file("ok.txt")).endFrame(), 60);
}

}  // namespace
}  // namespace rt
