/*
 * Drives the log list scene and the detail scene it opens. Tests first write files into the log
 * folder, then call open(), which runs the app and pushes the list. The list turns the .txt files
 * into rows, newest first, and a tap on a row shows that file in a detail scene. The list owns one
 * detail scene and reuses it for every row, so popping it must not dispose it, while disposing the
 * list must.
 */
#include "tovaro/log/LogListScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "runtime/display/TextField.h"
#include "runtime/storage/File.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/log/LocalLogUtil.h"
#include "velvane/Director.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace tovaro::test {
namespace {

class LogListSceneTest : public PlatformSceneTestApp {
protected:
    // A log file whose last change is at that local time.
    std::string writeLog(const std::string& name, double changedMs, const std::string& text = "\x00\x03" "abc") {
        const std::string path = LocalLogUtil::logRootDirectory() + name;
        rt::File::writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
        // last_write_time takes a file clock time, so the wall clock milliseconds have to be
        // converted from system time first.
        const auto changed = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(
            std::chrono::milliseconds(static_cast<int64_t>(changedMs))));
        std::filesystem::last_write_time(path, changed);
        return path;
    }
    // Files must be written before this call if they are to appear among the rows the tests check.
    // The single step lets the pushed scene enter.
    std::shared_ptr<LogListScene> open() {
        runPlain();
        auto list = velvane::make<LogListScene>();
        director().pushScene(list);
        step();
        return list;
    }
    static bool hasNoLogText(const LogListScene& scene) { return scene.getChildByName("noLog") != nullptr; }
};

TEST_F(LogListSceneTest, AMissingOrEmptyFolderSaysThereAreNoLogs) {
    // No file is written here, so the log folder has not been filled by this test.
    auto list = open();
    EXPECT_TRUE(list->rows().empty());
    auto text = std::dynamic_pointer_cast<rt::TextField>(list->getChildByName("noLog"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "ログはありません");
    EXPECT_EQ(text->x(), 0);
    EXPECT_EQ(text->y(), 130);
}

TEST_F(LogListSceneTest, OtherFilesOnlyShowNeitherRowsNorTheEmptyText) {
    // The folder is not empty, so the "no logs" text stays away, but the extension keeps the file
    // out of the rows.
    writeLog("notes.dat", localMs(2015, 1, 5, 10, 0));
    auto list = open();
    EXPECT_TRUE(list->rows().empty());
    EXPECT_FALSE(hasNoLogText(*list));
}

TEST_F(LogListSceneTest, NewestFirstOneRowEvery54Points) {
    writeLog("a.txt", localMs(2015, 1, 5, 10, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // distinct creation times on disk
    // Later than a.txt both in creation and in last change, so b.txt comes first whichever time is
    // used for sorting.
    writeLog("b.txt", localMs(2015, 1, 5, 11, 0));
    writeLog("skip.log", localMs(2015, 1, 5, 12, 0));
    auto list = open();
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(std::filesystem::path(list->rows()[0]->file).filename(), "b.txt");
    // Rows start at y 48 and are 54 apart, which puts the second at 48 + 54 = 102.
    EXPECT_EQ(list->rows()[0]->y(), 48);
    EXPECT_EQ(std::filesystem::path(list->rows()[1]->file).filename(), "a.txt");
    EXPECT_EQ(list->rows()[1]->y(), 102);
    screenshot("LogListScene");
}

TEST_F(LogListSceneTest, ARowOpensTheSharedDetailSceneWithTheFile) {
    // The length 12 is given because the text contains zero bytes, and the first would otherwise
    // end the string at once. It covers two records of 2 + 4 bytes.
    const std::string body = std::string("\x00\x04" "one\n" "\x00\x04" "two\n", 12);
    writeLog("201501050905.txt", localMs(2015, 1, 5, 9, 5), body);
    auto list = open();
    ASSERT_EQ(list->rows().size(), 1u);
    // y = 75 is halfway down the first row, which spans 48 to 102.
    headless->tap(100, 48 + 27);
    step(20);
    // Kept for comparison after the second visit, which must show this same object.
    auto detail = list->detailScene();
    ASSERT_EQ(director().runningScene(), detail);
    ASSERT_TRUE(detail->bodyText());
    EXPECT_EQ(detail->dateText()->text(), "2015/1/5 9:05");
    EXPECT_EQ(detail->nameText()->text(), "201501050905.txt");
    EXPECT_EQ(detail->bodyText()->text(), "one\ntwo\n");
    EXPECT_NE(overlays->fieldWithText("one\ntwo\n"), nullptr);
    screenshot("LogDetailScene");
    // Back with its return button and in again: the same detail scene, not disposed by the pop.
    headless->tap(20, 20);
    step(20);
    EXPECT_EQ(director().runningScene(), list);
    headless->tap(100, 48 + 27);
    step(20);
    EXPECT_EQ(director().runningScene(), detail);
    // Disposal would need both flags, so it is enough that they are not set together.
    EXPECT_FALSE(detail->isNeedDispose() && detail->autoDispose());
}

TEST_F(LogListSceneTest, DisposingTheListDisposesTheDetailScene) {
    auto list = open();
    bool detailDisposed = false;
    // The detail scene exists as soon as the list is open, so its disposal can be watched without
    // tapping a row.
    list->detailScene()->sigSceneDispose().add([&] { detailDisposed = true; });
    list->disposeScene();
    EXPECT_TRUE(detailDisposed);
}

}  // namespace
}  // namespace tovaro::test
