/*
 * Checks how a Building is laid out and kept up to date: where its pieces stand, which floors and
 * residents are live at a scroll position, which touches count as floor taps, and what a floor
 * shows once the player data has changed. The tests go through build(), which installs a player
 * and then makes the tower from that player's floors. Floor numbers count from 1 at the ground,
 * while sprites, strips and actors are indexed from 0.
 */
#include "purrloft/scenes/apart/Building.h"

#include <gtest/gtest.h>

#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/TextureRoomHelper.h"
#include "purrloft/resources/TextureUtil_room.h"
#include "purrloft/resources/TextureUtil_room2.h"
#include "purrloft/resources/TextureUtil_room_extra.h"
#include "purrloft/scenes/apart/CharaActionActor.h"
#include "purrloft/scenes/apart/ResidentActorFixture.h"
#include "velvane/Director.h"

namespace purrloft::test {
namespace {

class BuildingTest : public ResidentActorFixture {
protected:
    // loadBundle has to come first, because it installs the player whose floors are handed to the
    // constructor.
    std::shared_ptr<Building> build(const std::vector<testdata::FloorSpec>& floors, bool second = false) {
        loadBundle(floors, second);
        TextureRoomHelper::load();
        TextureUtil_room2::load();
        return std::make_shared<Building>($ud().apartment->floors);
    }
};

TEST_F(BuildingTest, PiecesStackFromTheSkyDownToTheGround) {
    auto tower = build({{0, -1}, {0, -1}, {0, -1}});
    const auto& layer = *tower->roomLayer();
    // Three pieces above the floors, a picture and a strip for each of the three floors, and two
    // pieces below make 11. Floors repeat every 130 points: 299, 429, 559.
    ASSERT_EQ(layer.numChildren(), 3 + 2 * 3 + 2);
    // sky, roof, strip, then floor 3 down to floor 1 with their strips, entrance, ground.
    const double ys[] = {0, 213, 288, 299, 418, 429, 548, 559, 678, 689, 809};
    for (int i = 0; i < layer.numChildren(); ++i) {
        EXPECT_EQ(layer.getChildAt(i)->y(), ys[i]) << i;
        EXPECT_DOUBLE_EQ(layer.getChildAt(i)->scaleX(), 1.333) << i;
    }
    EXPECT_EQ(tower->floorSprites()[2]->y(), 299);
    EXPECT_EQ(tower->floorSprites()[0]->y(), 559);
    EXPECT_EQ(tower->boarderImage()[0]->y(), 678);
    EXPECT_EQ(tower->buildingHeight(), 837);
    // Each floor picture fills its 120-point band.
    EXPECT_NEAR(tower->floorSprites()[0]->height(), 120, 0.5);
}

TEST_F(BuildingTest, OnlyFloorsInTheVisibleBandAreShownAndTheirResidentsRun) {
    auto tower = build({{1, 1}, {1, 1}, {1, 1}});
    tower->initChara();
    auto& d = velvane::Director::instance();
    struct Case {
        double scroll;
        bool floor3, floor2, floor1;
    };
    // Floor 2 starts at 429 and comes in between scroll 70 and 71. Floor 3 ends with its strip at
    // 418, so at 450 it is gone. One tower serves all rows, so actors are seen both joining the
    // loop and leaving it.
    const Case cases[] = {{0, true, false, false}, {70, true, false, false}, {71, true, true, false},
                          {300, true, true, true},  {450, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        tower->refreshVisible(c.scroll);
        // The rows name floors from the top down, but the arrays start at the ground floor.
        const bool expected[] = {c.floor1, c.floor2, c.floor3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tower->floorSprites()[i]->visible(), expected[i]) << i;
            EXPECT_EQ(tower->boarderImage()[i]->visible(), expected[i]) << i;
            auto actor = tower->charaHelper()->actorAt(i);
            ASSERT_TRUE(actor);
            EXPECT_EQ(d.hasActor(actor.get()), expected[i]) << i;
            EXPECT_EQ(actor->currentAnimationClip()->visible(), expected[i]) << i;
        }
    }
}

// A short touch is a tap; a touch that travelled 20 points, or ended 15 or more away, is not.
TEST_F(BuildingTest, ShortTouchesOnAFloorAreTaps) {
    auto tower = build({{0, -1}, {0, -1}, {0, -1}});
    tower->refreshVisible(0);
    // Floor 3 stands at 299 in the tower, so it now begins at stage y 49 and the touches from 75
    // to 120 land on it.
    tower->setY(-250);
    headless->stage().addChild(tower);
    std::vector<std::pair<int32_t, rt::Point>> taps;
    tower->sigTapFloor().add([&](const FloorSpritePtr& sprite, rt::Point p) {
        taps.emplace_back(sprite->floor()->floorNum, p);
    });
    struct Case {
        std::vector<double> moves;  // y of each move after the began at y 100
        double endY;
        bool tap;
    };
    // Moving to 119 and ending at 100 is still a tap: the travel is 19, and the way back to the
    // end point is not added.
    const Case cases[] = {
        {{}, 100, true},          {{105}, 114, true},  {{110}, 115, false},
        {{75, 100}, 100, false},  {{119}, 100, true},  {{120, 100}, 100, false},
        {{90}, 86, true},
    };
    for (const Case& c : cases) {
        taps.clear();
        headless->touchBegan(160, 100);
        for (double y : c.moves) headless->touchMoved(165, y);
        headless->touchEnded(170, c.endY);
        ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << c.endY;
        if (c.tap) {
            EXPECT_EQ(taps[0].first, 3);
            EXPECT_EQ(taps[0].second.x, 170);
            EXPECT_EQ(taps[0].second.y, c.endY);
        }
    }
    // The slot refers to the local taps, so the tower must not stay on the stage after this test
    // returns.
    tower->removeFromParent();
}

TEST_F(BuildingTest, FloorsFollowPurchasesAndTheSecondGamesAtlas) {
    auto tower = build({{0, -1}, {1, 1}});
    tower->initChara();
    tower->refreshVisible(0);
    EXPECT_EQ(tower->floorSprites()[0]->image()->texture(), TextureUtil_room::getTexture("00blank0000"));
    $ud().apartment->getFloor(1)->roomId = 3;
    // Takes the floor number, not the index: floor 1 is sprite 0, and floor 2 below is actor 1.
    tower->refreshFloor(1);
    EXPECT_EQ(tower->floorSprites()[0]->image()->texture(), TextureUtil_room::getTexture("05wood0000"));
    // A destroyed room loses its figure.
    ASSERT_TRUE(tower->charaHelper()->actorAt(1));
    $g().destroyRoom(2);
    tower->refreshFloor(2);
    EXPECT_FALSE(tower->charaHelper()->actorAt(1));
    EXPECT_EQ(tower->charaLayer()->numChildren(), 0);

    auto second = build({{19, -1}}, true);
    EXPECT_EQ(second->floorSprites()[0]->image()->texture(), TextureUtil_room_extra::getTexture("19sea_resort0000"));
    EXPECT_EQ(second->boarderImage()[0]->texture(), TextureUtil_room_extra::getTexture("border0000"));
    EXPECT_EQ(TextureRoomHelper::TX_01simple(), TextureUtil_room_extra::getTexture("01simple0000"));
}

}  // namespace
}  // namespace purrloft::test
