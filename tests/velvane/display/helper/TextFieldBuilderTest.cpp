/*
 * Exercises the fluent builder from build() through chained setters to toTextField(), checking the
 * resulting field's properties. It pins the defaults, the text form of non-string values, the
 * rounding of positions and the sharing of one field between calls. Builders come from build(),
 * since the default constructor throws.
 */
#include "velvane/display/helper/TextFieldBuilder.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace velvane {
namespace {

TEST(TextFieldBuilderTest, BuildGivesTheFrameworkDefaults) {
    const rt::TextFieldPtr field = TextFieldBuilder::build("テキスト").toTextField();
    EXPECT_EQ(field->text(), "テキスト");
    EXPECT_EQ(field->boxWidth(), 320);
    EXPECT_EQ(field->boxHeight(), 320);
    EXPECT_EQ(field->fontName(), "_等幅");
    EXPECT_EQ(field->hAlign(), "left");
    EXPECT_EQ(field->vAlign(), "top");
    EXPECT_FALSE(field->autoScale());
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->y(), 0);
}

TEST(TextFieldBuilderTest, ValuesShowInTheirTextForm) {
    EXPECT_EQ(TextFieldBuilder::build(rt::Value::null()).toTextField()->text(), "null");
    EXPECT_EQ(TextFieldBuilder::build(1.5).toTextField()->text(), "1.5");
    EXPECT_EQ(TextFieldBuilder::build(123).toTextField()->text(), "123");
    EXPECT_EQ(TextFieldBuilder::build(true).toTextField()->text(), "true");
    EXPECT_EQ(TextFieldBuilder::build(std::string("abc"), 10, 20).toTextField()->boxHeight(), 20);
}

TEST(TextFieldBuilderTest, ChainSetsTheLookAndHandsOutOneField) {
    TextFieldBuilder builder = TextFieldBuilder::build("x", 100, 30);
    builder.fontName("standard").fontSize(14).color(0x336699).bold(true).border(true).touchable(false).center();
    const rt::TextFieldPtr field = builder.toTextField();
    // The builder keeps hold of the field it hands out, so the alignment calls made further down
    // still change the field obtained here. Code that needs two fields needs two builders.
    EXPECT_EQ(builder.toTextField(), field);
    EXPECT_EQ(field->fontName(), "standard");
    EXPECT_EQ(field->fontSize(), 14);
    EXPECT_EQ(field->color(), 0x336699u);
    EXPECT_TRUE(field->bold());
    EXPECT_TRUE(field->border());
    EXPECT_FALSE(field->touchable());
    EXPECT_EQ(field->hAlign(), "center");
    builder.right().vAlign("center");
    EXPECT_EQ(field->hAlign(), "right");
    EXPECT_EQ(field->vAlign(), "center");
}

TEST(TextFieldBuilderTest, MissingFontNameKeepsTheFont) {
    const std::optional<std::string> none;
    // An empty optional and nullptr both leave the earlier name in place, so optional settings can
    // be passed on without a check.
    auto field = TextFieldBuilder::build("x").fontName("level").fontName(none).fontName(nullptr).toTextField();
    EXPECT_EQ(field->fontName(), "level");
}

TEST(TextFieldBuilderTest, PositionsAreWholePoints) {
    struct Case {
        bool halved;
        double x, y, expectedX, expectedY;
    };
    // Coordinates lose their fraction toward zero, not downward: -2.9 becomes -2. With rpos the
    // value is also halved, so -5 gives -2.5 and then -2, and 5.9 gives 2.95 and then 2.
    const Case cases[] = {
        {false, 2.9, -2.9, 2, -2},
        {true, 5, 7, 2, 3},
        {true, -5, -7, -2, -3},
        {true, 5.9, 1, 2, 0},
    };
    for (const Case& c : cases) {
        auto builder = TextFieldBuilder::build("x");
        if (c.halved) builder.rpos(c.x, c.y);
        else builder.pos(c.x, c.y);
        EXPECT_EQ(builder.toTextField()->x(), c.expectedX) << c.x;
        EXPECT_EQ(builder.toTextField()->y(), c.expectedY) << c.y;
    }
    // The single-axis setters cut fractions the same way, so -0.5 ends at 0 rather than -1.
    auto field = TextFieldBuilder::build("x").x(10.7).y(-0.5).toTextField();
    EXPECT_EQ(field->x(), 10);
    EXPECT_EQ(field->y(), 0);
}

TEST(TextFieldBuilderTest, DirectConstructionIsRefused) {
    EXPECT_THROW(TextFieldBuilder builder, rt::IllegalOperationError);
}

}  // namespace
}  // namespace velvane
