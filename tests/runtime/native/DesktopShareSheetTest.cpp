/*
 * Checks that sharing on the desktop puts the text on the clipboard and saves the picture as a
 * file in the user's picture folder. Both happen inside share, while the outcome is reported on
 * the next frame as complete or failed, followed by closed. The first tests pass in a clipboard
 * function that records or refuses; a sheet built without one uses SDL's clipboard, which needs a
 * running video system.
 */
#include "runtime/native/DesktopShareSheet.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace rt::native {
namespace {

// The events of the shares, in order.
struct Events {
    std::vector<std::string> seen;
    // The handlers hold this object's address, so it must stay where it was built and must not be
    // copied or moved in the hope of going on listening. The reason that comes with a failure is
    // dropped.
    explicit Events(ShareSheet& sheet) {
        sheet.sigComplete().add([this] { seen.push_back("complete"); });
        sheet.sigCancelled().add([this] { seen.push_back("cancelled"); });
        sheet.sigFailed().add([this](const std::string&) { seen.push_back("failed"); });
        sheet.sigClosed().add([this] { seen.push_back("closed"); });
    }
};

const std::string kSentence = "家賃集金箱レベル3、箱の中に1234G https://example.test/store #ロフトン";

TEST(DesktopShareSheetTest, TheSentenceGoesToTheClipboardAndThePictureToTheGamesFolder) {
    test::HeadlessApp h;
    std::vector<std::string> clipboard;
    DesktopShareSheet sheet(h.app(), [&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    });
    Events events(sheet);
    const Bitmap picture(4, 4, 0xFF336699);
    sheet.share(kSentence, &picture, "https://example.test/more");
    EXPECT_TRUE(events.seen.empty());
    // The extra link follows the sentence after a line break, in a single clipboard write.
    EXPECT_EQ(clipboard, std::vector<std::string>{kSentence + "\nhttps://example.test/more"});
    h.stepFrame();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"complete", "closed"}));
    ASSERT_FALSE(sheet.lastSaved().empty());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(sheet.lastSaved().rfind(h.dataDir() + "/user/Pictures/Purrloft/", 0), 0u);
    EXPECT_EQ(Bitmap::readFile(sheet.lastSaved()).getPixel(1, 1), 0xFF336699u);

    // With no picture and no link the clipboard gets the bare sentence, without a trailing line
    // break. The two shares make two events each, hence four.
    sheet.share(kSentence, nullptr);
    h.stepFrame();
    EXPECT_EQ(clipboard.back(), kSentence);
    EXPECT_EQ(events.seen.size(), 4u);
    EXPECT_TRUE(sheet.isSupported());
}

TEST(DesktopShareSheetTest, AClipboardThatRefusesOrAPictureThatCannotBeWrittenIsAFailure) {
    test::HeadlessApp h;
    const Bitmap picture(4, 4, 0xFF336699);
    bool accepts = false;
    // The flag is captured by reference, so changing it later changes how this same sheet's
    // clipboard answers.
    DesktopShareSheet sheet(h.app(), [&](const std::string&) { return accepts; });
    Events events(sheet);
    sheet.share(kSentence, &picture);
    h.stepFrame();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "closed"}));
    // A refused clipboard fails the share as a whole: no saved picture is reported either.
    EXPECT_TRUE(sheet.lastSaved().empty());

    accepts = true;
    // A plain file sits where the folder should be, so the picture cannot be written and the share
    // fails although the clipboard now accepts.
    File::writeText(h.dataDir() + "/user/Pictures/Purrloft", "in the way");
    events.seen.clear();
    sheet.share(kSentence, &picture);
    h.stepFrame();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "closed"}));

    // SDL's clipboard with no video system running (headless) refuses.
    DesktopShareSheet headless(h.app());
    Events told(headless);
    headless.share(kSentence, nullptr);
    h.stepFrame();
    EXPECT_EQ(told.seen, (std::vector<std::string>{"failed", "closed"}));
}

// The real clipboard, with a window on SDL's dummy video driver.
TEST(DesktopShareSheetTest, SdlsClipboardReceivesTheSentence) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The clock and the data folder are declared before the app, so they are still there while the
    // app is being destroyed.
    ManualClock clock;
    test::TempDir data;
    AppOptions options;
    options.dataDir = data.path();
    std::unique_ptr<App> app;
    try {
        app = std::make_unique<App>(options, &clock);
    } catch (const Error& e) {
        GTEST_SKIP() << "no window here: " << e.what();
    }
    DesktopShareSheet sheet(*app);
    Events events(sheet);
    sheet.share(kSentence, nullptr);
    app->stepFrame();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"complete", "closed"}));
    // The caller owns the returned text and must release it with SDL_free. The check for null is
    // needed because a std::string must not be built from a null pointer.
    char* text = SDL_GetClipboardText();
    EXPECT_EQ(std::string(text ? text : ""), kSentence);
    SDL_free(text);
}

}  // namespace
}  // namespace rt::native
