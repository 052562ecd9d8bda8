/*
 * Feeds simulated touches to a button and compares the order of its down, up and push signals with
 * a log. A press sends down; a release sends up and then push, unless the finger has strayed too
 * far from the bounds, which cancels the push for that touch. The remaining tests cover the face
 * shown in each state, the reported size, replacement of the face, and a handler that drops the
 * button during dispatch.
 */
#include "velvane/display/button/SpriteButton.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace velvane {
namespace {

// A 100 x 50 button at (50, 50) on a stage of one point per pixel: its bounds run to 150, 100.
class SpriteButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        up = std::make_shared<rt::Quad>(100, 50, 0xFF0000);
        button = std::make_shared<SpriteButton>(up);
        button->setPosition(50, 50);
        h.stage().addChild(button);
        listen(*button);
    }
    // Logs each signal by name and adds a question mark when the argument is not the expected face
    // or button, so a wrong argument fails the same comparison as a wrong order.
    void listen(SpriteButton& b) {
        b.sigDown().add([this](const rt::DisplayObjectPtr& face) { log.push_back(face == up ? "down" : "down?"); });
        b.sigUp().add([this](const rt::DisplayObjectPtr& face) { log.push_back(face == up ? "up" : "up?"); });
        b.sigPush().add([this, &b](const SpriteButtonPtr& pushed) { log.push_back(pushed.get() == &b ? "push" : "push?"); });
    }
    using Log = std::vector<std::string>;
    rt::test::HeadlessApp h;
    rt::QuadPtr up;
    SpriteButtonPtr button;
    Log log;
};

TEST_F(SpriteButtonTest, ReleaseSendsUpBeforePush) {
    h.touchBegan(60, 60);
    EXPECT_TRUE(button->isDown());
    h.touchEnded(60, 60);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(log, (Log{"down", "up", "push"}));
}

// A finger exactly 10 points outside still counts as pressing: with the right edge at 150, x 160
// keeps the press and 160.5 cancels it. The same holds for the other three edges.
TEST_F(SpriteButtonTest, DragMarginIsTenPointsAndStrict) {
    struct Case {
        double x, y;
        bool cancels;
    };
    const Case cases[] = {
        {160, 75, false}, {160.5, 75, true},  // right edge 150
        {40, 75, false},  {39.5, 75, true},   // left edge 50
        {100, 40, false}, {100, 39.5, true},  // top edge 50
        {100, 110, false}, {100, 110.5, true},  // bottom edge 100
    };
    for (const Case& c : cases) {
        log.clear();
        h.touchBegan(100, 75);
        h.touchMoved(c.x, c.y);
        // Where the touch ends is not tested.
        h.touchEnded(c.x, c.y);
        // A cancelled press sends up at the move, and its later release adds nothing. For a kept
        // press both up and push come from the release.
        EXPECT_EQ(log, c.cancels ? (Log{"down", "up"}) : (Log{"down", "up", "push"})) << c.x << "," << c.y;
    }
}

TEST_F(SpriteButtonTest, CancelledPressDoesNotComeBack) {
    h.touchBegan(100, 75);
    h.touchMoved(200, 75);
    h.touchMoved(210, 75);  // every move beyond the margin sends sigUp again
    // Coming back inside does not revive the press, so the release sends neither up nor push. The
    // tap that follows shows that a new touch starts afresh.
    h.touchMoved(100, 75);
    h.touchEnded(100, 75);
    EXPECT_EQ(log, (Log{"down", "up", "up"}));
    log.clear();
    h.tap(100, 75);
    EXPECT_EQ(log, (Log{"down", "up", "push"}));
}

TEST_F(SpriteButtonTest, DownFaceIsShownWhilePressed) {
    auto upFace = std::make_shared<rt::Quad>(80, 40, 0x00FF00);
    auto downFace = std::make_shared<rt::Quad>(80, 40, 0x0000FF);
    auto b = std::make_shared<SpriteButton>(upFace, downFace);
    b->setPosition(300, 300);
    h.stage().addChild(b);
    EXPECT_EQ(upFace->parent(), b.get());
    EXPECT_EQ(downFace->parent(), nullptr);
    h.touchBegan(310, 310);
    // The faces are swapped as children, not hidden, so exactly one of them has the button as its
    // parent at each point checked here.
    EXPECT_EQ(upFace->parent(), nullptr);
    EXPECT_EQ(downFace->parent(), b.get());
    // Cancelling by drag brings the up face back at once, while the finger is still down.
    h.touchMoved(500, 310);
    EXPECT_EQ(upFace->parent(), b.get());
    EXPECT_EQ(downFace->parent(), nullptr);
    h.touchEnded(500, 310);
    h.tap(310, 310);
    EXPECT_EQ(upFace->parent(), b.get());
    EXPECT_EQ(downFace->parent(), nullptr);
}

TEST_F(SpriteButtonTest, LayoutSizeFollowsTheContentUnlessSet) {
    EXPECT_EQ(button->buttonWidth(), 100);
    EXPECT_EQ(button->buttonHeight(), 50);
    // A set width hides the content's width, even when the content changes later. Setting 0
    // returns to measuring the content, which is 120 by then.
    button->setButtonWidth(30);
    EXPECT_EQ(button->buttonWidth(), 30);
    up->setWidth(120);
    EXPECT_EQ(button->buttonWidth(), 30);
    button->setButtonWidth(0);
    EXPECT_EQ(button->buttonWidth(), 120);
    button->setButtonHeight(12);
    EXPECT_EQ(button->buttonHeight(), 12);
}

TEST_F(SpriteButtonTest, ReplacedUpFaceIsTheTopChild) {
    auto extra = std::make_shared<rt::Quad>(5, 5);
    button->addChild(extra);
    auto other = std::make_shared<rt::Quad>(60, 20);
    // The face is replaced in the middle of a press. The new one goes on top, above the extra
    // child added after the original face.
    h.touchBegan(60, 60);
    button->replaceUpState(other);
    EXPECT_EQ(up->parent(), nullptr);
    EXPECT_EQ(button->getChildAt(-1), other);
    EXPECT_EQ(button->upSprite(), other);
}

TEST_F(SpriteButtonTest, PushHandlerMayDropTheButton) {
    // The fixture's logging handler was added earlier and has already run. This one removes the
    // button and clears the fixture's reference while the signal is still being sent, so the
    // button must stay alive until dispatch is over.
    button->sigPush().add([this](const SpriteButtonPtr& b) {
        b->removeFromParent(true);
        button.reset();
    });
    h.tap(60, 60);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(log, (Log{"down", "up", "push"}));
    // Runs a further frame on the stage without the button, so trouble left behind by the removal
    // would show here.
    h.stepFrame();
}

TEST_F(SpriteButtonTest, TouchesOnTheFaceBubbleToTheButton) {
    auto holder = std::make_shared<rt::Sprite>();
    auto face = std::make_shared<rt::Quad>(20, 20);
    // The touched object is a quad two levels below the button, not the face passed to it, so the
    // press depends on bubbling.
    holder->addChild(face);
    auto b = std::make_shared<SpriteButton>(holder);
    b->setPosition(400, 400);
    h.stage().addChild(b);
    int pushes = 0;
    b->sigPush().add([&](const SpriteButtonPtr&) { ++pushes; });
    h.tap(405, 405);
    EXPECT_EQ(pushes, 1);
}

}  // namespace
}  // namespace velvane
