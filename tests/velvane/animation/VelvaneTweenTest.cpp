/*
 * Checks that a tween's text form embeds its own uid as digits, once against uid() and once by
 * pattern, and that the constructor's second argument becomes the duration.
 */
#include "velvane/animation/VelvaneTween.h"

#include <gtest/gtest.h>

#include <regex>

#include "runtime/display/Quad.h"

namespace velvane {
namespace {

TEST(VelvaneTweenTest, TextFormCarriesItsUid) {
    auto tween = std::make_shared<VelvaneTween>(std::make_shared<rt::Quad>(1, 1), 1);
    EXPECT_EQ(tween->toString(), "[VelvaneTween(" + std::to_string(tween->uid()) + ")]");
    EXPECT_TRUE(std::regex_match(tween->toString(), std::regex(R"(\[VelvaneTween\(\d+\)\])")));
    EXPECT_DOUBLE_EQ(tween->duration(), 1);
}

}  // namespace
}  // namespace velvane
