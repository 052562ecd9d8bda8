/*
 * Checks the text key that describes an object by class, position, size, alpha and visibility. Two
 * objects that look alike share one key, so it does not identify an instance.
 */
#include "velvane/display/helper/DisplayObjectUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/base/Error.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace velvane {
namespace {

TEST(DisplayObjectUtilTest, KeyDescribesClassAndLook) {
    auto quad = std::make_shared<rt::Quad>(30, 40);
    quad->setPosition(1, 2.5);
    quad->setAlpha(0.5);
    EXPECT_EQ(DisplayObjectUtil::getUniqueId(*quad), "[object Quad]#1@2.5@30@40@0.5@0@true");

    auto twin = std::make_shared<rt::Quad>(30, 40);
    twin->setPosition(1, 2.5);
    twin->setAlpha(0.5);
    EXPECT_EQ(DisplayObjectUtil::getUniqueId(*twin), DisplayObjectUtil::getUniqueId(*quad));

    twin->setVisible(false);
    EXPECT_EQ(DisplayObjectUtil::getUniqueId(*twin), "[object Quad]#1@2.5@30@40@0.5@0@false");
    auto sprite = std::make_shared<rt::Sprite>();
    // A position that is not a number is written as NaN. The first 20 characters cover the class
    // name and the x value.
    sprite->setX(std::nan(""));
    EXPECT_EQ(DisplayObjectUtil::getUniqueId(*sprite).substr(0, 20), "[object Sprite]#NaN@");
}

TEST(DisplayObjectUtilTest, ConstructionIsRefused) { EXPECT_THROW(DisplayObjectUtil util, rt::IllegalOperationError); }

}  // namespace
}  // namespace velvane
