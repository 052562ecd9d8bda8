/*
 * Checks what each preset makes of a launch: the play log written on saves, the changes to fresh
 * save data, the keyboard shortcuts and the extra menu entry. Apart from the singleton test, each
 * test launches the game with a preset, acts through $g(), signals or keys, and then reads the log
 * file, the counters or the running scene. The manual clock stands still between frames, so a time
 * read just after a save equals the one logged.
 */
#include "purrloft/dev/DebugService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../PurrloftTestApp.h"
#include "purrloft/dev/DebugScene.h"
#include "purrloft/dev/TimeSettingScene.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/base/Text.h"
#include "runtime/storage/File.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/path/Directories.h"
#include "velvane/development/Console.h"
#include "velvane/util/DateUtil.h"

namespace purrloft::test {
namespace {

class DebugServiceTest : public PurrloftTestApp {
protected:
    // Returns the log's lines without their LF, or an empty list when no file exists yet. Text
    // after the last LF is not returned but fails the check on start, so a half-written line
    // cannot pass unnoticed.
    std::vector<std::string> playLog() {
        const std::string path = DebugService::playLogPath();
        if (!rt::File::exists(path)) return {};
        std::vector<std::string> lines;
        std::string text = rt::File::readText(path);
        size_t start = 0;
        for (size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
            lines.push_back(text.substr(start, lf - start));
        EXPECT_EQ(start, text.size()) << "the last line ends in LF";
        return lines;
    }
    static std::string now() { return velvane::DateUtil::toYYYYMMDD_HHMMSS(velvane::DateSource::currentDate()); }
    void replaceScene(velvane::ScenePtr scene) {
        director().replaceScene(std::move(scene));
        advance(0.5);
    }
};

// No launch happens here and the fixture's set-up has forgotten the singletons, so instance()
// hands out an object that is not initialised yet. Reading its setting must then throw instead of
// giving some default.
TEST_F(DebugServiceTest, IsASingletonThatMustBeInitialisedFirst) {
    try {
        DebugService service;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "このクラスはシングルトンです");
    }
    try {
        DebugService::instance().setting();
        FAIL() << "no error";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "DebugServiceはinitializeで初期化してから使用してください");
    }
    EXPECT_EQ(&$debug(), &DebugService::instance());
}

TEST_F(DebugServiceTest, TheTestPlayPresetLogsEverySaveThatWrote) {
    launch(DebugSettingHolder::TESTPLAY_ORVEL);
    const DebugSetting& s = $debug().setting();
    EXPECT_TRUE(s.WRITE_PLAY_LOG);
    // One expression covers four switches: it is true as soon as one of them is on.
    EXPECT_FALSE(s.ENABLE_DEBUG_SCENE || s.INITIALIZE_SKIP_TUTORIAL || s.INITIALIZE_DEBUG_USER_DATA || s.SHOW_STATS);
    EXPECT_TRUE(playLog().empty());

    const double salary = $g().currentWorkSalary();
    // Three salaries and one collection are counted before the first save. The box yields 120.7,
    // of which both the counter and the player's gold take 120.
    for (int i = 0; i < 3; ++i) $g().doWork();
    $g().addRent(120.7);
    $g().receiveRent();
    $g().saveAllData(true);
    const std::string first = now();
    // A save skipped within 10 s writes no line; the counters go on growing.
    $g().doWork();
    $g().saveAllData();
    EXPECT_EQ(playLog().size(), 2u);
    $g().saveAllData(true);
    const std::string second = now();
    $g().saveAllData(true);
    const std::string third = now();

    // The three saves share these middle columns; they differ only in the time and the two
    // counters that follow. Those counters cover the span since the last written line: three
    // salaries and 120 rent, then one salary, then nothing.
    const std::string rest = ",0,0,1,1,0,0," + rt::numberToString(salary) + ",";
    EXPECT_EQ(playLog(), (std::vector<std::string>{
                             DebugService::PLAY_LOG_HEADER,
                             first + rest + rt::numberToString(3 * salary) + ",120,5000,100000000000000",
                             second + rest + rt::numberToString(salary) + ",0,5000,100000000000000",
                             third + rest + "0,0,5000,100000000000000",
                         }));
    // Only fresh save data would be changed, and only by the other presets.
    EXPECT_FALSE(ud().flags[FlagId::COMPLETE_OPENING]);
    // Four taps were paid, including the one before the skipped save, plus the whole part of the
    // rent.
    EXPECT_EQ(ud().level->gold(), 4 * salary + 120);
}

// The header goes in whenever the file has to be created, not just once per launch, so after the
// removal the log holds the header and one save.
TEST_F(DebugServiceTest, ARemovedPlayLogStartsAgainWithItsHeader) {
    launch(DebugSettingHolder::TESTPLAY_ORVEL);
    $g().saveAllData(true);
    ASSERT_TRUE(rt::File::remove(DebugService::playLogPath()));
    $g().saveAllData(true);
    const auto lines = playLog();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], DebugService::PLAY_LOG_HEADER);
}

TEST_F(DebugServiceTest, CountersTakeWholeGoldAsThirtyTwoBitsAndWrap) {
    launch(DebugSettingHolder::TESTPLAY_ORVEL);
    struct Case {
        std::vector<double> amounts;
        int32_t count;
    };
    // Each amount is cut towards zero before it is added: 1.9 and 2.9 count as 1 + 2 = 3, not 4.
    // Sums wrap at 32 bits, so 2147483647 + 1 gives the lowest value and 1e10 leaves 1e10 - 2 *
    // 4294967296 = 1410065408. NaN counts as 0.
    const Case cases[] = {
        {{1.9, 2.9}, 3},
        {{-1.9}, -1},
        {{2147483647, 1}, -2147483647 - 1},
        {{1e10}, 1410065408},
        {{NAN, 5}, 5},
    };
    for (const Case& c : cases) {
        for (double a : c.amounts) {
            // Sending the signals directly reaches the counters with amounts that no salary or
            // rent would produce.
            $g().sigDoWork().dispatch(a);
            $g().sigReceiveRent().dispatch(a);
        }
        EXPECT_EQ($debug().salaryCount(), c.count);
        EXPECT_EQ($debug().rentCount(), c.count);
        // A written save sets both counters back to 0, which also gives the next row a clean
        // start.
        $g().saveAllData(true);
        EXPECT_EQ($debug().salaryCount(), 0);
    }
}

TEST_F(DebugServiceTest, APlayLogThatCannotBeWrittenLeavesTheSaveAlone) {
    launch(DebugSettingHolder::TESTPLAY_ORVEL);
    std::vector<std::string> console;
    velvane::Console::setOutputForTest([&](const std::string& line) { console.push_back(line); });
    // The temporary folder is a file: nothing can be written below it.
    const std::string tmp = tovaro::Directories::tmpDirectory();
    rt::File::removeAll(tmp);
    // The directory path ends in a slash, which is cut off so that a plain file can take the
    // folder's name.
    rt::File::writeText(tmp.substr(0, tmp.size() - 1), "not a folder");
    int saved = 0;
    $g().sigComplateSavingData().add([&] { ++saved; });
    $g().doWork();
    EXPECT_NO_THROW($g().saveAllData(true));
    // The hook refers to a local vector, so it has to be removed before the test returns.
    // EXPECT_NO_THROW catches an exception from the save, so this line is reached either way.
    velvane::Console::setOutputForTest(nullptr);
    EXPECT_EQ(saved, 1);
    // The counters are cleared only once their line is in the log; after a failed write the
    // amounts stay for a later one.
    EXPECT_GT($debug().salaryCount(), 0);
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.back().rfind("## WARNING ##: play log not written", 0), 0u) << console.back();
}

TEST_F(DebugServiceTest, TheDevelopmentPresetStartsFreshDataPastTheOpeningWithMaximumGold) {
    launch(DebugSettingHolder::DEVELOPMENT);
    for (int f = 1; f <= 10; ++f) EXPECT_TRUE(ud().flags[f]) << f;
    for (int f = 30; f <= 34; ++f) EXPECT_TRUE(ud().flags[f]) << f;
    EXPECT_FALSE(ud().flags[FlagId::TUTORIAL_END_DONE_FIRST_FULL_RECEIVE]);
    EXPECT_FALSE(ud().flags[FlagId::DONE_FIRST_RECEIVE_FULL_RENT]);
    EXPECT_EQ(ud().level->gold(), GameService::MAX_GOLD());
    EXPECT_TRUE(rt::StatsDisplay::isShown());
    EXPECT_EQ(runningSceneName(), "MoneyScene");
}

// The first launch leaves a save in the data folder, which the second one loads. The preset's
// flags and gold are meant for new data only, so this player keeps 0 gold and an unfinished
// opening.
TEST_F(DebugServiceTest, TheDevelopmentPresetLeavesLoadedDataAlone) {
    launch();
    $g().saveAllData(true);
    launch(DebugSettingHolder::DEVELOPMENT);
    EXPECT_FALSE(ud().flags[FlagId::COMPLETE_OPENING]);
    EXPECT_EQ(ud().level->gold(), 0);
}

TEST_F(DebugServiceTest, ShortcutsActOnTheScreensTheyBelongTo) {
    launch(DebugSettingHolder::DEVELOPMENT);
    // K outside the work screen and B with an empty stack do nothing.
    headless->pressKey('K');
    headless->pressKey('B');
    advance(0.5);
    EXPECT_EQ(runningSceneName(), "MoneyScene");

    headless->pressKey('T');
    advance(0.5);
    EXPECT_EQ(runningSceneName(), "TimeSettingScene");
    headless->pressKey('B');
    advance(0.5);
    EXPECT_EQ(runningSceneName(), "MoneyScene");

    // The preset starts at the maximum gold, where another salary would be cut off by the cap.
    // From 0 the pay shows exactly.
    ud().level->setGold(0);
    replaceScene(velvane::make<WorkScene>());
    headless->pressKey('K');
    EXPECT_EQ(ud().level->gold(), $g().currentWorkSalary());
    advance(0.3);
    EXPECT_TRUE(ud().flags[FlagId::DONE_FIRST_WORK]);

    // Ten floors make the building taller than the view, so there is a range to scroll. DOWN and
    // UP jump to its ends, while LEFT and RIGHT move 200 towards the top and the bottom.
    $g().addFloor(10);
    auto apart = velvane::make<ApartScene>();
    replaceScene(apart);
    headless->pressKey(rt::Keyboard::DOWN);
    EXPECT_EQ(apart->verticalScrollPosition(), apart->maxVerticalScrollPosition());
    headless->pressKey(rt::Keyboard::LEFT);
    EXPECT_EQ(apart->verticalScrollPosition(), apart->maxVerticalScrollPosition() - 200);
    headless->pressKey(rt::Keyboard::UP);
    EXPECT_EQ(apart->verticalScrollPosition(), 0);
    headless->pressKey(rt::Keyboard::RIGHT);
    EXPECT_EQ(apart->verticalScrollPosition(), 200);
}

TEST_F(DebugServiceTest, TheOtherMenuOpensTheDeveloperMenuUnderTheDevelopmentPreset) {
    launch(DebugSettingHolder::DEVELOPMENT);
    auto etc = velvane::make<EtcScene>();
    replaceScene(etc);
    const auto& items = etc->list()->dataProvider();
    ASSERT_GT(items->length(), 1);
    EXPECT_EQ(items->getItemAt(0).data.toString(), "debug");
    EXPECT_EQ(items->getItemAt(0).label, "デバッグ");
    // The renderer can be missing if the list has not drawn that row, so it is checked before its
    // bounds are used for the tap.
    auto* entry = etc->list()->rendererAt(0);
    ASSERT_TRUE(entry);
    const rt::Rectangle r = entry->getBounds(&headless->stage());
    headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    advance(0.5);
    EXPECT_EQ(runningSceneName(), "DebugScene");
}

}  // namespace
}  // namespace purrloft::test
