#include "purrloft/resources/ParticleImageHolder.h"

#include <gtest/gtest.h>

#include "support/HeadlessApp.h"

namespace purrloft {
namespace {

TEST(ParticleImageHolderTest, EveryCallMakesANewWhiteStarPicture) {
    rt::test::HeadlessApp h;
    const auto a = ParticleImageHolder::createStarBitmap();
    const auto b = ParticleImageHolder::createStarBitmap();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), 32);
    EXPECT_EQ(a->height(), 32);
    // White, so the emitters' colours tint it; clear in the corners.
    EXPECT_EQ(a->getPixel(16, 16), 0xFFFFFFFFu);
    EXPECT_EQ(a->getPixel(0, 0) >> 24, 0u);
    a->setPixel(16, 16, 0);
    EXPECT_EQ(b->getPixel(16, 16), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace purrloft
