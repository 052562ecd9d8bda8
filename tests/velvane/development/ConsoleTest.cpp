/*
 * Captures console output line by line through a test hook and compares it with exact text. Plain
 * logging, recursive array dumps and property dumps all end up in the same captured list, so order
 * and indentation are checked along with content.
 */
#include "velvane/development/Console.h"

#include <gtest/gtest.h>

#include <any>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"

namespace velvane {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Console::setOutputForTest([this](const std::string& line) { lines.push_back(line); });
    }
    // The hook captures this fixture, so it has to be taken out before the fixture is destroyed.
    void TearDown() override { Console::setOutputForTest(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(ConsoleTest, PlainLines) {
    Console::log("hello");
    Console::warning("careful");
    Console::border();
    EXPECT_EQ(lines, (std::vector<std::string>{"hello", "## WARNING ##: careful", "============================="}));
}

TEST_F(ConsoleTest, DumpArrayNestsWithTabsAndCommas) {
    // A comma line follows each element at that element's depth, the last one included, and whole
    // doubles print without decimals: 2.0 becomes "2".
    Console::dumpArray({1.5, std::vector<std::any>{2.0}});
    EXPECT_EQ(lines, (std::vector<std::string>{"[", "\t1.5", "\t,", "\t[", "\t\t2", "\t\t,", "\t]", "\t,", "]"}));
}

TEST_F(ConsoleTest, DumpListsNamedProperties) {
    rt::Quad quad(10, 20);
    quad.setX(3);
    // A name the object does not have is printed as undefined and does not stop the dump.
    Console::dump(quad, {"x", "height", "nothing"});
    EXPECT_EQ(lines, (std::vector<std::string>{"[object Quad]{", "\tx : 3;", "\theight : 20;", "\tnothing : undefined;",
                                               "}"}));
}

TEST_F(ConsoleTest, RefusesConstruction) {
    try {
        Console console;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Consoleのインスタンスを作成することはできません");
    }
}

}  // namespace
}  // namespace velvane
