/*
 * Exercises the sprite base class that views derive from: its event signals, its shorthand for
 * building children, removal by name, and its text form. Signals start listening on first access,
 * so earlier events are lost to them. The shorthand turns textures and display objects into
 * positioned, named children or buttons in one chain. Touches on children arrive at the sprite's
 * raw touch signal by bubbling.
 */
#include "velvane/display/VelvaneSprite.h"

#include <gtest/gtest.h>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/helper/Layouter.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

class Badge : public VelvaneSprite {};

// A view built the way views are: one shorthand chain per element.
class Panel : public VelvaneSprite {
public:
    // The four numbers after the button's texture are margins of its touch area, in the order top,
    // right, bottom, left.
    void build(const rt::TexturePtr& texture) {
        image = Z(texture).pos(4, 6).addTo(this);
        quad = $(std::make_shared<rt::Quad>(8, 8)).name("dot").addTo(this);
        button = _(texture, 14, 0, 10, 0).y(100).asButton();
        addChild(button);
    }
    rt::DisplayObjectPtr image, quad;
    std::shared_ptr<VelvaneButton> button;
};

class VelvaneSpriteTest : public VelvaneTestApp {};

TEST_F(VelvaneSpriteTest, SignalsReportOnlyEventsAfterTheirFirstAccess) {
    auto sprite = std::make_shared<VelvaneSprite>();
    // Added before any signal is accessed, so this add must not be reported to the handlers below.
    director().topContainer()->addChild(sprite);
    Log events;
    sprite->sigAddedToStage().add([&](rt::Event&) { events.push_back("addedToStage"); });
    sprite->sigAdded().add([&](rt::Event&) { events.push_back("added"); });
    EXPECT_TRUE(events.empty());
    // Repeated access returns the same signal object; a new one for each call would lose the
    // handlers added earlier.
    EXPECT_EQ(&sprite->sigAddedToStage(), &sprite->sigAddedToStage());

    sprite->sigRemovedFromStage().add([&](rt::Event&) { events.push_back("removedFromStage"); });
    sprite->sigRemoved().add([&](rt::Event&) { events.push_back("removed"); });
    // A child's bubbling add is not the sprite's own.
    sprite->addChild(std::make_shared<rt::Quad>(5, 5));
    EXPECT_TRUE(events.empty());
    sprite->removeFromParent();
    director().topContainer()->addChild(sprite);
    // The parent event comes before the stage event in both directions, although the handler for
    // addedToStage was attached before the one for added.
    EXPECT_EQ(events, (Log{"removed", "removedFromStage", "added", "addedToStage"}));
}

TEST_F(VelvaneSpriteTest, LayoutShorthandsAndRemovalByName) {
    auto panel = std::make_shared<Panel>();
    panel->build(rt::Texture::fromColor(30, 20, 0xFFFF0000));
    ASSERT_NE(std::dynamic_pointer_cast<rt::Image>(panel->image), nullptr);
    EXPECT_EQ(panel->image->bounds(), (rt::Rectangle{4, 6, 30, 20}));
    EXPECT_EQ(panel->getChildByName("dot"), panel->quad);
    ASSERT_NE(std::dynamic_pointer_cast<ImageButton>(panel->button), nullptr);
    // Comparing rfind at position 0 with 0 is a prefix test: the button was given no name, so it
    // got a generated one that starts with "btn_".
    EXPECT_EQ(panel->button->name().rfind("btn_", 0), 0u);
    // With 14 above and 10 below, the 20 high image gives 14 + 20 + 10 = 44, starting at y -14.
    // The side margins are 0, so the width stays 30.
    EXPECT_EQ(panel->button->inputRect(velvane_internal)->bounds(), (rt::Rectangle{0, -14, 30, 44}));

    panel->addChild(std::make_shared<rt::Quad>(1, 1))->setName("dot");
    panel->removeChildByName("dot");
    EXPECT_EQ(panel->getChildIndex(panel->quad.get()), -1);
    EXPECT_NE(panel->getChildByName("dot"), nullptr);  // only the first one goes
    panel->removeChildByName("nothing");
    // Image, button and the second "dot" remain. The unknown name was ignored without an error.
    EXPECT_EQ(panel->numChildren(), 3);
}

TEST_F(VelvaneSpriteTest, RawTouchCarriesTouchesOnChildren) {
    auto sprite = std::make_shared<VelvaneSprite>();
    auto quad = std::make_shared<rt::Quad>(50, 50);
    sprite->addChild(quad);
    sprite->setPosition(100, 100);
    director().topContainer()->addChild(sprite);
    std::vector<rt::TouchPhase> phases;
    // The sprite draws nothing itself, so the touch has the quad as its target. The tap at 110,
    // 120 falls on the quad, which spans 100 to 150; the tap at 10, 10 misses it and adds no
    // phase.
    sprite->sigRawTouch().add([&](rt::TouchEvent& e) {
        for (const auto& t : e.touches()) phases.push_back(t.phase);
    });
    headless->tap(110, 120);
    headless->tap(10, 10);
    EXPECT_EQ(phases, (std::vector<rt::TouchPhase>{rt::TouchPhase::BEGAN, rt::TouchPhase::ENDED}));
}

TEST_F(VelvaneSpriteTest, TextFormNamesTheDynamicClass) {
    // Badge defines nothing of its own, so the name must come from the object's runtime type.
    EXPECT_EQ(std::make_shared<Badge>()->toString(), "[object Badge]");
    EXPECT_EQ(std::make_shared<VelvaneSprite>()->toString(), "[object VelvaneSprite]");
}

}  // namespace
}  // namespace velvane::test
