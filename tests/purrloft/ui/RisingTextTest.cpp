/*
 * Follows two texts that rise, fade and take themselves off their parent, and checks the parts of
 * a headline. The rising texts are put on the top container and sampled in frames of 20 ms, so
 * position and alpha can be compared with exact values along the way. The headline is looked at
 * without ever being shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../PurrloftTestApp.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/ui/Headline.h"
#include "purrloft/ui/LevelupText.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace purrloft::test {
namespace {

class RisingTextTest : public PurrloftTestApp {
protected:
    // Finds the first text field among the direct children, without searching deeper. The
    // container keeps ownership; null when there is none.
    static rt::TextField* field(rt::DisplayObjectContainer& c) {
        for (int i = 0; i < c.numChildren(); ++i)
            if (auto* f = dynamic_cast<rt::TextField*>(c.getChildAt(i).get())) return f;
        return nullptr;
    }
};

TEST_F(RisingTextTest, AddGoldTextRisesThirtyPointsAndIsGoneAfterSixTenths) {
    launch();
    auto text = std::make_shared<AddGoldText>(1234567);
    text->setPosition(160, 213);
    director().topContainer()->addChild(text);
    ASSERT_NE(field(*text), nullptr);
    // Gains are split at ten thousand: 123 * 10000 + 4567.
    EXPECT_EQ(field(*text)->text(), "123万4567G");
    EXPECT_EQ(field(*text)->fontName(), BF_level_font::name());
    EXPECT_EQ(field(*text)->hAlign(), "center");
    EXPECT_EQ(text->pivotX(), 100);
    EXPECT_EQ(text->pivotY(), 8);
    headless->advanceSeconds(0.4, 20);
    // The speed is 50 points a second: 213 - 0.4 * 50 = 193. The fade fills only the last 0.2 s.
    EXPECT_NEAR(text->y(), 193, 1e-9);
    EXPECT_DOUBLE_EQ(text->alpha(), 1);
    headless->advanceSeconds(0.2, 20);
    EXPECT_NEAR(text->y(), 183, 1e-9);
    EXPECT_NEAR(text->alpha(), 0, 1e-9);
    // Two more frames, since the removal follows the end of the fade.
    headless->advanceSeconds(0.04, 20);
    EXPECT_EQ(text->parent(), nullptr);

    // Losses are written without the split. The text is set on construction, so no stage is
    // needed.
    auto loss = std::make_shared<AddGoldText>(-1234567);
    EXPECT_EQ(field(*loss)->text(), "-1234567G");
}

TEST_F(RisingTextTest, LevelupTextRisesFortyPointsASecondAndRemovesItselfWhenFaded) {
    launch();
    auto text = std::make_shared<LevelupText>();
    text->setPosition(90, 127);
    director().topContainer()->addChild(text);
    EXPECT_EQ(field(*text)->text(), "レベルアップ");
    EXPECT_EQ(field(*text)->color(), 0xFFFF00u);
    headless->advanceSeconds(0.8, 20);
    // 127 - 0.8 * 40 = 95. The fade starts here and is halfway 0.1 s later.
    EXPECT_NEAR(text->y(), 95, 1e-9);
    EXPECT_DOUBLE_EQ(text->alpha(), 1);
    headless->advanceSeconds(0.1, 20);
    EXPECT_NEAR(text->alpha(), 0.5, 1e-9);
    EXPECT_NE(text->parent(), nullptr);
    headless->advanceSeconds(0.14, 20);
    EXPECT_EQ(text->parent(), nullptr);
}

TEST_F(RisingTextTest, HeadlineShowsTheStripAndTheTitleInYellow) {
    launch();
    Headline headline("家賃集金箱");
    auto* image = dynamic_cast<rt::Image*>(headline.getChildAt(0).get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture(), TextureCommonHelper::TX_headline_bg());
    EXPECT_EQ(image->y(), 8);
    rt::TextField* title = field(headline);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "家賃集金箱");
    EXPECT_EQ(title->fontName(), BF_slump::name());
    EXPECT_EQ(title->fontSize(), 16);
    EXPECT_EQ(title->x(), 6);
    EXPECT_FALSE(title->touchable());
    EXPECT_FALSE(image->touchable());
}

}  // namespace
}  // namespace purrloft::test
