/*
 * Checks that a static text in a running scene is backed by a read-only, multi-line native field,
 * placed at the text's box less its paddings.
 */
#include "velvane/native_stage/XStaticStageText.h"

#include <gtest/gtest.h>

#include "NativeStageTestApp.h"
#include "runtime/base/Error.h"
#include "runtime/native/NativeTextField.h"

namespace velvane::test {
namespace {

using XStaticStageTextTest = NativeStageTestApp;

TEST_F(XStaticStageTextTest, ReadOnlyWrappingWithSettablePaddingsAndNoDrawing) {
    auto a = scene("A");
    director().run(a);
    auto notice = std::make_shared<XStaticStageText>("お知らせ\n本文", 14, 300, 200);
    notice->setX(10);
    notice->setY(60);
    notice->setPaddingWidth(4);
    notice->setPaddingHeight(8);
    a->addChild(notice);
    ASSERT_TRUE(notice->stageText());
    const auto& f = *notice->stageText();
    EXPECT_FALSE(f.editable());
    EXPECT_TRUE(f.multiline());
    EXPECT_EQ(f.text(), "お知らせ\n本文");
    // The padding moves the origin and is taken off both sides: x is 10 + 4 = 14, y is 60 + 8 =
    // 68, width 300 - 2 * 4 = 292, height 200 - 2 * 8 = 184. The scale is 1.5, and y also gets an
    // offset of 40, giving 142.
    EXPECT_DOUBLE_EQ(f.viewPort().x, 14 * 1.5);
    EXPECT_DOUBLE_EQ(f.viewPort().y, 40 + 68 * 1.5);
    EXPECT_DOUBLE_EQ(f.viewPort().width, 292 * 1.5);
    EXPECT_DOUBLE_EQ(f.viewPort().height, 184 * 1.5);
    EXPECT_EQ(notice->numChildren(), 0);
    // A tap on a field that is not editable is refused by the fake with an exception.
    EXPECT_THROW(fake(notice->stageText())->tap(), rt::IllegalOperationError);
}

}  // namespace
}  // namespace velvane::test
