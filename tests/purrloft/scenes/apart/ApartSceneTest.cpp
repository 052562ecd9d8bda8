#include "purrloft/scenes/apart/ApartScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/scenes/BuildingScenesFixture.h"
#include "purrloft/scenes/apart/CharaActionActor.h"
#include "purrloft/scenes/apart/FloorDetailScene.h"
#include "purrloft/scenes/apart/RoomInfoWindow.h"
#include "purrloft/scenes/apart/WalkActionActor.h"
#include "purrloft/scenes/buy_room/BuyRoomScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/share/ScreenShotDialog.h"
#include "purrloft/ui/AddResidentEffect.h"
#include "purrloft/ui/GameButton.h"
#include "runtime/controls/ScrollContainer.h"
#include "velvane/native_stage/XStaticStageText.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "runtime/base/Text.h"
#include "purrloft/resources/TextureRoomHelper.h"
#include "purrloft/resources/TextureCommonHelper.h"

namespace purrloft::test {
namespace {

class ApartSceneTest : public BuildingScenesFixture {
protected:
    std::shared_ptr<ApartScene> openApart() { return show(velvane::make<ApartScene>()); }

    // Brings the floor into view and taps the middle of its picture.
    void tapFloor(ApartScene& scene, int n) {
        const auto& sprite = scene.building()->floorSprites()[static_cast<size_t>(n - 1)];
        scene.scrollTo(static_cast<int32_t>(sprite->y()) - 100, 0);
        step();
        tapOn(*sprite);
    }
    int childrenOfType(const rt::DisplayObjectContainer& container, const char* className) {
        int count = 0;
        for (int i = 0; i < container.numChildren(); ++i)
            if (std::string(container.getChildAt(i)->className()) == className) ++count;
        return count;
    }
};

TEST_F(ApartSceneTest, AShortTouchOpensTheCloseUpOrHousesAResidentAndADragDoesNeither) {
    setFloors({{0, -1}, {1, -1}, {1, 1}});
    auto apart = openApart();
    ASSERT_TRUE(apart->building());
    EXPECT_EQ(ApartScene::instance, apart.get());

    // A drag over the unbuilt floor scrolls.
    auto& floor1 = *apart->building()->floorSprites()[0];
    apart->scrollTo(static_cast<int32_t>(floor1.y()) - 100, 0);
    step();
    headless->drag(160, 190, 160, 130, 6);
    advance(1);
    EXPECT_EQ(runningSceneName(), "ApartScene");

    // The unbuilt floor: its close-up with the buy button, the floor dimmed while it slides in.
    tapFloor(*apart, 1);
    EXPECT_EQ(apart->darkQuad()->parent(), apart.get());
    advance(1);
    EXPECT_EQ(runningSceneName(), "FloorDetailScene");
    EXPECT_FALSE(apart->darkQuad()->parent());
    auto detail = apart->floorDetailScene();
    EXPECT_TRUE(detail->btnBuyRoom()->parent());
    EXPECT_FALSE(detail->btnDestroyRoomCenter()->parent());
    EXPECT_EQ(detail->tfFloorAndRoomName()->text(), "1F 未工事なフロア");
    EXPECT_EQ(detail->tfRent()->text(), "0 G/秒");
    EXPECT_EQ(detail->tfResident()->text(), "なし");
    EXPECT_FALSE(detail->bonusImage()->visible());
    headless->pressBack();
    advance(1);
    EXPECT_EQ(runningSceneName(), "ApartScene");

    // The built floor without a resident is filled at once, the kind found for the first time.
    const int before = static_cast<int>(apart->building()->numChildren());
    tapFloor(*apart, 2);
    advance(0.1);
    EXPECT_EQ(runningSceneName(), "ApartScene");
    const auto& floor2 = *ud().apartment->getFloor(2);
    ASSERT_TRUE(floor2.isResident());
    auto actor = apart->building()->charaHelper()->actorAt(1);
    ASSERT_TRUE(actor);
    EXPECT_TRUE(actor->newAdded());
    EXPECT_EQ(ud().findCount[static_cast<size_t>(floor2.residentId)], 1);
    EXPECT_EQ(static_cast<int>(apart->building()->numChildren()), before + 1);  // the "new" mark
    int bursts = 0;
    for (int i = 0; i < apart->numChildren(); ++i)
        if (std::dynamic_pointer_cast<AddResidentEffect>(apart->getChildAt(i))) ++bursts;
    EXPECT_EQ(bursts, 1);
    advance(5.4);
    EXPECT_EQ(static_cast<int>(apart->building()->numChildren()), before);
    EXPECT_TRUE(actor->fukidashi == nullptr);

    // The floor with a resident: its close-up with the destroy button.
    tapFloor(*apart, 3);
    advance(1);
    EXPECT_EQ(runningSceneName(), "FloorDetailScene");
    EXPECT_TRUE(detail->btnDestroyRoomCenter()->parent());
    EXPECT_FALSE(detail->btnBuyRoom()->parent());
    EXPECT_EQ(detail->tfResident()->text(), ud().apartment->getFloor(3)->residentName());
    EXPECT_EQ(detail->charaLayer()->numChildren(), 1);
}

TEST_F(ApartSceneTest, FloorsAreAddedForGoldAfterTheQuestion) {
    setFloors({{0, -1}, {0, -1}, {0, -1}});
    setGold(59);
    auto apart = openApart();
    tapOn(*apart->addFloorButton());
    advance(0.1);
    EXPECT_EQ(lastDialog().title, "フロア増築");
    EXPECT_EQ(lastDialog().message, "60Gでフロアを増やしますか？");
    dialogs->dismiss("はい");
    advance(0.1);
    EXPECT_EQ(toast(), "所持金がたりません");
    EXPECT_EQ(ud().apartment->maxFloor(), 3);

    setGold(100);
    const auto oldBuilding = apart->building();
    tapOn(*apart->addFloorButton());
    advance(0.1);
    dialogs->dismiss("はい");
    advance(0.05);
    EXPECT_EQ(ud().apartment->maxFloor(), 4);
    EXPECT_EQ(ud().level->gold(), 40);
    EXPECT_EQ(apart->building(), oldBuilding);
    advance(0.7);
    ASSERT_NE(apart->building(), oldBuilding);
    EXPECT_EQ(apart->building()->floorSprites().size(), 4u);
    advance(1.3);
    EXPECT_NEAR(apart->verticalScrollPosition(), 180, 0.5);

    // At the last level only the cap's dialog answers.
    setFloors(std::vector<testdata::FloorSpec>(80, {0, -1}));
    setGold(1e15);
    tapOn(*apart->addFloorButton());
    advance(0.1);
    EXPECT_EQ(lastDialog().title, "MAXレベル");
    EXPECT_EQ(lastDialog().message, "これ以上レベルは上げられません。");
    dialogs->dismiss(lastDialog().labels.front());
    EXPECT_EQ(ud().apartment->maxFloor(), 80);
}

TEST_F(ApartSceneTest, ARoomIsBoughtAfterTheConfirmationAndTheRowsFollowTheCount) {
    setFloors({{1, 0}, {1, 0}, {0, -1}});
    const RoomInfo& simple = RoomInfoHolder::getData(1);
    auto apart = openApart();
    tapFloor(*apart, 3);
    advance(1);
    auto detail = apart->floorDetailScene();
    tapOn(*detail->btnBuyRoom());
    advance(1);
    EXPECT_EQ(runningSceneName(), "BuyRoomScene");
    auto list = detail->buyRoomScene();
    ASSERT_EQ(list->buttons().size(), 18u);
    const auto& row = list->buttons()[0];
    EXPECT_FALSE(row->bonusImage());
    const std::string rentBefore = row->tfRent()->text();

    // "いいえ" changes nothing; without the gold the toast.
    setGold(simple.price - 1);
    tapOn(*row);
    advance(0.1);
    EXPECT_EQ(lastDialog().title, "購入確認");
    EXPECT_EQ(lastDialog().message, simple.roomName + "を購入しますか？");
    dialogs->dismiss("いいえ");
    advance(0.1);
    EXPECT_EQ(ud().apartment->getFloor(3)->roomId, 0);
    tapOn(*row);
    advance(0.1);
    dialogs->dismiss("はい");
    advance(0.1);
    EXPECT_EQ(toast(), "所持金がたりません。");
    EXPECT_EQ(runningSceneName(), "BuyRoomScene");

    // The price equal to the gold buys it, back past the close-up in one step.
    setGold(simple.price);
    tapOn(*row);
    advance(0.1);
    dialogs->dismiss("はい");
    advance(0.1);
    EXPECT_EQ(ud().apartment->getFloor(3)->roomId, 1);
    EXPECT_EQ(ud().level->gold(), 0);
    EXPECT_EQ(Purrloft::lastBuyRoomPrice(), simple.price);
    // The third room of the kind: its badge and bonus rent.
    EXPECT_TRUE(row->bonusImage());
    EXPECT_NE(row->tfRent()->text(), rentBefore);
    advance(1);
    EXPECT_EQ(runningSceneName(), "ApartScene");
    EXPECT_EQ(apart->building()->floorSprites()[2]->image()->texture(), TextureRoomHelper::getTexture(simple.textureName));
}

TEST_F(ApartSceneTest, DestroyingARoomAsksNothingAndLeavesTheFloorUnbuilt) {
    setFloors({{1, 0}, {1, 1}, {1, 1}});
    auto apart = openApart();
    auto list = apart->floorDetailScene()->buyRoomScene();
    ASSERT_TRUE(list->buttons()[0]->bonusImage());
    tapFloor(*apart, 2);
    advance(1);
    auto detail = apart->floorDetailScene();
    // Three rooms of the kind: the ×1.5 badge right after the rent value.
    ASSERT_TRUE(detail->bonusImage()->visible());
    EXPECT_EQ(detail->bonusImage()->texture(), TextureCommonHelper::TX_bonus1_5());
    EXPECT_EQ(detail->bonusImage()->x(), 76 + 9 * rt::utf16Length(detail->tfRent()->text()) + 26);
    const size_t shown = dialogs->shown().size();
    tapOn(*detail->btnDestroyRoomCenter());
    advance(0.1);
    EXPECT_EQ(dialogs->shown().size(), shown);
    EXPECT_EQ(toast(), "部屋を解体しました");
    EXPECT_EQ(ud().apartment->getFloor(2)->roomId, 0);
    EXPECT_FALSE(apart->building()->charaHelper()->actorAt(1));
    EXPECT_FALSE(list->buttons()[0]->bonusImage());
    advance(1);
    EXPECT_EQ(runningSceneName(), "ApartScene");
    // Scrolled away and back, opened and closed: no figure comes back.
    apart->scrollToBottom(0);
    apart->scrollToTop(0);
    tapFloor(*apart, 2);
    advance(1);
    EXPECT_TRUE(detail->btnBuyRoom()->parent());
    headless->pressBack();
    advance(1);
    EXPECT_FALSE(apart->building()->charaHelper()->actorAt(1));
}

TEST_F(ApartSceneTest, TheRoomCountWindowCountsBuiltFloorsPerKind) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        setFloors({{1, 0}, {1, -1}, {4, 1}, {0, -1}}, second);
        auto apart = openApart();
        tapOn(*apart->infoButton());
        advance(0.1);
        std::shared_ptr<RoomInfoWindow> window;
        for (int i = 0; i < apart->numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<RoomInfoWindow>(apart->getChildAt(i))) window = w;
        ASSERT_TRUE(window);
        EXPECT_EQ(window->iconContainer()->numChildren(), second ? 26 : 18);
        std::vector<std::string> found;
        texts(*window->textContainer(), found);
        // Each text is drawn nine times for its outline, itself last.
        ASSERT_EQ(found.size(), 9 * (second ? 27u : 19u));
        auto text = [&](size_t i) { return found[9 * i + 8]; };
        EXPECT_EQ(text(0), "部屋の数");
        EXPECT_EQ(text(1), "× 2");  // occupied or not
        EXPECT_EQ(text(4), "× 1");
        EXPECT_EQ(text(2), "× 0");
        auto hint = window->xStageText();
        ASSERT_TRUE(hint);
        // A tap anywhere closes it, its hint with it.
        headless->tap(160, 200);
        advance(0.1);
        EXPECT_FALSE(window->parent());
        EXPECT_FALSE(window->xStageText());
        EXPECT_FALSE(hint->stageText());
        EXPECT_EQ(runningSceneName(), "ApartScene");

        // Left open when the scene goes, the hint goes too.
        tapOn(*apart->infoButton());
        advance(0.1);
        std::shared_ptr<RoomInfoWindow> open;
        for (int i = 0; i < apart->numChildren(); ++i)
            if (auto w = std::dynamic_pointer_cast<RoomInfoWindow>(apart->getChildAt(i))) open = w;
        ASSERT_TRUE(open);
        auto openHint = open->xStageText();
        show(velvane::make<WorkScene>());
        EXPECT_FALSE(open->xStageText());
        EXPECT_FALSE(openHint->stageText());
    }
}

// The residents of the close-up are its own: a walker turning before the push takes effect puts
// its clip into the close-up, none into the tower.
TEST_F(ApartSceneTest, TheCloseUpsResidentStaysInTheCloseUp) {
    setFloors({{1, 0}});
    auto apart = openApart();
    const int towerClips = apart->building()->charaLayer()->numChildren();
    auto detail = apart->floorDetailScene();
    // Walking right from the far end: it turns on its first step.
    velvane::RandomUtil::setRandomSource([] { return 0.999999; });
    detail->refreshView(ud().apartment->getFloor(1));
    director().pushScene(detail);
    auto walker = std::dynamic_pointer_cast<WalkActionActor>(detail->charaHelper().actorAt(0));
    ASSERT_TRUE(walker);
    step();
    EXPECT_FALSE(walker->isRight());
    EXPECT_EQ(detail->charaLayer()->numChildren(), 1);
    EXPECT_EQ(walker->target()->parent(), detail->charaLayer().get());
    EXPECT_EQ(apart->building()->charaLayer()->numChildren(), towerClips);
    velvane::RandomUtil::resetRandomSource();
}

TEST_F(ApartSceneTest, TheScrollPositionIsRememberedAndAStoredOneOutsideIsClamped) {
    setFloors(std::vector<testdata::FloorSpec>(10, {0, -1}));
    struct Case {
        double stored;
        double opened;
    };
    const double max = 299 + 130 * 10 + 148 - 357;
    const Case cases[] = {{-1, 0}, {700, 700}, {std::nan(""), 0}, {INFINITY, 0}, {1e9, max}, {-50, 0}};
    for (const Case& c : cases) {
        // Leaving an apartment scene stores its own position.
        show(velvane::make<WorkScene>());
        ud().apartLastVerticalScrollPosition = c.stored;
        auto apart = openApart();
        EXPECT_NEAR(apart->verticalScrollPosition(), c.opened, 0.01) << c.stored;
    }
    // Two apartment scenes never live at once (they share their atlases), so another screen
    // comes between, as the tab bar's loading scene does.
    show(velvane::make<WorkScene>());
    auto apart = openApart();
    apart->scrollTo(700, 0);
    show(velvane::make<WorkScene>());
    EXPECT_EQ(ud().apartLastVerticalScrollPosition, 700);
    EXPECT_EQ(openApart()->verticalScrollPosition(), 700);
}

TEST_F(ApartSceneTest, ThePurchaseListRemembersItsScrollPosition) {
    setFloors({{0, -1}});
    struct Case {
        double stored;
        double opened;
    };
    const Case cases[] = {{-1, 0}, {200, 200}, {std::nan(""), 0}, {-INFINITY, 0}};
    for (const Case& c : cases) {
        show(velvane::make<WorkScene>());
        ud().buyRoomLastVerticalScrollPosition = c.stored;
        auto list = openApart()->floorDetailScene()->buyRoomScene();
        EXPECT_NEAR(list->scrollContainer()->verticalScrollPosition(), c.opened, 0.01) << c.stored;
    }
    // Stored when the list is left, and found again by the next building scene's list.
    show(velvane::make<WorkScene>());
    auto apart = openApart();
    auto detail = apart->floorDetailScene();
    detail->refreshView(ud().apartment->getFloor(1));
    director().pushScene(detail);
    advance(1);
    tapOn(*detail->btnBuyRoom());
    advance(1);
    detail->buyRoomScene()->scrollContainer()->setVerticalScrollPosition(420);
    headless->pressBack();
    advance(1);
    EXPECT_EQ(ud().buyRoomLastVerticalScrollPosition, 420);
    show(velvane::make<WorkScene>());
    EXPECT_EQ(openApart()->floorDetailScene()->buyRoomScene()->scrollContainer()->verticalScrollPosition(), 420);
}

// Leaving while the tower is being rebuilt: the rebuild does not come, and the scene that
// follows keeps its place as the living one.
TEST_F(ApartSceneTest, DisposalCancelsThePendingRebuildAndLeavesALaterSceneInPlace) {
    setFloors({{0, -1}, {0, -1}, {0, -1}});
    setGold(100);
    auto apart = openApart();
    tapOn(*apart->addFloorButton());
    advance(0.1);
    dialogs->dismiss("はい");
    advance(0.35);
    const auto building = apart->building();
    auto next = velvane::make<ApartScene>();
    EXPECT_EQ(ApartScene::instance, next.get());
    show(next);
    EXPECT_EQ(ApartScene::instance, next.get());
    advance(2);
    EXPECT_EQ(apart->building(), building);
    EXPECT_EQ(ApartScene::instance, next.get());
}

TEST_F(ApartSceneTest, TheShareTextTellsTheAgeAndTheRent) {
    setFloors({{1, 0}});
    ud().apartName = "ねこ荘";
    ud().startDate = velvane::DateSource::currentDate() - (49 * 3600000.0 + 30 * 60000.0);
    auto apart = openApart();
    const std::string text = apart->shareText();
    EXPECT_EQ(text.rfind("『ねこ荘』は築2日1時間、家賃収入は秒間", 0), 0u) << text;
    EXPECT_NE(text.find("G " + tovaro::PlatformWebUrl::STORE("PURRLOFT") + " #ロフトン"), std::string::npos) << text;
    // The camera button opens the screenshot window.
    tapOn(*apart->cameraButton());
    advance(1);
    EXPECT_TRUE(director().topContainer()->getChildByName(ScreenShotDialog::NAME));
}

}  // namespace
}  // namespace purrloft::test
