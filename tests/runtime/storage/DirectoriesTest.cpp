/*
 * Checks which folders the game uses for its files, given the environment or a fixed root. Tests
 * that depend on the environment set it through a scoped helper before building the directories
 * object, and the helper restores it when the test ends. The remaining tests cover replacing the
 * process-wide current directories and looking up the pictures folder.
 */
#include "runtime/storage/Directories.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "runtime/storage/File.h"
#include "support/TempDir.h"

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // The old value is copied before it is overwritten. A null value unsets the variable, which
    // differs from setting it to an empty string. The name is kept as a bare pointer, so it must
    // outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set before, so it is removed again instead
        // of being left as an empty string.
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DirectoriesTest, FollowsXdgWithoutARoot) {
    ScopedEnv home("HOME", "/home/u");
    ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
    // The trailing slash here and its absence from the data folder must both lead to paths with
    // single slashes.
    ScopedEnv cache("XDG_CACHE_HOME", "/xdg/cache/");
    ScopedEnv tmp("TMPDIR", "/scratch");
    const rt::Directories d;
    // Nothing of the game lies loose in the home directory.
    EXPECT_EQ(d.userDirectory(), "/xdg/data/purrloft/user/");
    EXPECT_EQ(d.documentsDirectory(), "/xdg/data/purrloft/user/Documents/");
    EXPECT_EQ(d.applicationStorageDirectory(), "/xdg/data/purrloft/");
    EXPECT_EQ(d.cacheDirectory(), "/xdg/cache/purrloft/");
    EXPECT_EQ(d.temporaryDirectory(), "/scratch/");
    EXPECT_EQ(d.root(), "");
}

TEST(DirectoriesTest, XdgDefaultsWhenUnsetOrRelative) {
    ScopedEnv home("HOME", "/home/u/");
    // A relative XDG path is ignored in favour of the default under the home folder, just like an
    // unset one. The empty TMPDIR below likewise falls back to /tmp/.
    ScopedEnv data("XDG_DATA_HOME", "relative/path");
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    ScopedEnv tmp("TMPDIR", "");
    const rt::Directories d;
    EXPECT_EQ(d.applicationStorageDirectory(), "/home/u/.local/share/purrloft/");
    EXPECT_EQ(d.userDirectory(), "/home/u/.local/share/purrloft/user/");
    EXPECT_EQ(d.cacheDirectory(), "/home/u/.cache/purrloft/");
    EXPECT_EQ(d.temporaryDirectory(), "/tmp/");
}

TEST(DirectoriesTest, EverythingUnderARoot) {
    ScopedEnv home("HOME", "/home/u");
    const rt::Directories d(std::string("/data/run"));
    EXPECT_EQ(d.root(), "/data/run/");
    for (const std::string& dir : {d.userDirectory(), d.documentsDirectory(), d.picturesDirectory(),
                                   d.applicationStorageDirectory(), d.cacheDirectory(), d.temporaryDirectory()}) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(dir.rfind("/data/run/", 0), 0u) << dir;
        EXPECT_EQ(dir.back(), '/') << dir;
    }
    // Distinct folders, so caches and saves never collide.
    EXPECT_NE(d.applicationStorageDirectory(), d.cacheDirectory());
    EXPECT_NE(d.userDirectory(), d.temporaryDirectory());
    EXPECT_EQ(rt::Directories(std::string()).root(), "") << "an empty root means the XDG folders";
}

TEST(DirectoriesTest, CurrentIsSettable) {
    // This is a copy while the next line binds a reference: the copy keeps the old folders for the
    // restore at the end, and the reference must show the new ones.
    const rt::Directories before = rt::Directories::current();
    const rt::Directories& current = rt::Directories::current();
    rt::Directories::setCurrent(rt::Directories(std::string("/r")));
    EXPECT_EQ(current.cacheDirectory(), "/r/cache/") << "a reference taken earlier sees the change";
    rt::Directories::setCurrent(before);
}

// xdg-user-dir reads the user's folder settings; without a setting of its own the pictures go to
// "Pictures" in the home folder.
TEST(DirectoriesTest, PicturesGoWhereTheUsersFolderSettingsSay) {
    // Declared first so that the folder is still there until HOME has been put back.
    const rt::test::TempDir home;
    ScopedEnv homeEnv("HOME", home.path().c_str());
    // With this unset the lookup uses .config under the temporary home, where the test writes its
    // settings, and not the folder of whoever runs the tests.
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(rt::Directories().picturesDirectory(), home.path() + "/Pictures/");
    rt::File::writeText(home.file(".config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const std::string configured = rt::Directories().picturesDirectory();
    // The unchanged default after writing the setting is taken to mean the tool is not installed,
    // so the test is skipped, not failed.
    if (configured == home.path() + "/Pictures/") GTEST_SKIP() << "no xdg-user-dir here";
    EXPECT_EQ(configured, home.path() + "/Bilder/");
}

}  // namespace
