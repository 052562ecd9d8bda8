/*
 * Exercises saving and loading of values with three backup generations, on real files in the
 * fixture's folders. Values carry a generation number, so after each step a test can tell which
 * save every file holds. Reads fall back from the file to its backups in order, and a dialog tells
 * the user about a restore or a failure. Failures are provoked by damaging files, by a fault hook
 * in SyncedFile and by a file size limit, and each must leave the earlier saves readable.
 */
#include "tovaro/util/ObjectPersistencer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "tovaro/util/SaveFileFixture.h"
#include "tovaro/util/BackupService.h"
#include "velvane/util/NativeApplicationUtil.h"

namespace tovaro::test {
namespace {

using ObjectPersistencerTest = SaveFileFixture;

// Dialog titles, compared exactly: saving failed, restored from a backup, and loading failed.
const char* const kSaveFailed = "データ保存失敗";
const char* const kRestored = "バックアップ復元";
const char* const kReadFailed = "データ読込失敗";

TEST_F(ObjectPersistencerTest, FiveWritesRotateThreeGenerations) {
    const std::string f = documents("USER_DATA");
    // F, .bak1, .bak2, .bak3 after each write (-1: no file).
    const int expected[5][4] = {
        {1, -1, -1, -1}, {2, 1, -1, -1}, {3, 2, 1, -1}, {4, 3, 2, 1}, {5, 4, 3, 2},
    };
    // Each write pushes the older saves down by one. .bak3 is first filled by write 4, and write 5
    // drops save 1, leaving 5, 4, 3 and 2.
    for (int write = 1; write <= 5; ++write) {
        ObjectPersistencer::write("USER_DATA", valueOf(write));
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(generationIn(BackupService::generationPath(f, g)), expected[write - 1][g])
                << "write " << write << ", generation " << g;
        }
    }
    // Neither the file nor a backup may leave its temporary file behind after a successful write.
    EXPECT_FALSE(rt::File::exists(f + ".tmp"));
    for (int g = 1; g <= 3; ++g) EXPECT_FALSE(rt::File::exists(BackupService::generationPath(f, g) + ".tmp"));
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(ObjectPersistencer::read("USER_DATA").getInt("generation", -1), 5);
}

TEST_F(ObjectPersistencerTest, ReadFallsBackToTheFirstBackupThatDecodes) {
    const std::vector<uint8_t> garbage = {0x0A, 0x0B, 0xFF, 0x13, 0x37};
    const std::vector<uint8_t> nullValue = {0x01};
    struct Case {
        const char* name;
        // F, .bak1, .bak2, .bak3: "g" garbage, "e" empty, "n" the null value, "-" missing, else
        // the generation number written there.
        const char* files[4];
        int expected;  // -1: null
        const char* dialog;  // nullptr: none
    };
    const Case cases[] = {
        {"good file", {"7", "6", "-", "-"}, 7, nullptr},
        {"damaged file, good .bak1", {"g", "6", "5", "-"}, 6, kRestored},
        {"damaged file and .bak1, good .bak2", {"g", "g", "5", "4"}, 5, kRestored},
        {"missing file, empty .bak1, good .bak2", {"-", "e", "5", "-"}, 5, kRestored},
        {"null in the file, good .bak1", {"n", "6", "-", "-"}, 6, kRestored},
        {"only .bak3 good", {"e", "g", "n", "4"}, 4, kRestored},
        {"everything damaged", {"g", "g", "g", "g"}, -1, kReadFailed},
        {"missing file, damaged backups", {"-", "g", "-", "-"}, -1, kReadFailed},
        {"never written", {"-", "-", "-", "-"}, -1, nullptr},
    };
    int round = 0;
    for (const auto& c : cases) {
        // Every case has its own file name, so backups from one case cannot rescue the read in
        // another.
        const std::string name = "CASE" + std::to_string(round++);
        const std::string f = documents(name);
        for (int g = 0; g < 4; ++g) {
            const std::string path = BackupService::generationPath(f, g);
            const std::string what = c.files[g];
            if (what == "-") continue;
            if (what == "g") {
                writeRaw(path, garbage);
            } else if (what == "e") {
                writeRaw(path, {});
            } else if (what == "n") {
                writeRaw(path, nullValue);
            } else {
                writeValue(path, valueOf(std::stoi(what)));
            }
        }
        // Dialogs pile up over the cases, so each case counts only what its own read adds.
        const size_t before = dialogs->shown().size();
        rt::Value v = ObjectPersistencer::read(name);
        // Null is expected both for damaged data and for a name never written. The dialog tells
        // them apart: having no files at all is normal and stays silent.
        if (c.expected < 0) {
            EXPECT_TRUE(v.isNull()) << c.name;
        } else {
            EXPECT_EQ(v.getInt("generation", -1), c.expected) << c.name;
        }
        const auto& shown = dialogs->shown();
        // The cases without a dialog have no garbage in the file itself, so the untouched-file
        // check below does not concern them.
        if (!c.dialog) {
            EXPECT_EQ(shown.size(), before) << c.name;
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1) << c.name;
        EXPECT_EQ(shown.back().title, c.dialog) << c.name;
        const std::string message = std::string(c.dialog) == kRestored
                                        ? name + "のデータが破損しているため、バックアップからデータを読み込みました。"
                                        : name + "のデータとバックアップが破損しているため、読み込むことができません。";
        EXPECT_EQ(shown.back().message, message) << c.name;
        // A read never rewrites anything.
        if (std::string(c.files[0]) == "g") {
            // Even after a successful restore the damaged bytes stay in place; only a later write
            // replaces them.
            EXPECT_EQ(rt::File::readBytes(f), garbage) << c.name;
        }
    }
}

TEST_F(ObjectPersistencerTest, RemoveKeepsTheBackupsForTheNextRead) {
    for (int i = 1; i <= 3; ++i) ObjectPersistencer::write("RENT", valueOf(i));
    // The three writes left 3 in the file, 2 in .bak1 and 1 in .bak2. Only the file goes, so the
    // next read finds 2 and reports a restore.
    ObjectPersistencer::remove("RENT");
    EXPECT_FALSE(rt::File::exists(documents("RENT")));
    EXPECT_EQ(ObjectPersistencer::read("RENT").getInt("generation", -1), 2);
    EXPECT_EQ(dialogTitles(), std::vector<std::string>{kRestored});
}

TEST_F(ObjectPersistencerTest, ADamagedFileIsReplacedWithoutRotatingItIntoTheBackups) {
    const std::string f = documents("USER_DATA");
    for (int i = 1; i <= 3; ++i) ObjectPersistencer::write("USER_DATA", valueOf(i));
    // At this point .bak1 holds 2 and .bak2 holds 1. Rotating now would push the damaged bytes
    // into .bak1 and shift the good saves down, so the next write must replace the file and leave
    // the backups alone.
    writeRaw(f, {0x0A, 0xFF, 0xFF});
    ObjectPersistencer::write("USER_DATA", valueOf(4));
    EXPECT_EQ(generationIn(f), 4);
    EXPECT_EQ(generationIn(f + ".bak1"), 2);
    EXPECT_EQ(generationIn(f + ".bak2"), 1);
    EXPECT_FALSE(rt::File::exists(f + ".bak3"));
    // The damaged content is replaced without telling the user.
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ObjectPersistencerTest, AValueOfOneByteIsRefusedAndChangesNothing) {
    const std::string f = documents("USER_DATA");
    ObjectPersistencer::write("USER_DATA", valueOf(1));
    // The refusal must come before the rotation: save 1 stays in the file and no .bak1 appears.
    ObjectPersistencer::write("USER_DATA", rt::Value::null());
    EXPECT_EQ(generationIn(f), 1);
    EXPECT_FALSE(rt::File::exists(f + ".bak1"));
    EXPECT_EQ(dialogTitles(), std::vector<std::string>{kSaveFailed});
}

// Four good generations on disk, then a write that fails at the given step.
struct FailedWriteCase {
    const char* name;
    const char* step;        // SyncedFile's step that fails
    const char* pathSuffix;  // of the file it fails on, after F's path
    const char* position;    // the report's position
    const char* isOpen;      // the memo's is_open, or nullptr when the memo has none
};

// Each parameter is one point of failure, run against the same four saves.
class FailedWriteTest : public SaveFileFixture, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, LeavesTheFileAndEveryBackupAsTheyWere) {
    const auto& c = GetParam();
    collectReports();
    const std::string f = documents("USER_DATA");
    for (int i = 1; i <= 4; ++i) ObjectPersistencer::write("USER_DATA", valueOf(i));
    std::vector<std::vector<uint8_t>> before;
    // Four writes fill the file and all three backups with 4, 3, 2 and 1, so a rotation that went
    // ahead would change every one of them. Whole bytes are kept for the comparison, not just the
    // numbers.
    for (int g = 0; g < 4; ++g) before.push_back(rt::File::readBytes(BackupService::generationPath(f, g)));

    const std::string target = f + c.pathSuffix;
    // The hook is given each step and path, and throws only when both match. The other files of
    // the same write go through, which leaves the write half done at the chosen point.
    SyncedFile::setFaultForTest([&](const std::string& step, const std::string& path) {
        if (step == c.step && path == target) throw rt::IOError("Error #2038: File I/O Error.", 2038);
    });
    ObjectPersistencer::write("USER_DATA", valueOf(5));
    // Cleared before the checks, because the hook is static and holds references to this test's
    // locals.
    SyncedFile::setFaultForTest(nullptr);

    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(rt::File::readBytes(BackupService::generationPath(f, g)), before[g]) << c.name << " generation " << g;
        EXPECT_FALSE(rt::File::exists(BackupService::generationPath(f, g) + ".tmp")) << c.name;
    }
    ASSERT_EQ(dialogs->shown().size(), 1u) << c.name;
    EXPECT_EQ(dialogs->shown()[0].title, kSaveFailed);
    EXPECT_EQ(dialogs->shown()[0].message,
              "USER_DATAのデータ保存に失敗しました。端末の空き容量が不足している可能性があります。");

    auto bodies = reports(1);
    ASSERT_EQ(bodies.size(), 1u) << c.name;
    std::string memo = "FileName=USER_DATA";
    // The memo tells whether the file had been opened: "false" when opening failed, "true" when
    // writing did. The backup and rename failures carry no such entry.
    if (c.isOpen) memo += std::string(" ,is_open=") + c.isOpen;
    // Only the end and, further below, the start of the report are compared; what lies between is
    // left open.
    const std::string tail = std::string("\nclass:ObjectPersistencer  method:write  position:") + c.position +
                             "\n\n[userDataSummary]\ngold=123\n\nappName: テストゲーム\nappVersion: " +
                             velvane::NativeApplicationUtil::versionNumber() + "\nmemo: " + memo;
    // Must stop the test when the report is too short, since the subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(bodies[0].size(), tail.size());
    EXPECT_EQ(bodies[0].substr(bodies[0].size() - tail.size()), tail) << bodies[0];
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with".
    EXPECT_EQ(bodies[0].rfind("Error #2038: File I/O Error.", 0), 0u) << bodies[0];
    EXPECT_EQ(ObjectPersistencer::read("USER_DATA").getInt("generation", -1), 4);
}

// The suffix picks the file that fails: F's temporary file, the temporary file of .bak2 in the
// middle of the rotation, or F itself for the rename, hence the empty suffix.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailedWriteTest,
    ::testing::Values(FailedWriteCase{"open", "open", ".tmp", "open or write", "false"},
                      FailedWriteCase{"write", "write", ".tmp", "open or write", "true"},
                      FailedWriteCase{"staging a backup", "open", ".bak2.tmp", "BackupService.backup", nullptr},
                      FailedWriteCase{"renaming the file", "rename", "", "rename", nullptr}),
    [](const ::testing::TestParamInfo<FailedWriteCase>& param) {
        // GoogleTest does not accept spaces in test names, so they become underscores.
        std::string n = param.param.name;
        for (auto& ch : n) {
            if (ch == ' ') ch = '_';
        }
        return n;
    });

// A real failure of the file system: the new content is larger than the process may write.
TEST_F(ObjectPersistencerTest, AFullDiskKeepsThePreviousContent) {
    const std::string f = documents("USER_DATA");
    ObjectPersistencer::write("USER_DATA", valueOf(1));
    ObjectPersistencer::write("USER_DATA", valueOf(2));
    rt::Value big = valueOf(3);
    // 64 KiB of padding goes well beyond the 16 KiB limit set below, while the two small saves fit
    // under it.
    big.asObject().set("padding", std::string(64 * 1024, 'x'));

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it back to
    // the saved value.
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    ObjectPersistencer::write("USER_DATA", big);
    // Limit and handler are restored before the checks, so neither affects anything that runs
    // later.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(generationIn(f), 2);
    // The failed write must not have rotated anything: save 1 is still in .bak1 and there is no
    // .bak2.
    EXPECT_EQ(generationIn(f + ".bak1"), 1);
    EXPECT_FALSE(rt::File::exists(f + ".bak2"));
    EXPECT_FALSE(rt::File::exists(f + ".tmp"));
    EXPECT_EQ(dialogTitles(), std::vector<std::string>{kSaveFailed});
}

TEST_F(ObjectPersistencerTest, CacheFilesLiveInTheCachesFolder) {
    ObjectPersistencer::writeToCache("app", valueOf(9));
    // Read through its full path first. A check through readFromCache alone would also pass if
    // writing and reading agreed on a wrong folder.
    EXPECT_EQ(generationIn(Directories::cachesDirectory() + "app"), 9);
    EXPECT_EQ(ObjectPersistencer::readFromCache("app").getInt("generation", -1), 9);
    ObjectPersistencer::removeFromCache("app");
    EXPECT_FALSE(rt::File::exists(Directories::cachesDirectory() + "app"));
}

}  // namespace
}  // namespace tovaro::test
