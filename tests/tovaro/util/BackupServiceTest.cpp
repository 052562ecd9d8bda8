/*
 * Checks how copies of a file move between its generations, where generation 0 is the file itself
 * and higher ones end in .bak and their number. put() and at() write and read one generation, and
 * at() answers "-" for a missing file, which keeps it apart from an empty one.
 */
#include "tovaro/util/BackupService.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/storage/File.h"
#include "support/TempDir.h"

namespace tovaro {
namespace {

struct BackupServiceTest : ::testing::Test {
    rt::test::TempDir dir;
    std::string file = dir.file("F");
    void put(int g, const std::string& text) { rt::File::writeText(BackupService::generationPath(file, g), text); }
    std::string at(int g) {
        const std::string p = BackupService::generationPath(file, g);
        return rt::File::exists(p) ? rt::File::readText(p) : "-";
    }
};

TEST_F(BackupServiceTest, BackupShiftsExistingGenerationsAndSkipsMissingOnes) {
    put(0, "v0");
    put(2, "v2");
    BackupService::backup(file, 3);
    // .bak2 -> .bak3, no .bak1 (so .bak2 stays), F -> .bak1.
    EXPECT_EQ(at(0), "v0");
    EXPECT_EQ(at(1), "v0");
    EXPECT_EQ(at(2), "v2");
    EXPECT_EQ(at(3), "v2");
}

TEST_F(BackupServiceTest, RestoreCopiesEachGenerationOneDown) {
    put(0, "v0");
    put(1, "v1");
    put(2, "v2");
    put(3, "v3");
    // Nothing lies above the last generation, so v3 ends up in both .bak2 and .bak3, while v0 is
    // overwritten.
    BackupService::restore(file, 3);
    EXPECT_EQ(at(0), "v1");
    EXPECT_EQ(at(1), "v2");
    EXPECT_EQ(at(2), "v3");
    EXPECT_EQ(at(3), "v3");
}

TEST_F(BackupServiceTest, BackupFileIsTheFirstNonEmptyGeneration) {
    EXPECT_FALSE(BackupService::getBackupFile(file, 3));
    put(1, "");
    put(3, "v3");
    // The empty .bak1 and the missing .bak2 are passed over. A limit of 3 therefore reaches .bak3,
    // while a limit of 2 finds nothing.
    EXPECT_EQ(BackupService::getBackupFile(file, 3), BackupService::generationPath(file, 3));
    EXPECT_FALSE(BackupService::getBackupFile(file, 2));
    EXPECT_EQ(BackupService::generationPath(file, 2), file + ".bak2");
}

}  // namespace
}  // namespace tovaro
