/*
 * Measures one label as a single line, wrapped to a set width and empty; each step starts from the
 * state the one before left.
 */
#include "runtime/controls/Label.h"

#include <gtest/gtest.h>

#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

TEST(LabelTest, OneLineAsWideAsItsTextOrWrappedLinesAsHighAsTheyTake) {
    test::HeadlessApp h;
    Label label("No.12 ？？？？？");
    const double oneLineWidth = label.textWidth(), oneLineHeight = label.textHeight();
    EXPECT_GT(oneLineWidth, 60);
    EXPECT_GT(oneLineHeight, 8);
    EXPECT_EQ(label.getBounds(&label), (Rectangle{0, 0, oneLineWidth, oneLineHeight}));
    label.setHAlign("center");  // alignment does not change a line's measure
    EXPECT_EQ(label.textWidth(), oneLineWidth);

    label.setText("ながいながい説明の文章が、ここで何行にもわたって折り返される。");
    label.setWidth(100);
    EXPECT_EQ(label.textWidth(), 100);
    // The limit is a multiple of the line measured above, so it does not depend on the font's
    // size.
    EXPECT_GT(label.textHeight(), 2.5 * oneLineHeight);
    EXPECT_LE(label.textField()->textBounds().right(), 100 + 1e-9);
    // NAN takes the fixed width away, and the same long text returns to one line.
    label.setWidth(NAN);
    EXPECT_NEAR(label.textHeight(), oneLineHeight, 2);

    label.setText("");
    EXPECT_EQ(label.textWidth(), 0);
}

}  // namespace
}  // namespace rt::controls
