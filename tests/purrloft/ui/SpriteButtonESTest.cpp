#include "purrloft/ui/SpriteButtonES.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace purrloft {
namespace {

TEST(SpriteButtonESTest, VerticalTravelDecidesBetweenPushReleaseAndScroll) {
    rt::test::HeadlessApp headless;
    auto button = std::make_shared<SpriteButtonES>(std::make_shared<rt::Quad>(200, 60));
    button->setPosition(60, 100);
    headless.stage().addChild(button);
    int pushes = 0, ups = 0, downs = 0;
    button->sigPush().add([&](const velvane::SpriteButtonPtr&) { ++pushes; });
    button->sigUp().add([&](const rt::DisplayObjectPtr&) { ++ups; });
    button->sigDown().add([&](const rt::DisplayObjectPtr&) { ++downs; });
    struct Case {
        std::vector<rt::Point> moves;
        rt::Point end;
        bool push;
        bool releasedWhileMoving;
    };
    const Case cases[] = {
        {{}, {160, 120}, true, false},
        {{{200, 130}}, {240, 134}, true, false},   // 14 down, sideways inside the bounds
        {{{160, 135}}, {160, 135}, false, false},  // 15: released without a push
        {{{160, 101}}, {160, 101}, false, false},  // 19 up
        {{{160, 140}}, {160, 120}, false, true},   // 20 down and back: released during the move
        {{{275, 120}}, {160, 120}, false, true},   // strayed more than 10 outside
        {{{268, 120}}, {160, 120}, true, false},   // 8 outside: still pressed
    };
    for (const Case& c : cases) {
        pushes = ups = downs = 0;
        headless.touchBegan(160, 120);
        EXPECT_EQ(downs, 1);
        EXPECT_TRUE(button->isDown());
        EXPECT_EQ(button->touchBeganY(), 120);
        for (rt::Point p : c.moves) headless.touchMoved(p.x, p.y);
        EXPECT_EQ(button->isDown(), !c.releasedWhileMoving) << c.end.y;
        headless.touchEnded(c.end.x, c.end.y);
        EXPECT_EQ(pushes, c.push ? 1 : 0) << c.end.y;
        EXPECT_FALSE(button->isDown());
        // Every release sends sigUp, also one after the press was already released.
        EXPECT_EQ(ups, c.releasedWhileMoving ? 2 : 1) << c.end.y;
    }
}

// The rows of the purchase list and the picture book's cells shrink about their centre while
// pressed, without moving: the pivot goes to the centre and the position follows it.
class ShrinkingButton : public SpriteButtonES {
public:
    using SpriteButtonES::SpriteButtonES;
    void shrink() { shrinkWhilePressed(); }
};

TEST(SpriteButtonESTest, AShrinkingButtonScalesAboutItsCentreWhilePressedAndComesBack) {
    rt::test::HeadlessApp headless;
    auto button = std::make_shared<ShrinkingButton>(std::make_shared<rt::Quad>(200, 60));
    button->shrink();
    button->setPosition(60, 100);
    headless.stage().addChild(button);
    headless.touchBegan(160, 120);
    headless.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.95);
    EXPECT_DOUBLE_EQ(button->pivotX(), 100);
    EXPECT_DOUBLE_EQ(button->x(), 160);
    EXPECT_DOUBLE_EQ(button->y(), 130);
    headless.touchEnded(160, 120);
    headless.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    headless.touchBegan(160, 120);
    headless.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(button->x(), 160) << "the pivot moves once";
    headless.touchEnded(160, 120);
    std::weak_ptr<ShrinkingButton> watch = button;
    headless.stage().removeChild(button.get());
    button.reset();
    headless.advanceSeconds(0.2);
    EXPECT_TRUE(watch.expired()) << "the running tween does not keep the button";
}

}  // namespace
}  // namespace purrloft
