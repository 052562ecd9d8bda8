#include "velvane/display/VelvaneSprite.h"

#include <gtest/gtest.h>

#include "runtime/display/Quad.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

class Badge : public VelvaneSprite {};

class VelvaneSpriteTest : public VelvaneTestApp {};

TEST_F(VelvaneSpriteTest, SignalsReportOnlyEventsAfterTheirFirstAccess) {
    auto sprite = std::make_shared<VelvaneSprite>();
    director().topContainer()->addChild(sprite);
    Log events;
    sprite->sigAddedToStage().add([&](rt::Event&) { events.push_back("addedToStage"); });
    sprite->sigAdded().add([&](rt::Event&) { events.push_back("added"); });
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(&sprite->sigAddedToStage(), &sprite->sigAddedToStage());

    sprite->sigRemovedFromStage().add([&](rt::Event&) { events.push_back("removedFromStage"); });
    sprite->sigRemoved().add([&](rt::Event&) { events.push_back("removed"); });
    // A child's bubbling add is not the sprite's own.
    sprite->addChild(std::make_shared<rt::Quad>(5, 5));
    EXPECT_TRUE(events.empty());
    sprite->removeFromParent();
    director().topContainer()->addChild(sprite);
    EXPECT_EQ(events, (Log{"removed", "removedFromStage", "added", "addedToStage"}));
}

TEST_F(VelvaneSpriteTest, RawTouchCarriesTouchesOnChildren) {
    auto sprite = std::make_shared<VelvaneSprite>();
    auto quad = std::make_shared<rt::Quad>(50, 50);
    sprite->addChild(quad);
    sprite->setPosition(100, 100);
    director().topContainer()->addChild(sprite);
    std::vector<rt::TouchPhase> phases;
    sprite->sigRawTouch().add([&](rt::TouchEvent& e) {
        for (const auto& t : e.touches()) phases.push_back(t.phase);
    });
    headless->tap(110, 120);
    headless->tap(10, 10);
    EXPECT_EQ(phases, (std::vector<rt::TouchPhase>{rt::TouchPhase::BEGAN, rt::TouchPhase::ENDED}));
}

TEST_F(VelvaneSpriteTest, TextFormNamesTheDynamicClass) {
    EXPECT_EQ(std::make_shared<Badge>()->toString(), "[object Badge]");
    EXPECT_EQ(std::make_shared<VelvaneSprite>()->toString(), "[object VelvaneSprite]");
}

}  // namespace
}  // namespace velvane::test
