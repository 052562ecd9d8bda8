/*
 * Puts two quads and then an image into one batch and reads pixels back, showing that the second
 * call appends to what the first added.
 */
#include "velvane/display/helper/QuadBatchUtil.h"

#include <gtest/gtest.h>

#include "support/HeadlessApp.h"

namespace velvane {
namespace {

TEST(QuadBatchUtilTest, ListsGoIntoTheBatchInOrder) {
    rt::test::HeadlessApp h;
    auto batch = std::make_shared<rt::QuadBatch>();
    auto red = std::make_shared<rt::Quad>(20, 20, 0xFF0000);
    auto green = std::make_shared<rt::Quad>(20, 20, 0x00FF00);
    // The two 20-wide quads overlap from x 10 to 20, where the probe at x 15 lands.
    green->setPosition(10, 0);
    QuadBatchUtil::addQuads(*batch, {red, green});
    auto image = std::make_shared<rt::Image>(rt::Texture::fromColor(10, 10, 0xFF0000FF));
    image->setPosition(40, 0);
    QuadBatchUtil::addImages(*batch, {image});
    EXPECT_EQ(batch->numQuads(), 3);
    h.stage().addChild(batch);
    EXPECT_EQ(h.pixel(5, 5), 0xFF0000u);
    EXPECT_EQ(h.pixel(15, 5), 0x00FF00u);  // later ones over earlier ones
    EXPECT_EQ(h.pixel(45, 5), 0x0000FFu);
}

}  // namespace
}  // namespace velvane
