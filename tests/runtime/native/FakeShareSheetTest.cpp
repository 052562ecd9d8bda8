/*
 * Plays one share through the fake sheet for each scripted ending. The ending is set before
 * share(), which records the request, and step() then fires the matching signal followed by
 * closed. All four listeners append to one vector, so a single comparison checks both the order
 * and the absence of any other signal.
 */
#include "runtime/native/FakeShareSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::native {
namespace {

TEST(FakeShareSheetTest, EachShareEndsAsScriptedAndThenCloses) {
    struct Case {
        FakeShareSheet::Ending ending;
        const char* first;
    };
    const Case cases[] = {{FakeShareSheet::Ending::Complete, "complete"},
                          {FakeShareSheet::Ending::Cancelled, "cancelled"},
                          {FakeShareSheet::Ending::Failed, "failed"}};
    for (const Case& c : cases) {
        FakeShareSheet sheet;
        sheet.ending = c.ending;
        std::vector<std::string> seen;
        sheet.sigComplete().add([&] { seen.push_back("complete"); });
        sheet.sigCancelled().add([&] { seen.push_back("cancelled"); });
        sheet.sigFailed().add([&](const std::string&) { seen.push_back("failed"); });
        sheet.sigClosed().add([&] { seen.push_back("closed"); });
        const Bitmap picture(2, 2, 0xFF102030);
        sheet.share("ボクと契約してマンションを買ってよ。", &picture);
        // The result must come from step(), not from inside share().
        EXPECT_TRUE(seen.empty());
        sheet.step();
        EXPECT_EQ(seen, (std::vector<std::string>{c.first, "closed"}));
        ASSERT_EQ(sheet.shared.size(), 1u);
        EXPECT_EQ(sheet.shared[0].text, "ボクと契約してマンションを買ってよ。");
        ASSERT_TRUE(sheet.shared[0].picture);
        // Pixel (1, 1) is the last of the 2 x 2 bitmap, so the recorded picture must hold the
        // pixels too.
        EXPECT_EQ(sheet.shared[0].picture->getPixel(1, 1), 0xFF102030u);
        // share() was called without a link, which is recorded as an empty one.
        EXPECT_TRUE(sheet.shared[0].link.empty());
    }
}

}  // namespace
}  // namespace rt::native
