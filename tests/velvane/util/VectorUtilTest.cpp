/*
 * Checks the sums over vectors of int, unsigned and double, and the conversion of a mixed array of
 * runtime values into typed vectors.
 */
#include "velvane/util/VectorUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace velvane {
namespace {

TEST(VectorUtilTest, SumsWrapLikeTheirTypes) {
    EXPECT_EQ(VectorUtil::sumAsInt({}), 0);
    EXPECT_EQ(VectorUtil::sumAsInt({1, -2, 3}), 2);
    EXPECT_EQ(VectorUtil::sumAsInt({INT32_MAX, 1}), INT32_MIN);
    // The true sum is 4294967297, which is 2^32 + 1, so 1 remains.
    EXPECT_EQ(VectorUtil::sumAsUInt({0xFFFFFFFFu, 2}), 1u);
    EXPECT_EQ(VectorUtil::sumAsNumber({0.1, 0.2}), 0.1 + 0.2);
}

TEST(VectorUtilTest, TypedCopiesOfAnArray) {
    rt::ValueArray array({rt::Value(1), rt::Value("12"), rt::Value(true), rt::Value::null(), rt::Value(-1.5),
                          rt::Value("x"), rt::Value()});
    EXPECT_EQ(VectorUtil::createFromStringArray(array),
              (std::vector<std::string>{"1", "12", "true", "null", "-1.5", "x", "undefined"}));
    // Text holding a number is parsed, -1.5 is cut toward zero to -1, and null, "x" and undefined
    // become 0.
    EXPECT_EQ(VectorUtil::createFromIntArray(array), (std::vector<int32_t>{1, 12, 1, 0, -1, 0, 0}));
}

}  // namespace
}  // namespace velvane
