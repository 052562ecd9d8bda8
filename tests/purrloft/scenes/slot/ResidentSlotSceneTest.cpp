#include "purrloft/scenes/slot/ResidentSlotScene.h"

#include <gtest/gtest.h>

#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/scenes/BuildingScenesFixture.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/apart/FloorDetailScene.h"
#include "purrloft/ui/GameButton.h"

namespace purrloft::test {
namespace {

class ResidentSlotSceneTest : public BuildingScenesFixture {};

// Nothing in the game opens the reel: it is reached from the close-up of a floor with a room and
// no resident, whose "住人を募集" the close-up shows for that state.
TEST_F(ResidentSlotSceneTest, TheStoppedResidentMovesIntoTheFloor) {
    setFloors({{2, -1}});
    auto apart = show(velvane::make<ApartScene>());
    auto detail = apart->floorDetailScene();
    detail->refreshView(ud().apartment->getFloor(1));
    director().pushScene(detail);
    advance(0.5);
    ASSERT_TRUE(detail->btnFindResident()->parent());
    ASSERT_TRUE(detail->btnDestroyRoomLeft()->parent());
    tapOn(*detail->btnFindResident());
    advance(1);
    ASSERT_EQ(runningSceneName(), "ResidentSlotScene");
    auto slotScene = std::dynamic_pointer_cast<ResidentSlotScene>(director().runningScene());
    const auto& slot = *slotScene->slot();
    EXPECT_FALSE(slot.isEmpty());

    advance(0.8);
    MovingPicturePtr entering;
    for (const auto& p : slot.pictures())
        if (p->y() < 0 && p->y() >= -180) entering = p;
    ASSERT_TRUE(entering);
    const int32_t expected = entering->cid();
    tapOn(*slotScene->stopButton());
    EXPECT_FALSE(slotScene->touchable());
    // Taps while it stops and while the alert is up change nothing.
    tapOn(*slotScene->stopButton());
    advance(0.4);
    EXPECT_EQ(ud().apartment->getFloor(1)->residentId, expected);
    EXPECT_EQ(entering->y(), 0);
    advance(0.7);
    EXPECT_EQ(alertMessage(), "住人が決まりました|" + ResidentInfoHolder::getData(expected).name +
                                  "が住むことになりました。\n滞在期間:5/10 00:40まで");
    ASSERT_TRUE(tapAlertOk());
    advance(1);
    EXPECT_EQ(runningSceneName(), "ApartScene");
    auto actor = apart->building()->charaHelper()->actorAt(0);
    ASSERT_TRUE(actor);
    EXPECT_EQ(ud().findCount[static_cast<size_t>(expected)], 1);
}

}  // namespace
}  // namespace purrloft::test
