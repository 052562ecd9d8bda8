/*
 * Pins down how containers keep their child lists, send tree and stage events, find hits and
 * bounds, and draw. Trees are built from named sprites and quads, and the tests compare child
 * names, an EventLog of what listeners heard, or the runs that a Painter hands to a recording
 * backend. Much of it concerns order: removal events go out while the child is still attached, and
 * listeners may change the tree in the middle of an operation. Flattening and clipping are checked
 * through the vertices and clip rectangles of the recorded runs.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"

namespace rt {
namespace {

SpritePtr named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Lists the children from index 0 up, which is from the bottom to the top of the drawing order.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

// Logs "type@object" for every stage and tree event on the objects it watches.
struct EventLog {
    std::vector<std::string> lines;
    // The listeners keep the addresses of the log and of the object, so the log must outlive any
    // event that can still reach a watched object. Events sent before this call are not logged.
    void watch(DisplayObject& o) {
        for (const char* type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
            o.addEventListener(type, [this, &o](Event& e) {
                // Bubbled copies of added/removed are logged only where they were dispatched.
                if (e.target() == &o) lines.push_back(e.type() + "@" + o.name());
            });
        }
    }
};

TEST(DisplayObjectContainerTest, ChildOrderIndexesAndNames) {
    auto c = named("c");
    auto a = c->add(named("a"));
    auto b = c->add(named("b"));
    c->addChildAt(named("first"), 0);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"first", "a", "b"}));
    // A negative index counts from the end: with three children, -1 is index 2.
    EXPECT_EQ(c->getChildAt(-1), b);
    EXPECT_EQ(c->getChildByName("a"), a);
    EXPECT_EQ(c->getChildByName("none"), nullptr);
    EXPECT_EQ(c->getChildIndex(b.get()), 2);

    // Moving b from index 2 to 0 shifts the others up by one, whereas the swap below exchanges two
    // places and leaves "first" in the middle.
    c->setChildIndex(b.get(), 0);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "first", "a"}));
    c->swapChildren(a.get(), b.get());
    EXPECT_EQ(names(*c), (std::vector<std::string>{"a", "first", "b"}));
    c->sortChildren([](const DisplayObject& x, const DisplayObject& y) { return x.name() < y.name(); });
    EXPECT_EQ(names(*c), (std::vector<std::string>{"a", "b", "first"}));

    // Adding a child it already has moves it to the top.
    c->addChild(a);
    EXPECT_EQ(names(*c), (std::vector<std::string>{"b", "first", "a"}));
    EXPECT_EQ(c->numChildren(), 3);
}

TEST(DisplayObjectContainerTest, AddingMovesAChildFromItsOldParent) {
    auto one = named("one"), two = named("two");
    auto child = one->add(named("child"));
    EventLog log;
    log.watch(*child);
    // The child leaves its old parent before it joins the new one, hence "removed" before "added".
    // Neither parent is on a stage, so no stage events are expected.
    two->addChild(child);
    EXPECT_EQ(child->parent(), two.get());
    EXPECT_EQ(one->numChildren(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed@child", "added@child"}));
}

TEST(DisplayObjectContainerTest, BadArgumentsThrowTheRuntimeErrors) {
    auto root = named("root");
    auto mid = root->add(named("mid"));
    auto leaf = mid->add(named("leaf"));
    EXPECT_THROW(root->addChild(root), ArgumentError);
    // The root is an ancestor of the leaf, so this would close the tree into a loop.
    EXPECT_THROW(leaf->addChild(root), ArgumentError);
    EXPECT_THROW(mid->addChild(nullptr), ArgumentError);
    // With one child the valid insertion indexes are 0 and 1. Unlike getChildAt, addChildAt does
    // not take -1 as counting from the end.
    EXPECT_THROW(root->addChildAt(named("x"), 5), RangeError);
    EXPECT_THROW(root->addChildAt(named("x"), -1), RangeError);
    EXPECT_THROW(root->getChildAt(1), RangeError);
    // With a single child -1 is still valid, but -2 lies before the start.
    EXPECT_THROW(root->getChildAt(-2), RangeError);
    EXPECT_THROW(root->removeChildAt(3), RangeError);
    // The leaf is a grandchild, and only direct children have an index here.
    EXPECT_THROW(root->setChildIndex(leaf.get(), 0), ArgumentError);
    EXPECT_THROW(root->swapChildrenAt(0, 1), RangeError);
    EXPECT_EQ(root->removeChild(leaf.get()), nullptr);  // not a direct child: nothing happens
    EXPECT_EQ(leaf->parent(), mid.get());
    EXPECT_EQ(mid->parent(), root.get());
}

TEST(DisplayObjectContainerTest, StageEventsComeInOrderParentFirstAndBeforeTheChildLeaves) {
    Stage stage(320, 480);
    auto holder = stage.add(named("holder"));
    auto child = named("child");
    auto grand = child->add(named("grand"));
    auto great = grand->add(std::make_shared<Quad>(1, 1));
    great->setName("great");
    EventLog log;
    for (DisplayObject* o : {static_cast<DisplayObject*>(child.get()), static_cast<DisplayObject*>(grand.get()),
                             static_cast<DisplayObject*>(great.get())}) {
        log.watch(*o);
    }
    // Counts the "added" event that bubbles up from the child; the descendants send none of their
    // own, so one is expected.
    int bubbledToHolder = 0;
    holder->addEventListener(Event::ADDED, [&](Event&) { ++bubbledToHolder; });

    holder->addChild(child);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added@child", "addedToStage@child", "addedToStage@grand",
                                                   "addedToStage@great"}));
    EXPECT_EQ(bubbledToHolder, 1);

    log.lines.clear();
    // Gets one entry per call, so comparing it with a single true shows both that the listener ran
    // once and that the child still had its parent and stage.
    std::vector<bool> stillAttached;
    great->addEventListener(Event::REMOVED_FROM_STAGE,
                            [&](Event&) { stillAttached.push_back(child->parent() == holder.get() && great->stage()); });
    holder->removeChild(child.get());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed@child", "removedFromStage@child",
                                                   "removedFromStage@grand", "removedFromStage@great"}));
    EXPECT_EQ(stillAttached, std::vector<bool>{true});
    EXPECT_EQ(child->parent(), nullptr);

    // Off the stage only the tree events come.
    log.lines.clear();
    auto offStage = named("offStage");
    offStage->addChild(child);
    offStage->removeChild(child.get());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added@child", "removed@child"}));
}

TEST(DisplayObjectContainerTest, ListenersChangingTheTreeDuringStageEventsAreSafe) {
    Stage stage(320, 480);
    auto child = named("child");
    auto a = child->add(named("a"));
    auto b = child->add(named("b"));
    EventLog log;
    log.watch(*a);
    log.watch(*b);
    // a takes b away while the subtree is being told it reached the stage: b must not hear of it.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { b->removeFromParent(); });
    stage.addChild(child);
    // The log's listener on a was added before the one that removes b, so a's line comes first. b
    // gets the removal events although it never heard that it reached the stage.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"addedToStage@a", "removed@b", "removedFromStage@b"}));
    EXPECT_EQ(names(*child), std::vector<std::string>{"a"});

    // A "removed" listener that removes the same child again, and one that takes the parent,
    // owned by nothing else, off the stage, are both survived.
    log.lines.clear();
    std::weak_ptr<Sprite> watchChild = child;
    // The event arrives while a is still a child, so this nested call finds it and starts a second
    // removal. The log must still show one pair of events, and the calls must not recurse without
    // end.
    a->addEventListener(Event::REMOVED, [&](Event&) { child->removeChild(a.get()); });
    child->removeChild(a.get());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed@a", "removedFromStage@a"}));
    EXPECT_EQ(a->parent(), nullptr);

    child->addChild(a);
    // The listener added above dereferences child, which is reset below, so it has to go before
    // the next removal. This also drops the log's own listener for that type.
    a->removeEventListeners(Event::REMOVED);
    a->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { stage.removeChildren(); });
    Sprite* raw = child.get();
    child.reset();  // the stage is its only owner now
    // During this call the stage gives up the last reference to the container, which must stay
    // alive until the call is done. The raw pointer is not used afterwards.
    raw->removeChild(a.get());
    EXPECT_TRUE(watchChild.expired());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST(DisplayObjectContainerTest, RemoveChildrenOverARangeDisposesWhenAsked) {
    auto c = named("c");
    for (const char* n : {"a", "b", "c", "d"}) c->addChild(named(n));
    auto b = c->getChildAt(1);
    bool bDisposed = false;
    // Removing "a" while "b" is leaving turns the list into c, d. Going on by index 1 would then
    // take d and leave c, so the range has to stand for the children it covered at the start.
    b->addEventListener(Event::REMOVED, [&](Event&) { c->removeChildAt(0); });  // the range shifts meanwhile
    // Both ends are inclusive: 1 to 2 means b and c.
    c->removeChildren(1, 2, true);
    EXPECT_EQ(names(*c), std::vector<std::string>{"d"});
    bDisposed = b->isDisposed();
    EXPECT_TRUE(bDisposed);
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
}

TEST(DisplayObjectContainerTest, BroadcastReachesTheWholeSubtreeParentFirst) {
    auto root = named("root");
    auto a = root->add(named("a"));
    auto a1 = a->add(named("a1"));
    auto b = root->add(named("b"));
    std::vector<std::string> seen;
    for (auto* o : {static_cast<DisplayObject*>(root.get()), static_cast<DisplayObject*>(a.get()),
                    static_cast<DisplayObject*>(a1.get()), static_cast<DisplayObject*>(b.get())}) {
        // The event does not bubble, so each object hears it once, with itself as the target.
        o->addEventListener("news", [&seen, o](Event& e) {
            seen.push_back(o->name());
            EXPECT_EQ(e.target(), o);
        });
    }
    // Removing b during the broadcast does not keep it from the snapshot.
    a1->addEventListener("news", [&](Event&) { b->removeFromParent(); });
    root->broadcastEventWith("news");
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "b"}));
    // Broadcasting already visits the whole subtree, and an event that bubbles as well is refused.
    Event bubbling("news", true);
    EXPECT_THROW(root->broadcastEvent(bubbling), ArgumentError);
}

TEST(DisplayObjectContainerTest, DisposeIsIdempotentReachesChildrenAndKeepsTheTree) {
    auto root = named("root");
    auto child = root->add(named("child"));
    int calls = 0;
    child->addEventListener("x", [&](Event&) { ++calls; });
    root->dispose();
    root->dispose();
    EXPECT_TRUE(child->isDisposed());
    // Disposing ends the listening but does not detach: the child keeps its parent, and the event
    // sent below reaches no listener.
    EXPECT_EQ(child->parent(), root.get());
    child->dispatchEventWith("x");
    EXPECT_EQ(calls, 0);
}

TEST(DisplayObjectContainerTest, BoundsAndHitTestingFollowChildrenTopmostFirst) {
    auto root = named("root");
    auto low = root->add(std::make_shared<Quad>(100, 100));
    auto high = root->add(std::make_shared<Quad>(50, 50));
    high->setPosition(25, 25);
    auto far = root->add(std::make_shared<Quad>(10, 10));
    far->setPosition(200, -20);
    // The quads span x from 0 to 210 and y from -20 to 100, so the height is 120.
    EXPECT_EQ(root->getBounds(root.get()), (Rectangle{0, -20, 210, 120}));
    EXPECT_EQ(root->hitTest({30, 30}), high.get());
    EXPECT_EQ(root->hitTest({5, 5}), low.get());
    EXPECT_EQ(root->hitTest({150, 50}), nullptr);
    // A scale of 0 leaves the quad without width and its matrix without an inverse. The point on
    // its left edge must then fall through to the quad below.
    high->setScaleX(0);
    EXPECT_EQ(root->hitTest({25, 30}), low.get());
    EXPECT_EQ(named("empty")->getBounds(nullptr), (Rectangle{0, 0, 0, 0}));
}

// Records what reaches the backend.
struct RecordingBackend : RenderBackend {
    std::vector<DrawRun> runs;
    void drawRun(const DrawRun& run) override { runs.push_back(run); }
};

// Uses a new painter for each call, so nothing is carried over between drawings. The flush has to
// come before the runs are read, since it sends out the last batch.
std::vector<DrawRun> draw(DisplayObjectContainer& root) {
    RecordingBackend backend;
    Painter painter(&backend);
    root.render(painter, 1.0);
    painter.flush();
    return backend.runs;
}

TEST(DisplayObjectContainerTest, FlattenFreezesTheSubtreeButKeepsItsOwnTransformAndAlpha) {
    auto root = named("root");
    auto frozen = root->add(named("frozen"));
    auto quad = frozen->add(std::make_shared<Quad>(10, 10, 0xFF0000));
    quad->setPosition(1, 2);
    quad->setAlpha(0.5);
    frozen->setPosition(100, 0);
    // From here on the quad is replayed as it is now: red, at (1, 2), with alpha 0.5.
    frozen->flatten();
    auto first = draw(*root);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].vertices.size(), 6u);
    EXPECT_FLOAT_EQ(first[0].vertices[0].x, 101);
    EXPECT_FLOAT_EQ(first[0].vertices[0].y, 2);
    EXPECT_FLOAT_EQ(first[0].vertices[0].alpha, 0.5f);

    // Changes inside are not seen...
    quad->setColor(0x00FF00);
    quad->setX(50);
    frozen->addChild(std::make_shared<Quad>(5, 5));
    // ...but the container's own transform and alpha are.
    frozen->setPosition(200, 10);
    frozen->setScale(2);
    frozen->setAlpha(0.5);
    auto second = draw(*root);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(second[0].vertices.size(), 6u);
    EXPECT_EQ(second[0].vertices[0].color, 0xFF0000u);
    // The frozen position (1, 2) is doubled and moved by (200, 10), giving (202, 14); the alpha is
    // 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(second[0].vertices[0].x, 202);
    EXPECT_FLOAT_EQ(second[0].vertices[0].y, 14);
    EXPECT_FLOAT_EQ(second[0].vertices[0].alpha, 0.25f);

    frozen->unflatten();
    auto third = draw(*root);
    ASSERT_EQ(third.size(), 1u);
    // Both quads now show, with six vertices each. They share one run although their colours and
    // alphas differ, because those are stored per vertex.
    EXPECT_EQ(third[0].vertices.size(), 12u);
    EXPECT_EQ(third[0].vertices[0].color, 0x00FF00u);
    // The quad's new x of 50 counts at last: 200 + 2 * 50 = 300.
    EXPECT_FLOAT_EQ(third[0].vertices[0].x, 300);
}

TEST(DisplayObjectContainerTest, AClipRectLimitsBoundsHitsAndDrawingToItself) {
    auto root = named("root");
    auto view = root->add(named("view"));
    view->setPosition(100, 50);
    // The rectangle is in the view's own coordinates, so on the root it covers x 100 to 140 and y
    // 50 to 80. The second quad spans x 30 to 50 and crosses the edge at 40; the third starts at y
    // 40, below the edge at 30.
    view->setClipRect(Rectangle{0, 0, 40, 30});
    auto inside = view->add(std::make_shared<Quad>(20, 20, 0xFF0000));
    auto across = view->add(std::make_shared<Quad>(20, 20, 0x00FF00));
    across->setPosition(30, 0);
    auto below = view->add(std::make_shared<Quad>(20, 20, 0x0000FF));
    below->setPosition(0, 40);

    EXPECT_EQ(view->getBounds(root.get()), (Rectangle{100, 50, 40, 30}));
    EXPECT_EQ(view->hitTest({35, 5}), across.get());
    EXPECT_EQ(view->hitTest({45, 5}), nullptr);  // on the child, outside the clip
    EXPECT_EQ(view->hitTest({5, 45}), nullptr);
    EXPECT_EQ(root->hitTest({105, 55}), inside.get());

    // The quad below is left out, the one across is scissored, the one inside is not.
    for (bool flat : {false, true}) {
        // Both passes must give the same two runs. The view stays flattened after the loop, which
        // the move below relies on.
        if (flat) view->flatten();
        const auto runs = draw(*root);
        ASSERT_EQ(runs.size(), 2u) << flat;
        EXPECT_FALSE(runs[0].clip) << flat;
        EXPECT_EQ(runs[0].vertices[0].color, 0xFF0000u) << flat;
        ASSERT_TRUE(runs[1].clip) << flat;
        EXPECT_EQ(*runs[1].clip, (Rectangle{100, 50, 40, 30})) << flat;
        EXPECT_EQ(runs[1].vertices[0].color, 0x00FF00u) << flat;
    }
    // A flattened view moved later replays its clip where it now is.
    view->setPosition(0, 0);
    const auto moved = draw(*root);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(*moved[1].clip, (Rectangle{0, 0, 40, 30}));

    view->unflatten();
    view->setClipRect(std::nullopt);
    EXPECT_EQ(draw(*root).size(), 1u);  // nothing clipped: one batch of three quads
    EXPECT_EQ(view->hitTest({45, 5}), across.get());
    // An empty rectangle is still a clip and hides everything, unlike nullopt, which removes the
    // clip.
    view->setClipRect(Rectangle{0, 0, 0, 0});
    EXPECT_TRUE(draw(*root).empty());
}

TEST(DisplayObjectContainerTest, InvisibleAndTransparentChildrenAreNotDrawn) {
    auto root = named("root");
    root->add(std::make_shared<Quad>(10, 10))->setVisible(false);
    root->add(std::make_shared<Quad>(10, 10))->setAlpha(0);
    EXPECT_TRUE(draw(*root).empty());
    // A visible quad beside the hidden ones gives a run, so the empty result above comes from the
    // children's state and not from the drawing setup.
    root->add(std::make_shared<Quad>(10, 10));
    EXPECT_EQ(draw(*root).size(), 1u);
}

}  // namespace
}  // namespace rt
