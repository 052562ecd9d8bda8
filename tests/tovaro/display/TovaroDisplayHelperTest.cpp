/*
 * Draws the platform's bars, windows and backgrounds and reads single pixels back from the
 * rendered stage. Geometry is checked by quad counts, colours by samples taken half a point inside
 * an edge, so that they land on a whole pixel beside it. The fixture's show places an object on
 * the stage and at converts points to pixels.
 */
#include "tovaro/display/TovaroDisplayHelper.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "tovaro/TovaroTestApp.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/TovaroColors.h"
#include "tovaro/infomation/ComponentBg.h"
#include "tovaro/infomation/DetailBg.h"

namespace tovaro {
namespace {

// Pixels are read from the 640 x 960 target: two per point.
class TovaroDisplayHelperTest : public test::TovaroTestApp {
protected:
    uint32_t at(double x, double y) { return headless->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2)); }
    void show(const rt::DisplayObjectPtr& object, double x = 0, double y = 0) {
        object->setPosition(x, y);
        stage().addChild(object);
    }
};

TEST_F(TovaroDisplayHelperTest, StripeBarStripesEverySixteenPointsCutAtTheEnd) {
    struct Case {
        double length;
        int stripes;
        double lastOffset, lastWidth;
    };
    // Stripes start at 3 and repeat every 16 points. For 294 the last starts at 3 + 18 * 16 = 291,
    // which makes 19 stripes and leaves 3 points for the last. A bar of 20 has stripes at 3 and
    // 19, and one of 2 still gets a single stripe of no width.
    for (const Case& c : {Case{294, 19, 291, 3}, Case{295, 19, 291, 4}, Case{20, 2, 19, 1}, Case{2, 1, 3, 0}}) {
        rt::QuadBatch batch;
        TovaroDisplayHelper::addStripeBar(batch, c.length, 0, 0);
        // The extra quad is the bar's ground, on which the stripes lie.
        EXPECT_EQ(batch.numQuads(), 1 + c.stripes) << c.length;
    }
    auto batch = std::make_shared<rt::QuadBatch>();
    TovaroDisplayHelper::addStripeBar(*batch, 294, 0, 0);
    show(batch, 10, 100);
    EXPECT_EQ(at(10 + 3.5, 105), TovaroColors::LIGHT_BLUE);
    EXPECT_EQ(at(10 + 11.5, 105), TovaroColors::BLUE);
    EXPECT_EQ(at(10 + 19.5, 105), TovaroColors::LIGHT_BLUE);
    // Half a point inside the cut last stripe, then half a point past the bar, where the black
    // stage must show.
    EXPECT_EQ(at(10 + 293.5, 105), TovaroColors::LIGHT_BLUE);
    EXPECT_EQ(at(10 + 294.5, 105), 0x000000u);
}

TEST_F(TovaroDisplayHelperTest, PlatformWindowHasShadowBorderBodyAndTwoBars) {
    auto win = TovaroDisplayHelper::createPlatfromWin(300, 140);
    // Shadow, border and body take one quad each. The two bars each have a ground and 19 stripes,
    // which gives 43.
    EXPECT_EQ(win->numQuads(), 1 + 1 + 1 + 2 * (1 + 19));
    show(win, 10, 100);
    EXPECT_EQ(at(11, 150), TovaroColors::BOARDER_GRAY);        // border
    EXPECT_EQ(at(10 + 6.5, 104), TovaroColors::LIGHT_BLUE);    // top bar, first stripe
    EXPECT_EQ(at(10 + 14.5, 100 + 130), TovaroColors::BLUE);   // bottom bar
    // Only the blue channel is compared, with a tolerance of 2, because the body shades from light
    // at the top to darker at the bottom.
    EXPECT_NEAR(static_cast<int>(at(160, 100 + 13.5) & 0xFF), 0xFF, 2);   // body top
    EXPECT_NEAR(static_cast<int>(at(160, 100 + 126.5) & 0xFF), 0xCC, 2);  // body bottom
    EXPECT_EQ(at(10 + 301.5, 100 + 70), 0x000000u);            // shadow over black stays black
}

TEST_F(TovaroDisplayHelperTest, Backgrounds) {
    show(std::make_shared<TovaroBg>());
    EXPECT_EQ(at(2, 20), 0x155CCFu);
    EXPECT_EQ(at(2, 200), TovaroColors::BLUE);
    EXPECT_EQ(at(5, 200), TovaroColors::LIGHT_BLUE);
    // The twentieth stripe starts at 4 + 16 * 19 = 308, so x = 315.5 is near its right edge.
    EXPECT_EQ(at(4 + 16 * 19 + 7.5, 470), TovaroColors::LIGHT_BLUE);
    // Removes children from index 1 on: the first stage child stays and the next background is
    // sampled without this one.
    stage().removeChildren(1);

    show(std::make_shared<DetailBg>());
    EXPECT_EQ(at(2, 20), 0x155CCFu);
    EXPECT_EQ(at(2, 200), 0xFFFFFFu);
    EXPECT_EQ(at(5, 200), 0xE1F0FFu);
    stage().removeChildren(1);

    auto row = std::make_shared<ComponentBg>();
    EXPECT_EQ(row->width(), 320);
    EXPECT_EQ(row->height(), 54);
    show(row, 0, 100);
    EXPECT_EQ(at(1, 120), 0x155CCFu);
    EXPECT_EQ(at(319, 120), 0x155CCFu);
    EXPECT_EQ(at(160, 100.5), 0xFFFFFFu);
    // The white part of the 54-point row ends 50 points down, at y = 150, and the last 4 points
    // show the ground colour as a gap before the next row.
    EXPECT_EQ(at(160, 150.5), 0x155CCFu);
    EXPECT_EQ(at(160, 149.5), 0xFFFFFFu);
}

TEST_F(TovaroDisplayHelperTest, CannotBeConstructed) {
    EXPECT_THROW(TovaroDisplayHelper{}, rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro
