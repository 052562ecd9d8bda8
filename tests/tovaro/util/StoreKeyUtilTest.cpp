/*
 * Checks that StoreKeyUtil appends _Pd to a key by default and _Dev once development is switched
 * on, and that constructing the class throws; Platform is reset before and after because the
 * switch is static.
 */
#include "tovaro/util/StoreKeyUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"

namespace tovaro {
namespace {

TEST(StoreKeyUtilTest, SuffixFollowsTheDevelopmentSwitch) {
    Platform::resetForTest();
    EXPECT_EQ(StoreKeyUtil::keyName("HighScore"), "HighScore_Pd");
    Platform::setIsDevelopment(true);
    EXPECT_EQ(StoreKeyUtil::keyName("HighScore"), "HighScore_Dev");
    Platform::resetForTest();
    EXPECT_THROW(StoreKeyUtil(), rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro
