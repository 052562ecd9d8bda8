/*
 * Checks three things the factory builds: the gradient background of a scene, a text field with a
 * border made of shifted copies, and the return button. The first two are examined as bare
 * objects; the button is added to a pushed scene and tapped, so that its sound and the change of
 * scene can be observed.
 */
#include "purrloft/ui/PartsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "../PurrloftTestApp.h"
#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft::test {
namespace {

// The smallest scene that can be pushed: it draws nothing, so the tap can only concern the button
// added by the test.
class PlainGameScene : public MyBaseScene {
public:
    PlainGameScene() = default;

protected:
    void initDisplay() override {}
};

class PartsFactoryTest : public PurrloftTestApp {};

TEST_F(PartsFactoryTest, TheSceneBackgroundAlwaysEndsJustBehindTheTabBar) {
    launch();
    struct Case {
        double top, y, height;
    };
    // Top and height add up to 386 in both rows, 29 + 357 and 20 + 366, so a lower top gives a
    // shorter quad.
    for (const Case& c : {Case{29, 29, 357}, Case{20, 20, 366}}) {
        auto quad = PartsFactory::crateSceneBgQuad(c.top);
        EXPECT_EQ(quad->y(), c.y);
        EXPECT_EQ(quad->height(), c.height);
        EXPECT_EQ(quad->width(), 320);
        EXPECT_EQ(quad->getVertexColor(0), 0xFFFFFFu);
        EXPECT_EQ(quad->getVertexColor(3), 0xC1D2D4u);
        EXPECT_FALSE(quad->touchable());
    }
    // Without an argument the top is 29.
    EXPECT_EQ(PartsFactory::crateSceneBgQuad()->y(), 29);
}

TEST_F(PartsFactoryTest, BorderTextFieldSurroundsTheFieldWithEightCopiesAtTheWidth) {
    launch();
    for (int width : {1, 2}) {
        auto field = std::make_shared<rt::TextField>(200, 40, "名前を入れてね", BF_standard_font::name(), 14, 0xFFFFFF);
        field->setPosition(10, 20);
        field->setHAlign("left");
        auto border = PartsFactory::createBorderTextField(field, 0x000000, width);
        ASSERT_EQ(border->numChildren(), 9);
        // The original comes last and is therefore drawn over its eight copies.
        EXPECT_EQ(border->getChildAt(8), field);
        // A set drops duplicates, so a size of eight proves that no two copies share an offset.
        std::set<std::pair<double, double>> offsets;
        for (int i = 0; i < 8; ++i) {
            auto* copy = dynamic_cast<rt::TextField*>(border->getChildAt(i).get());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->text(), field->text());
            EXPECT_EQ(copy->color(), 0x000000u);
            EXPECT_EQ(copy->hAlign(), "left");
            EXPECT_EQ(copy->fontSize(), 14);
            offsets.insert({copy->x() - 10, copy->y() - 20});
        }
        EXPECT_EQ(offsets.size(), 8u);
        for (const auto& [dx, dy] : offsets) {
            EXPECT_TRUE(dx == 0 || std::abs(dx) == width);
            EXPECT_TRUE(dy == 0 || std::abs(dy) == width);
        }
    }
}

TEST_F(PartsFactoryTest, TheReturnButtonPlaysTheButtonSoundAndPopsTheScene) {
    launch();
    step(10);
    // Remembered before the push, to recognise the scene that the pop must uncover.
    auto bottom = director().runningScene();
    auto scene = velvane::make<PlainGameScene>();
    director().pushScene(scene);
    step(5);
    auto button = PartsFactory::createReturnButton();
    EXPECT_EQ(button->x(), 8);
    EXPECT_EQ(button->y(), 344);
    scene->addChild(button);
    headless->tap(20, 360);
    EXPECT_EQ(countPlayed("se_mouseover"), 1u);
    advance(0.5);
    EXPECT_EQ(director().runningScene(), bottom);
}

}  // namespace
}  // namespace purrloft::test
