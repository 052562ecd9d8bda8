/*
 * Checks that the desktop camera roll saves bitmaps as PNG files and reports the outcome through
 * callbacks. Saving happens within the call, while the answers wait for the next frame, so each
 * test saves, steps a frame and then counts the answers. Failures are provoked with a file in the
 * folder's place and with a limit on file size.
 */
#include "runtime/native/DesktopCameraRoll.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "runtime/data/Bitmap.h"
#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"

namespace rt::native {
namespace {

// Pixels that do not compress, so the PNG is as large as the picture.
Bitmap noise(int size) {
    Bitmap b(size, size);
    uint32_t x = 12345;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            // The unsigned product wraps, which is well defined, so every run gives the same
            // pixels. The shift leaves 24 bits for the colour, and alpha is set to full.
            x = x * 1103515245u + 12345u;
            b.setPixel(px, py, 0xFF000000u | (x >> 8));
        }
    return b;
}

// The callbacks hold a pointer to this object, so it must outlive the frame in which they are
// called.
struct Answers {
    int completes = 0;
    std::vector<std::string> errors;
    std::function<void()> complete() {
        return [this] { ++completes; };
    }
    std::function<void(const std::string&)> error() {
        return [this](const std::string& why) { errors.push_back(why); };
    }
};

// While it lives, no file may grow beyond `bytes`: writes fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error instead.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        // Only the soft limit is lowered, because an ordinary process could not raise the hard
        // limit again afterwards.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit before_{};
    sighandler_t previous_;
};

TEST(DesktopCameraRollTest, PicturesArePngsInTheGamesFolderOfThePicturesFolder) {
    test::HeadlessApp h;
    DesktopCameraRoll roll(h.app());
    EXPECT_TRUE(roll.supportsAddBitmapData());
    EXPECT_EQ(roll.folder().path(), h.dataDir() + "/user/Pictures/Purrloft/");
    std::vector<PermissionStatus> statuses;
    roll.requestPermission([&](PermissionStatus s) { statuses.push_back(s); });
    Answers answers;
    const Bitmap picture = noise(8);
    roll.addBitmapData(picture, answers.complete(), answers.error());
    const std::string first = roll.lastSaved();
    roll.addBitmapData(picture, answers.complete(), answers.error());  // the same millisecond
    // Nothing is answered from within the calls themselves.
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(answers.completes, 0);
    h.stepFrame();
    EXPECT_EQ(statuses, std::vector<PermissionStatus>{PermissionStatus::Granted});
    EXPECT_EQ(answers.completes, 2);
    EXPECT_TRUE(answers.errors.empty());
    EXPECT_NE(first, roll.lastSaved());
    EXPECT_EQ(File::list(roll.folder().path()).size(), 2u);
    EXPECT_EQ(Bitmap::readFile(first).rgba(), picture.rgba());
    // Named by the local time (Asia/Tokyo in the tests): 2026-01-01 09:00:00.000.
    EXPECT_EQ(first, roll.folder().path() + "20260101-090000-000.png");
}

TEST(DesktopCameraRollTest, AnUnwritableFolderOrAFullDiskIsAnErrorAndLeavesNoFile) {
    test::HeadlessApp h;
    DesktopCameraRoll roll(h.app());
    Answers blocked;
    // A file where the game's folder should be.
    File::writeText(h.dataDir() + "/user/Pictures/Purrloft", "in the way");
    roll.addBitmapData(noise(8), blocked.complete(), blocked.error());
    h.stepFrame();
    EXPECT_EQ(blocked.completes, 0);
    EXPECT_EQ(blocked.errors.size(), 1u);
    File::remove(h.dataDir() + "/user/Pictures/Purrloft");

    Answers full;
    {
        // A 64 x 64 noise picture holds about 12 KB of colour, far above 1000 bytes. The limit
        // covers the whole process, so the scope ends it right after the save.
        const FileSizeLimit limit(1000);
        roll.addBitmapData(noise(64), full.complete(), full.error());
    }
    h.stepFrame();
    EXPECT_EQ(full.completes, 0);
    ASSERT_EQ(full.errors.size(), 1u);
    EXPECT_TRUE(File::list(roll.folder().path()).empty());
    // A failed save is not recorded as the last one.
    EXPECT_TRUE(roll.lastSaved().empty());
}

}  // namespace
}  // namespace rt::native
