/*
 * Covers fields created directly, without a placeholder, and the height estimate for wrapped text.
 * Created fields are given in stage points but hold window pixels, and the caller alone keeps
 * track of them.
 */
#include "velvane/native_stage/StageTextHelper.h"

#include <gtest/gtest.h>

#include "NativeStageTestApp.h"
#include "runtime/base/Error.h"

namespace velvane::test {
namespace {

using StageTextHelperTest = NativeStageTestApp;

TEST_F(StageTextHelperTest, CreatesAnAttachedFieldInWindowPixelsThatNobodyLists) {
    auto field = StageTextHelper::creaate("タイトル", {10, 20, 100, 30}, false, 16, true, true, 0x336699, "center");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->multiline());
    EXPECT_FALSE(field->editable());
    EXPECT_DOUBLE_EQ(field->fontSize(), 24);
    EXPECT_EQ(field->text(), "タイトル");
    EXPECT_EQ(field->color(), 0x336699u);
    EXPECT_EQ(field->fontWeight(), "bold");
    EXPECT_EQ(field->textAlign(), "center");
    EXPECT_TRUE(field->visible());
    // At scale 1.5 with 40 pixels above, x is 10 * 1.5 = 15 and y is 40 + 20 * 1.5 = 70. The font
    // size scales too, from 16 to 24.
    EXPECT_DOUBLE_EQ(field->viewPort().x, 15);
    EXPECT_DOUBLE_EQ(field->viewPort().y, 70);
    EXPECT_DOUBLE_EQ(field->viewPort().width, 150);
    EXPECT_DOUBLE_EQ(field->viewPort().height, 45);
    EXPECT_TRUE(field->attached());
    // The manager does not list such a field, so hiding all listed fields leaves it alone.
    EXPECT_TRUE(XStageTextManager::fields().empty());

    auto plain = StageTextHelper::creaate("", {0, 0, 50, 20}, true, 10, false, false);
    // With the colour, alignment and visibility left out, the field is black, aligned to the start
    // and visible.
    EXPECT_EQ(plain->fontWeight(), "normal");
    EXPECT_EQ(plain->textAlign(), "start");
    EXPECT_EQ(plain->color(), 0u);
    auto hidden = StageTextHelper::creaate("", {0, 0, 50, 20}, true, 10, false, false, 0, std::nullopt, false);
    EXPECT_FALSE(hidden->shown());
}

TEST_F(StageTextHelperTest, WithoutNativeOverlaysCreationFailsClearly) {
    // Fields need the overlays to exist, and creation throws instead of returning null.
    overlays.reset();
    EXPECT_THROW(StageTextHelper::creaate("x", {0, 0, 10, 10}, true, 10, false, false), rt::IllegalOperationError);
}

TEST_F(StageTextHelperTest, HeightEstimateCountsFullWidthLines) {
    struct Case {
        std::string text;
        double width, font;
        int height;
    };
    const std::string twenty = "ああああああああああああああああああああ";
    // A line holds floor(280 / 16) = 17 full-width characters, so twenty need two lines. Heights
    // are summed before the fraction is dropped: 3 * 27.2 = 81.6 gives 81. A line that holds no
    // character, or a font size of zero, gives 0 rather than a division by zero.
    const std::vector<Case> cases = {
        {twenty + "\nいいいいい", 280, 16, 81},  // 17 a line: 2 + 1 lines of 27.2
        {"", 280, 16, 0},
        {"あ\n\nい", 280, 16, 54},                // the empty line adds nothing
        {"abcd", 280, 16, 27},                     // four half-width are two full-width
        {twenty, 10, 16, 0},                       // narrower than one character
        {twenty, 280, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StageTextHelper::calcHeight(c.text, c.width, c.font), c.height) << c.text;
    }
}

}  // namespace
}  // namespace velvane::test
