/*
 * Checks the geometry, named properties, disposal and hit testing of display objects against
 * values worked out by hand. Objects are built directly or hung in small trees under a Stage or a
 * Sprite, then asked for matrices, converted points or bounds, so a conversion has to combine the
 * transforms of the whole parent chain. The later tests set one value and read back what the
 * object made of it, which shows clamping, masking and refusals. Each test builds its own objects,
 * so no state passes from one to the next.
 */
#include "runtime/display/DisplayObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {

// Rotations by multiples of pi go through sine and cosine and leave tiny residues where the exact
// answer is a whole number, so points are compared within 1e-9 and not for equality.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(DisplayObjectTest, TransformAppliesPivotThenScaleThenRotationThenPosition) {
    // Unequal scales and a pivot away from the origin make a changed order visible. Rotating
    // before scaling, for instance, would send (6, 10) to (100, 53) instead of (100, 52).
    Quad q(10, 20);
    q.setPivotX(5);
    q.setPivotY(10);
    q.setScaleX(2);
    q.setScaleY(3);
    q.setRotation(std::numbers::pi / 2);
    q.setPosition(100, 50);
    const Matrix m = q.transformationMatrix();
    expectNear(m.transform(5, 10), {100, 50});  // the pivot lands on the position
    expectNear(m.transform(6, 10), {100, 52});  // +1 x, scaled 2, turned a quarter clockwise
    expectNear(m.transform(5, 11), {97, 50});   // +1 y, scaled 3, turned onto -x
}

TEST(DisplayObjectTest, CoordinatesConvertBetweenAnyTwoObjects) {
    Stage stage(320, 480);
    auto a = stage.add(std::make_shared<Sprite>());
    a->setPosition(10, 20);
    a->setScale(2);
    auto inA = a->add(std::make_shared<Quad>(5, 5));
    inA->setPosition(3, 4);
    auto b = stage.add(std::make_shared<Sprite>());
    b->setPosition(-5, 0);
    b->setRotation(std::numbers::pi);
    auto inB = b->add(std::make_shared<Quad>(5, 5));

    // Works from the inside out: (1, 1) plus the quad's position is (4, 5), doubled by the
    // sprite's scale to (8, 10), and moved by the sprite's position to (18, 30). The next line
    // takes the same point back.
    expectNear(inA->localToGlobal({1, 1}), {10 + 2 * 4, 20 + 2 * 5});
    expectNear(inA->globalToLocal({18, 30}), {1, 1});
    const Point g = inA->localToGlobal({1, 1});
    // The two quads share no parent but the stage. Mapping the point into the other quad and from
    // there to global space must give the same place as going global directly.
    const Point viaB = inA->getTransformationMatrix(inB.get()).transform(1, 1);
    expectNear(inB->localToGlobal(viaB), g);
    // An object's matrix to itself is the identity, even though the sprite is moved and scaled.
    expectNear(a->getTransformationMatrix(a.get()).transform(7, 8), {7, 8});

    // Bounds in another space enclose the turned corners.
    const Rectangle r = inB->getBounds(nullptr);
    // Half a turn puts the 5 x 5 quad at -5 to 0 on both axes, and the sprite's position shifts x
    // by another -5. With nullptr as the space, the result is in the coordinates of the tree's
    // root.
    EXPECT_NEAR(r.x, -10, 1e-9);
    EXPECT_NEAR(r.y, -5, 1e-9);
    EXPECT_NEAR(r.width, 5, 1e-9);
    EXPECT_NEAR(r.height, 5, 1e-9);
    EXPECT_EQ(inA->stage(), &stage);
    EXPECT_EQ(inA->base(), &stage);
}

TEST(DisplayObjectTest, WidthAndHeightScaleTheObjectInItsParent) {
    auto parent = std::make_shared<Sprite>();
    auto q = parent->add(std::make_shared<Quad>(10, 20));
    q->setScaleX(3);
    // Width is set by solving for the scale: 50 over the unscaled 10 gives 5. The earlier scale of
    // 3 is replaced, not multiplied.
    q->setWidth(50);
    EXPECT_DOUBLE_EQ(q->scaleX(), 5);
    EXPECT_DOUBLE_EQ(q->width(), 50);
    q->setHeight(10);
    EXPECT_DOUBLE_EQ(q->scaleY(), 0.5);
    EXPECT_EQ(q->bounds(), (Rectangle{0, 0, 50, 10}));
}

TEST(DisplayObjectTest, NumericPropertiesByName) {
    // The expected value differs from the one set where a property limits its input: alpha 3
    // becomes 1, alpha -1 becomes 0, and color drops the bits above the lower 24.
    struct Case {
        const char* name;
        double set;
        double expected;
    };
    const Case cases[] = {
        {"x", 4, 4},          {"y", -3, -3},           {"scaleX", 2, 2},  {"scaleY", 0.5, 0.5},
        {"pivotX", 1, 1},     {"pivotY", 2, 2},        {"rotation", 1, 1}, {"alpha", 0.25, 0.25},
        {"alpha", 3, 1},      {"alpha", -1, 0},        {"width", 30, 30}, {"height", 8, 8},
        {"color", 0x12345678, 0x345678},
    };
    for (const Case& c : cases) {
        Quad q(10, 10, 0);
        ASSERT_TRUE(q.setProperty(c.name, c.set)) << c.name;
        // No case expects -99, so a getter that reports success without writing its result would
        // fail the comparison.
        double out = -99;
        ASSERT_TRUE(q.getProperty(c.name, out)) << c.name;
        EXPECT_DOUBLE_EQ(out, c.expected) << c.name;
    }
    Quad q(1, 1);
    double out = 0;
    EXPECT_FALSE(q.getProperty("nothing", out));
    EXPECT_FALSE(q.setProperty("nothing", 1));
    // Which names are known depends on the type: a Quad takes "color" in the cases above, a Sprite
    // refuses it.
    auto sprite = std::make_shared<Sprite>();
    EXPECT_FALSE(sprite->setProperty("color", 1));
}

TEST(DisplayObjectTest, TextFormAndDisposal) {
    auto q = std::make_shared<Quad>(1, 1);
    EXPECT_EQ(q->toString(), "[object Quad]");
    EXPECT_EQ(std::make_shared<Sprite>()->toString(), "[object Sprite]");
    int calls = 0;
    q->addEventListener("x", [&](Event&) { ++calls; });
    auto parent = std::make_shared<Sprite>();
    parent->addChild(q);
    q->removeFromParent(true);
    // Disposing again after the removal must do no harm, and the listener added earlier must stay
    // silent when "x" is dispatched.
    q->dispose();
    EXPECT_TRUE(q->isDisposed());
    EXPECT_EQ(q->parent(), nullptr);
    q->dispatchEventWith("x");
    EXPECT_EQ(calls, 0);
}

TEST(DisplayObjectTest, InvisibleOrUntouchableObjectsAreNotHitButTransparentOnesAre) {
    Quad q(10, 10);
    EXPECT_EQ(q.hitTest({5, 5}), &q);
    EXPECT_EQ(q.hitTest({10, 5}), nullptr);  // right edge is outside
    q.setAlpha(0);
    EXPECT_EQ(q.hitTest({5, 5}), &q);
    q.setVisible(false);
    EXPECT_EQ(q.hitTest({5, 5}), nullptr);
    // Visibility is restored first, so that the last miss can only come from the touchable flag.
    q.setVisible(true);
    q.setTouchable(false);
    EXPECT_EQ(q.hitTest({5, 5}), nullptr);
}

}  // namespace
}  // namespace rt
