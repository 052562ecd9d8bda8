/*
 * Checks the local log file from start to reading back. initialize() opens a file named after the
 * current minute and writes two header records. log() and breakline() then append records, each a
 * 16-bit length followed by its text, and readLog() splits the file into texts again. Until a
 * start has succeeded, logging does nothing. The log's state is static, so the fixture resets it
 * around each test, and resetForTest() also stands in for an app restart.
 */
#include "tovaro/log/LocalLogUtil.h"

#include <gtest/gtest.h>

#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "velvane/Director.h"
#include "velvane/DirectorSprite.h"
#include "velvane/display/AlertToast.h"

namespace tovaro::test {
namespace {

class LocalLogUtilTest : public PlatformSceneTestApp {
protected:
    void SetUp() override {
        PlatformSceneTestApp::SetUp();
        LocalLogUtil::resetForTest();
        // File names and line stamps come from the wall clock, so it is pinned to 9:05 on 5
        // January 2015.
        headless->clock().setWallMs(localMs(2015, 1, 5, 9, 5));
    }
    void TearDown() override {
        LocalLogUtil::resetForTest();
        PlatformSceneTestApp::TearDown();
    }
    // The file's bytes as records of a 16-bit length and the text.
    static std::vector<uint8_t> record(const std::string& text) {
        // The high byte comes first: "x\n" becomes 0, 2, 'x', '\n'. Two bytes limit a text to
        // 65535 bytes.
        std::vector<uint8_t> bytes = {static_cast<uint8_t>(text.size() >> 8), static_cast<uint8_t>(text.size())};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    }
};

TEST_F(LocalLogUtilTest, NothingIsWrittenBeforeInitialize) {
    LocalLogUtil::log("early");
    LocalLogUtil::breakline();
    EXPECT_FALSE(rt::File::exists(LocalLogUtil::logRootDirectory()));
    EXPECT_TRUE(console.empty());
}

TEST_F(LocalLogUtilTest, OneFilePerStartNamedAfterTheMinuteWithItsRecords) {
    LocalLogUtil::initialize();
    ASSERT_TRUE(LocalLogUtil::initialized());
    EXPECT_EQ(LocalLogUtil::file(), LocalLogUtil::logRootDirectory() + "201501050905.txt");
    EXPECT_EQ(LocalLogUtil::logRootDirectory(), rt::Directories::current().root() + "storage/log/");
    LocalLogUtil::log("x");
    LocalLogUtil::breakline();
    std::vector<uint8_t> expected = record("boot 2015/1/5 9:05\n");
    for (const auto& r : {record("=======================\n"), record("9:05> x\n"), record("\n")})
        expected.insert(expected.end(), r.begin(), r.end());
    EXPECT_EQ(rt::File::readBytes(LocalLogUtil::file()), expected);
    // The console gets the stamped line without its line break. The header records and the blank
    // line go to the file only.
    EXPECT_EQ(console, (std::vector<std::string>{"9:05> x"}));
    EXPECT_EQ(LocalLogUtil::readLog(LocalLogUtil::file()),
              (std::vector<std::string>{"boot 2015/1/5 9:05\n", "=======================\n", "9:05> x\n", "\n"}));
    auto toast = std::dynamic_pointer_cast<velvane::AlertToast>(
        director().directorSprite()->getChildByName(velvane::Director::NAME_TOAST));
    ASSERT_TRUE(toast);
}

TEST_F(LocalLogUtilTest, ASecondStartInTheSameMinuteAppendsToTheSameFile) {
    LocalLogUtil::initialize();
    const std::string file = LocalLogUtil::file();
    LocalLogUtil::resetForTest();
    // Thirty seconds later it is still 9:05, so the second start arrives at the same file name.
    headless->clock().advanceWall(30000);
    LocalLogUtil::initialize();
    EXPECT_EQ(LocalLogUtil::file(), file);
    // Two header records from each of the two starts. Fewer would mean the second start had
    // overwritten the first.
    EXPECT_EQ(LocalLogUtil::readLog(file).size(), 4u);
}

TEST_F(LocalLogUtilTest, LongMessagesAreCutAtACharacterBoundaryAndKeepTheirLineBreak) {
    LocalLogUtil::initialize();
    // "9:05> " is 6 bytes; each "あ" 3: the record stops before the character that would leave no
    // room for the closing line break within 65535, so the next record starts a line of its own.
    std::string message;
    // 30000 characters of 3 bytes make 90000 bytes, well over what one record can hold.
    for (int i = 0; i < 30000; ++i) message += "あ";
    LocalLogUtil::log(message);
    LocalLogUtil::log("next");
    const auto texts = LocalLogUtil::readLog(LocalLogUtil::file());
    ASSERT_EQ(texts.size(), 4u);
    // 65534 leaves one byte for the line break. (65534 - 6) / 3 = 21842 whole characters, so the
    // record has 6 + 65526 + 1 = 65533 bytes.
    EXPECT_EQ(texts[2].size(), 6u + 3u * ((65534u - 6u) / 3u) + 1u);
    EXPECT_EQ(texts[2].substr(0, 6), "9:05> ");
    // The last four bytes are one complete 3-byte character and the line break, so no character
    // was split.
    EXPECT_EQ(texts[2].substr(texts[2].size() - 4), "あ\n");
    EXPECT_EQ(texts[3], "9:05> next\n");
}

TEST_F(LocalLogUtilTest, AFileCutInsideItsLastRecordReadsTheEarlierRecords) {
    const std::string file = headless->dataDir() + "/cut.txt";
    std::vector<uint8_t> bytes = record("one\n");
    const auto two = record("two\n");
    bytes.insert(bytes.end(), two.begin(), two.end());
    // Announces a record of 9 bytes, but only one byte follows, as when writing stops midway.
    bytes.push_back(0);
    bytes.push_back(9);
    bytes.push_back('t');
    rt::File::writeBytes(file, bytes);
    EXPECT_EQ(LocalLogUtil::readLog(file), (std::vector<std::string>{"one\n", "two\n"}));
    // A missing file reads as an empty list, not as an error.
    EXPECT_TRUE(LocalLogUtil::readLog(headless->dataDir() + "/missing.txt").empty());
}

TEST_F(LocalLogUtilTest, AFailingStartLeavesTheLogOff) {
    // A file where the log folder should be.
    rt::File::writeText(LocalLogUtil::logRootDirectory().substr(0, LocalLogUtil::logRootDirectory().size() - 1), "x");
    // The folder cannot be created because a file already has its name. initialize() must absorb
    // that failure, leaving the app able to start without a log.
    LocalLogUtil::initialize();
    EXPECT_FALSE(LocalLogUtil::initialized());
    // Logging after the failed start must return quietly. An exception here would fail the test.
    LocalLogUtil::log("x");
}

}  // namespace
}  // namespace tovaro::test
