/*
 * Pins down how events travel: which objects hear them, in which order, and what happens when
 * listeners change the tree or the listener lists on the way. Most of the tests use a chain of
 * three named objects whose listeners write to a shared log, and compare that log after a dispatch
 * from the leaf. Dispatch runs inside the call, so the log is complete as soon as
 * dispatchEventWith() returns.
 */
#include "runtime/display/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace rt {
namespace {

// Holds root, middle and leaf as a single parent chain. The names set in the constructor are what
// the log entries are built from, so they have to be distinct.
struct Tree {
    SpritePtr root = std::make_shared<Sprite>();
    SpritePtr middle = std::make_shared<Sprite>();
    QuadPtr leaf = std::make_shared<Quad>(10, 10);
    std::vector<std::string> log;

    Tree() {
        root->setName("root");
        middle->setName("middle");
        leaf->setName("leaf");
        root->addChild(middle);
        middle->addChild(leaf);
    }
    // An entry reads "listening object:target/current target", with "?" for a target that is no
    // display object. The lambda keeps the address of the tree and of the object, so the Tree must
    // stay where it is while events are dispatched.
    Connection listen(DisplayObject& o, const std::string& type) {
        return o.addEventListener(type, [this, &o](Event& e) {
            auto* target = dynamic_cast<DisplayObject*>(e.target());
            auto* current = dynamic_cast<DisplayObject*>(e.currentTarget());
            log.push_back(o.name() + ":" + (target ? target->name() : "?") + "/" + (current ? current->name() : "?"));
        });
    }
};

TEST(EventDispatcherTest, BubblingEventsReachEveryAncestorInOrderWithTheirTargets) {
    Tree t;
    t.listen(*t.root, "ping");
    t.listen(*t.middle, "ping");
    t.listen(*t.leaf, "ping");
    t.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(t.log, (std::vector<std::string>{"leaf:leaf/leaf", "middle:leaf/middle", "root:leaf/root"}));

    t.log.clear();
    t.leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(t.log, (std::vector<std::string>{"leaf:leaf/leaf"}));
}

TEST(EventDispatcherTest, StoppingPropagationEndsBubblingAfterTheCurrentObject) {
    Tree t;
    t.listen(*t.root, "ping");
    // Registered ahead of the logging listener on the same object. That one still runs, because
    // stopPropagation() only keeps the event from moving on to root.
    t.middle->addEventListener("ping", [](Event& e) { e.stopPropagation(); });
    t.listen(*t.middle, "ping");
    t.listen(*t.leaf, "ping");
    t.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(t.log, (std::vector<std::string>{"leaf:leaf/leaf", "middle:leaf/middle"}));

    t.log.clear();
    Tree u;
    // The immediate form also skips the listeners that come later on the same object, so neither
    // the leaf's logger nor root's hears anything.
    u.leaf->addEventListener("ping", [](Event& e) { e.stopImmediatePropagation(); });
    u.listen(*u.leaf, "ping");
    u.listen(*u.root, "ping");
    u.leaf->dispatchEventWith("ping", true);
    EXPECT_TRUE(u.log.empty());
}

TEST(EventDispatcherTest, ListenersMayRemoveListenersAndReparentDuringADispatch) {
    Tree t;
    // Declared before the lambda that captures it by reference and assigned after it. By the time
    // the event is dispatched it holds the connection to remove.
    Connection second;
    t.leaf->addEventListener("ping", [&](Event&) {
        t.leaf->removeEventListener("ping", second);
        // Moving the leaf out does not change the chain this event bubbles along.
        t.leaf->removeFromParent();
        t.root->removeEventListeners();
    });
    second = t.listen(*t.leaf, "ping");
    t.listen(*t.middle, "ping");
    t.leaf->dispatchEventWith("ping", true);
    // The leaf's logger was removed before its turn and stays silent. Middle still gets the event
    // although the leaf has already left it.
    EXPECT_EQ(t.log, (std::vector<std::string>{"middle:leaf/middle"}));
    EXPECT_EQ(t.leaf->parent(), nullptr);
    EXPECT_TRUE(t.leaf->hasEventListener("ping"));
    EXPECT_FALSE(t.root->hasEventListener("ping"));
}

TEST(EventDispatcherTest, ATargetWhoseLastOwnerGoesDuringItsListenersSurvivesTheDispatch) {
    auto root = std::make_shared<Sprite>();
    // A weak pointer lets the test look at the leaf without owning it. Once the inner block ends,
    // root's child list is what keeps the leaf alive.
    std::weak_ptr<Quad> watch;
    int ancestorCalls = 0;
    root->addEventListener("ping", [&](Event&) { ++ancestorCalls; });
    {
        auto leaf = std::make_shared<Quad>(1, 1);
        watch = leaf;
        root->addChild(leaf);
    }
    // Emptying root drops that lasting owner while the leaf's own listener is still running.
    watch.lock()->addEventListener("ping", [&](Event&) { root->removeChildren(); });
    watch.lock()->dispatchEventWith("ping", true);
    // Root is told even though the leaf is no longer its child, and after the dispatch nothing
    // holds on to the leaf.
    EXPECT_EQ(ancestorCalls, 1);
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcherTest, TextForms) {
    Event e("added", true);
    EXPECT_EQ(e.toString(), "[Event type=\"added\" bubbles=true]");
    EXPECT_EQ(Event("complete").toString(), "[Event type=\"complete\" bubbles=false]");
}

}  // namespace
}  // namespace rt
