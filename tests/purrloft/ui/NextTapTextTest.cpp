#include "purrloft/ui/NextTapText.h"

#include <gtest/gtest.h>

#include <memory>

#include "../PurrloftTestApp.h"

namespace purrloft::test {
namespace {

class NextTapTextTest : public PurrloftTestApp {};

TEST_F(NextTapTextTest, BlinksHiddenFadingShownFadingAndInitRestartsFromTheHiddenPause) {
    launch();
    auto mark = std::make_shared<NextTapText>();
    director().topContainer()->addChild(mark);
    EXPECT_EQ(mark->alpha(), 0);
    struct Sample {
        double after;  // seconds since the previous sample
        double alpha;
    };
    // With frames of 20 ms: hidden to 0.4 s, fading in to 0.74 s, shown to 1.74 s, fading out
    // to 2.08 s, hidden to 2.48 s, fading in again.
    const Sample samples[] = {{0.4, 0}, {0.2, 0.6}, {0.2, 1}, {0.9, 1}, {0.2, 0.52}, {0.2, 0}, {0.3, 0}, {0.2, 0.36}};
    for (const Sample& s : samples) {
        headless->advanceSeconds(s.after, 20);
        EXPECT_NEAR(mark->alpha(), s.alpha, 1e-9) << "after " << s.after;
    }
    // In the middle of the shown pause: transparent at once, hidden for 0.4 s.
    headless->advanceSeconds(0.5, 20);
    EXPECT_DOUBLE_EQ(mark->alpha(), 1);
    mark->init();
    EXPECT_EQ(mark->alpha(), 0);
    headless->advanceSeconds(0.4, 20);
    EXPECT_EQ(mark->alpha(), 0);
    headless->advanceSeconds(0.1, 20);
    EXPECT_NEAR(mark->alpha(), 0.3, 1e-9);
}

}  // namespace
}  // namespace purrloft::test
