/*
 * Checks how a button turns stage touches into presses and triggers, and what it draws while up
 * and while pressed. The tests feed touches in stage coordinates to a Fixture, whose listeners
 * count the outcomes, and its draw method renders the stage through a Painter into a recording
 * backend. The pressed look can only be seen by drawing between the start and the end of a touch.
 */
#include "runtime/display/Button.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"

namespace rt {
namespace {

struct RecordingBackend : RenderBackend {
    std::vector<DrawRun> runs;
    void drawRun(const DrawRun& run) override { runs.push_back(run); }
};

// A 40 x 20 button at (100, 100) on a stage.
struct Fixture {
    Stage stage{320, 480};
    TexturePtr up = Texture::fromColor(40, 20, 0xFFFFFFFF);
    TexturePtr down = Texture::fromColor(40, 20, 0xFF000000);
    ButtonPtr button;
    int triggered = 0;
    int pressed = 0;

    // The listeners capture this, so a Fixture has to stay where it was built; a copy would leave
    // them counting into the old object.
    explicit Fixture(bool withDown = false) {
        button = std::make_shared<Button>(up, "", withDown ? down : nullptr);
        button->setPosition(100, 100);
        stage.addChild(button);
        button->addEventListener(Event::TRIGGERED, [this](Event&) { ++triggered; });
        button->sigDown().add([this](Button&) { ++pressed; });
    }
    // Returns a copy of the first run; at(0) throws if nothing was drawn. The flush hands over
    // what the painter still holds, so it must come before the runs are read.
    DrawRun draw() {
        RecordingBackend backend;
        Painter painter(&backend);
        stage.render(painter, 1);
        painter.flush();
        return backend.runs.at(0);
    }
};

TEST(ButtonTest, APressThatEndsOnTheButtonTriggersIt) {
    struct Case {
        const char* name;
        std::vector<Point> moves;
        Point end;
        int triggered;
    };
    // One unit past the margin. The button's right edge is at 140 and its bottom at 120, so 140 +
    // far and 120 + far miss, while 140 + MAX_DRAG_DIST still counts as inside.
    const double far = Button::MAX_DRAG_DIST + 1;
    const Case cases[] = {
        {"tap", {}, {110, 110}, 1},
        {"wiggle inside the margin", {{90, 95}, {140 + Button::MAX_DRAG_DIST, 110}}, {120, 110}, 1},
        {"dragged away and back", {{140 + far, 110}, {120, 110}}, {120, 110}, 0},
        {"released far away without a move", {}, {100, 120 + far}, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.stage.touchBegan(1, 110, 110);
        EXPECT_TRUE(f.button->isDown()) << c.name;
        for (const Point& p : c.moves) f.stage.touchMoved(1, p.x, p.y);
        f.stage.touchEnded(1, c.end.x, c.end.y);
        EXPECT_EQ(f.triggered, c.triggered) << c.name;
        // The down signal belongs to the start of the touch, so presses that end without a trigger
        // count too.
        EXPECT_EQ(f.pressed, 1) << c.name;
        EXPECT_FALSE(f.button->isDown()) << c.name;
    }
}

TEST(ButtonTest, AnAddedTransparentQuadWidensTheTouchAreaAndHitsTheButtonItself) {
    Fixture f;
    EXPECT_NE(f.stage.hitTest({95, 95}), f.button.get());
    auto area = std::make_shared<Quad>(60, 40);
    // The quad covers x 90 to 150 and y 90 to 130 on the stage, which takes in (95, 95) and (92,
    // 92), both outside the 40 x 20 face.
    area->setPosition(-10, -10);
    area->setAlpha(0);
    f.button->addChild(area);
    EXPECT_EQ(f.stage.hitTest({95, 95}), f.button.get());
    EXPECT_EQ(f.stage.hitTest({110, 110}), f.button.get());
    f.stage.touchBegan(1, 92, 92);
    f.stage.touchEnded(1, 92, 92);
    EXPECT_EQ(f.triggered, 1);
    // The invisible quad is not drawn: the face alone is.
    EXPECT_EQ(f.draw().vertices.size(), 6u);
}

TEST(ButtonTest, WhilePressedTheFaceIsTintedAndScaledAroundItsCentreOrShowsTheDownTexture) {
    Fixture f;
    f.button->setColorWhenDown(0x999999);
    f.button->setScaleWhenDown(0.5);
    f.stage.touchBegan(1, 110, 110);
    DrawRun run = f.draw();
    EXPECT_EQ(run.texture, f.up->base());
    EXPECT_EQ(run.vertices[0].color, 0x999999u);
    EXPECT_FLOAT_EQ(run.vertices[0].x, 110);  // 100 + (1 - 0.5) / 2 * 40
    // The face is 20 high, so y moves by (1 - 0.5) / 2 * 20 = 5.
    EXPECT_FLOAT_EQ(run.vertices[0].y, 105);
    f.stage.touchEnded(1, 110, 110);
    run = f.draw();
    EXPECT_EQ(run.vertices[0].color, 0xFFFFFFu);
    EXPECT_FLOAT_EQ(run.vertices[0].x, 100);

    Fixture g(true);
    g.button->setColorWhenDown(0x999999);
    g.stage.touchBegan(1, 110, 110);
    run = g.draw();
    // The tint is multiplied into whichever face shows.
    EXPECT_EQ(run.texture, g.down->base());
    EXPECT_EQ(run.vertices[0].color, 0x999999u);
    g.stage.touchEnded(1, 110, 110);
    run = g.draw();
    EXPECT_EQ(run.texture, g.up->base());
    EXPECT_EQ(run.vertices[0].color, 0xFFFFFFu);
}

TEST(ButtonTest, DisabledButtonsIgnoreTouchesAndTriggerHandlersMayRemoveTheButton) {
    Fixture f;
    f.button->setEnabled(false);
    f.stage.touchBegan(1, 110, 110);
    f.stage.touchEnded(1, 110, 110);
    EXPECT_EQ(f.triggered, 0);
    EXPECT_EQ(f.pressed, 0);

    Fixture g;
    // Weak, so that the test holds no share in the button and can see it destroyed.
    std::weak_ptr<Button> watch = g.button;
    g.button->addEventListener(Event::TRIGGERED, [&](Event&) {
        if (auto b = watch.lock()) b->removeFromParent(true);
    });
    g.button.reset();  // the stage is its only owner
    g.stage.touchBegan(1, 110, 110);
    g.stage.touchEnded(1, 110, 110);
    // The button has to survive the dispatch in which it is removed, yet be freed once touchEnded
    // has returned.
    EXPECT_EQ(g.triggered, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(ButtonTest, ReplacingTheTexturesKeepsThePlace) {
    Fixture f;
    auto wide = Texture::fromColor(80, 30, 0xFFFFFFFF);
    f.button->_replaceTexture(wide);
    EXPECT_EQ(f.button->upState(), wide);
    EXPECT_EQ(f.button->getBounds(&f.stage), (Rectangle{100, 100, 80, 30}));
    EXPECT_EQ(f.draw().texture, wide->base());
}

}  // namespace
}  // namespace rt
