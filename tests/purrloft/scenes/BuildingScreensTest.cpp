// The building screens drawn from prepared saves in the game's own fonts and art; with
// PURRLOFT_SCREENSHOTS=1 each is kept as a PNG under screenshots/ in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "purrloft/scenes/BuildingScenesFixture.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/apart/FloorDetailScene.h"
#include "purrloft/scenes/buy_room/BuyRoomScene.h"
#include "purrloft/scenes/slot/ResidentSlotScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"

namespace purrloft::test {
namespace {

namespace fs = std::filesystem;

class BuildingScreensTest : public BuildingScenesFixture {
protected:
    // Draws the stage and checks that it shows more than a few flat colours.
    void shot(const std::string& name) {
        // Samples every seventh pixel in both directions and counts distinct values. A blank frame
        // gives one colour and fails, as more than 20 are required.
        const rt::Bitmap frame = headless->frame();
        std::set<uint32_t> colours;
        for (int y = 0; y < frame.height(); y += 7)
            for (int x = 0; x < frame.width(); x += 7) colours.insert(frame.getPixel(x, y));
        EXPECT_GT(colours.size(), 20u) << name;
        // Only the exact value "1" writes files; the colour check above has already run either
        // way.
        const char* wanted = std::getenv("PURRLOFT_SCREENSHOTS");
        if (!wanted || std::string(wanted) != "1") return;
        const fs::path dir = fs::path(PURRLOFT_BUILD_ASSET_DIR).parent_path().parent_path() / "screenshots";
        fs::create_directories(dir);
        frame.writePng((dir / (name + ".png")).string());
    }
    // Every fifth floor is left unbuilt and empty; the others cycle through the rooms and resident
    // kinds. With (12, 19, 31, 8), n = 4 gives room 0 and resident -1, while n = 10 gives room 19
    // + 10 % 8 = 21 and resident 10.
    static std::vector<testdata::FloorSpec> residents(int floors, int firstRoom, int kinds, int roomKinds) {
        std::vector<testdata::FloorSpec> list;
        for (int n = 0; n < floors; ++n)
            list.push_back({n % 5 == 4 ? 0 : firstRoom + n % roomKinds, n % 5 == 4 ? -1 : n % kinds});
        return list;
    }
};

TEST_F(BuildingScreensTest, TheBuildingScreensFromPreparedSaves) {
    GlobalTab::instance->setVisible(true);
    GlobalHeader::instance->setVisible(true);
    ud().apartName = "ねこねこハイツ";
    ud().flags[FlagId::COMPLETE_FIRST_TUTORIAL] = true;
    setGold(123456789);

    setFloors({{1, 0}, {3, 1}, {0, -1}});
    auto apart = show(velvane::make<ApartScene>());
    shot("apart_3_floors_top");
    apart->scrollTo(330, 0);
    advance(2);
    shot("apart_3_floors");

    tapOn(*apart->infoButton());
    advance(0.2);
    shot("apart_room_count");
    // Closes the room count window, which would otherwise take the next tap.
    headless->tap(160, 200);
    advance(0.2);

    tapOn(*apart->building()->floorSprites()[1]);
    advance(1);
    shot("floor_detail");
    headless->pressBack();
    advance(1);

    // The work screen comes between because two apartment scenes must not live at once; the floors
    // are also replaced while no tower is showing.
    show(velvane::make<WorkScene>());
    setFloors(residents(80, 1, 18, 18));
    apart = show(velvane::make<ApartScene>());
    apart->scrollTo(4000, 0);
    advance(1);
    shot("apart_80_floors");

    auto detail = apart->floorDetailScene();
    // The close-up and its purchase list belong to the apartment scene and are reused, so the
    // floor has to be set before each is pushed.
    detail->refreshView(ud().apartment->getFloor(5));
    director().pushScene(detail);
    advance(1);
    detail->buyRoomScene()->floorNum = 5;
    director().pushScene(detail->buyRoomScene());
    advance(1);
    shot("buy_room_list");
    // Pops the list and the close-up together, back to the tower.
    director().popScene(nullptr, 2);
    advance(1);

    // Floor 5 is n = 4 in residents(), so it was unbuilt and empty. Giving it a room leaves it
    // built but without a resident for the reel.
    ud().apartment->getFloor(5)->roomId = 7;
    director().pushScene(velvane::make<ResidentSlotScene>(ud().apartment->getFloor(5)));
    advance(1.1);
    shot("resident_reel");
    director().popScene();
    advance(1);

    auto work = show(velvane::make<WorkScene>());
    work->pushButton();
    advance(0.1);
    shot("work");

    // Everything from here on is in the second game, which cannot be left within a launch, so the
    // first game's pictures must come before. The rooms run from 19 to 26.
    setFloors(residents(12, 19, 31, 8), true);
    work = show(velvane::make<WorkScene>());
    shot("work_second_game");
    apart = show(velvane::make<ApartScene>());
    apart->scrollTo(300, 0);
    advance(1);
    shot("apart_second_game");
    apart->scrollTo(1100, 0);
    advance(1);
    shot("apart_second_game_lower");

    $g().startFever();
    work = show(velvane::make<WorkScene>());
    advance(1);
    shot("work_fever");
}

}  // namespace
}  // namespace purrloft::test
