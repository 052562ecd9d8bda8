/*
 * Opens callouts on a headless stage and checks where the content and the arrow land, then how a
 * callout goes away. Callout::show takes the content, the object to point at and, if wished, a
 * side, and puts the callout on that object's stage. A touch outside removes and disposes it, with
 * one CLOSE event.
 */
#include "runtime/controls/Callout.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/controls/Label.h"
#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

TEST(CalloutTest, ItOpensOnASideWithRoomPointsAtTheOriginAndStaysOnTheStage) {
    test::HeadlessApp h;
    h.stage().setStageSize(320, 480);
    using D = Callout::Direction;
    struct Case {
        Rectangle origin;
        D asked, opened;
    };
    // With ANY the roomier side wins: an origin that ends at y 100 has 380 points below it and
    // opens down, and one from 380 to 460 has 20 left below and opens up. A side asked for by name
    // is kept here.
    const Case cases[] = {
        {{20, 20, 80, 80}, D::ANY, D::DOWN},
        {{20, 380, 80, 80}, D::ANY, D::UP},
        {{150, 200, 20, 20}, D::LEFT, D::LEFT},
        {{150, 200, 20, 20}, D::RIGHT, D::RIGHT},
        {{280, 20, 40, 40}, D::DOWN, D::DOWN},  // at the stage's right edge
    };
    for (const Case& c : cases) {
        auto origin = std::make_shared<Quad>(c.origin.width, c.origin.height);
        origin->setPosition(c.origin.x, c.origin.y);
        h.stage().addChild(origin);
        auto content = std::make_shared<Quad>(120, 60);
        auto callout = Callout::show(content, *origin, c.asked);
        ASSERT_TRUE(callout);
        EXPECT_EQ(callout->direction(), c.opened);
        const Rectangle b = callout->getBounds(nullptr);
        EXPECT_GE(b.left(), 0) << c.origin.x;
        EXPECT_LE(b.right(), 320) << c.origin.x;
        // The content must not cover what the callout points at.
        EXPECT_TRUE(content->getBounds(nullptr).intersection(c.origin).isEmpty());
        // The arrow's tip touches the origin's side, at its centre where the callout allows.
        const Rectangle a = callout->arrow()->getBounds(nullptr);
        const double cx = c.origin.x + c.origin.width / 2, cy = c.origin.y + c.origin.height / 2;
        // The tip is on the arrow's side nearest the origin, so a callout below has the top of its
        // arrow on the origin's bottom.
        switch (c.opened) {
            case D::DOWN: EXPECT_DOUBLE_EQ(a.top(), c.origin.bottom()); break;
            case D::UP: EXPECT_DOUBLE_EQ(a.bottom(), c.origin.top()); break;
            case D::LEFT: EXPECT_DOUBLE_EQ(a.right(), c.origin.left()); break;
            default: EXPECT_DOUBLE_EQ(a.left(), c.origin.right()); break;
        }
        if (c.opened == D::DOWN || c.opened == D::UP) {
            // A callout held back by the stage's edge cannot put its arrow just anywhere. The
            // origin at x 280 has its centre at 300, but the arrow stays 12 points clear of the
            // callout's right edge, so the smaller of the two positions is expected.
            EXPECT_NEAR(a.x + a.width / 2, std::min(cx, b.right() - 12 - a.width / 2), 1e-9) << c.origin.x;
        } else {
            EXPECT_NEAR(a.y + a.height / 2, cy, 1e-9);
        }
        // The cases share one stage, so callout and origin are both removed before the next pair
        // is placed.
        callout->close();
        origin->removeFromParent();
    }
}

TEST(CalloutTest, ATouchOutsideClosesItOnceAndATouchInsideDoesNot) {
    test::HeadlessApp h;
    h.stage().setStageSize(320, 480);
    auto origin = h.stage().add(std::make_shared<Quad>(40, 40));
    origin->setPosition(100, 100);
    auto label = std::make_shared<Label>("No.3 ？？？？？");
    auto callout = Callout::show(label, *origin);
    int closes = 0;
    callout->addEventListener(Callout::CLOSE, [&](Event&) { ++closes; });
    const Rectangle b = label->getBounds(nullptr);
    h.tap(b.x + 2, b.y + 2);
    EXPECT_EQ(callout->parent(), &h.stage());
    h.tap(300, 460);
    EXPECT_EQ(callout->parent(), nullptr);
    EXPECT_TRUE(callout->isDisposed());
    // A callout that still listened to the stage after closing could count this tap as a second
    // close.
    h.tap(300, 460);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Callout::show(label, *std::make_shared<Quad>(1, 1)), nullptr);  // not on a stage
}

}  // namespace
}  // namespace rt::controls
