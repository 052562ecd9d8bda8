/*
 * Checks the folder paths for each kind of system and the platform files built on them. runOn()
 * starts a headless app with a given system name and then fixes the root at /data, after which the
 * paths are read. Platform must be initialised first, since the application id is part of the
 * paths outside iOS. The current folders and Platform are process-wide, so the fixture restores
 * both.
 */
#include "tovaro/path/Directories.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/storage/Directories.h"
#include "support/HeadlessApp.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/path/PlatformFile.h"

namespace tovaro {
namespace {

class DirectoriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::resetForTest();
        // Taken before any app runs, because starting one replaces the current folders.
        saved = rt::Directories::current();
        Platform::init(std::make_shared<test::FakeApplicationSetting>("APP1"), "l", "s");
    }
    void TearDown() override {
        app.reset();
        rt::Directories::setCurrent(saved);
        Platform::resetForTest();
    }
    void runOn(const std::string& os) {
        // Destroys the previous app before the next is built. Assigning alone would construct the
        // new one while the old still existed.
        app.reset();
        rt::AppOptions options;
        options.os = os;
        app = std::make_unique<rt::test::HeadlessApp>(options);
        // The app points the folders at its own data folder; these tests name theirs.
        rt::Directories::setCurrent(rt::Directories("/data"));
    }

    rt::Directories saved;
    std::unique_ptr<rt::test::HeadlessApp> app;
};

TEST_F(DirectoriesTest, OnIosEverythingIsUnderTheUserDirectory) {
    runOn("iPhone OS 9.3 iPhone7,2");
    EXPECT_EQ(Directories::documentsDirectory(), "/data/user/Documents/");
    // On iOS the old and the current documents folder are the same, unlike in the next test.
    EXPECT_EQ(Directories::oldDocumentsDirectory(), Directories::documentsDirectory());
    EXPECT_EQ(Directories::cachesDirectory(), "/data/user/Library/Caches/");
    EXPECT_EQ(Directories::tmpDirectory(), "/data/user/tmp/");
}

TEST_F(DirectoriesTest, ElsewhereTheApplicationRootFolderIsUsed) {
    // Two different names that are not iOS must lead to the same paths.
    for (const char* os : {"Linux 3.4.0", "Desktop"}) {
        runOn(os);
        // The last part is the id given to the fake setting in SetUp.
        EXPECT_EQ(Directories::APPLICATION_ROOT_DIR(), "jp.co.orvel/APP1/");
        // Documents lie under storage, without the application folder. The old documents, caches
        // and temporary files stay under user, inside it.
        EXPECT_EQ(Directories::documentsDirectory(), "/data/storage/Documents/") << os;
        EXPECT_EQ(Directories::oldDocumentsDirectory(), "/data/user/jp.co.orvel/APP1/Documents/") << os;
        EXPECT_EQ(Directories::cachesDirectory(), "/data/user/jp.co.orvel/APP1/Library/Caches/") << os;
        EXPECT_EQ(Directories::tmpDirectory(), "/data/user/jp.co.orvel/APP1/tmp/") << os;
    }
}

TEST_F(DirectoriesTest, PlatformFilesLieInTheCachesAndOldDocuments) {
    runOn("Linux 3.4.0");
    const std::string caches = "/data/user/jp.co.orvel/APP1/Library/Caches/";
    // The one platform file checked here that lies in the old documents folder, not the caches.
    EXPECT_EQ(PlatformFile::SHARE_SETTING(), "/data/user/jp.co.orvel/APP1/Documents/share_setting");
    // The paths are functions evaluated here, after runOn() has set the system and root they
    // depend on.
    const std::pair<std::string, std::string> files[] = {
        {PlatformFile::INFO(), "info"},         {PlatformFile::INFO_STATUS(), "info_status"},
        {PlatformFile::INFO_STATUS_POPUP(), "info_status_popup"},
        {PlatformFile::APP(), "app"},           {PlatformFile::ADS(), "ads"},
        {PlatformFile::FLAG(), "flag"},         {PlatformFile::CAMPAIGNS(), "campaigns"},
        {PlatformFile::AD_BALANCE(), "ad_balance"}, {PlatformFile::OPTIONAL(), "optional"},
    };
    for (const auto& [path, name] : files) EXPECT_EQ(path, caches + name);
}

TEST_F(DirectoriesTest, CannotBeConstructed) {
    try {
        // The constructor itself must throw, so control passes straight to the handler.
        Directories d;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "インスタンスを作成することができません");
    }
    EXPECT_THROW(PlatformFile{}, rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro
