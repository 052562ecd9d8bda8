/*
 * Plays the money screen headless and checks how the rent in the box drives what is drawn: texts,
 * coin pile, falling coins, the collect button and the steps run on arrival. Most tests launch
 * onto the screen, change the rent model directly and read the scene at once, because the view
 * follows the model without waiting for a frame; time is advanced where an animation or a delay
 * matters. Switching to the shop and back builds a new scene, so a scene pointer taken earlier
 * must be fetched again. The pending fever request is a static flag of the scene class and
 * therefore outlives each visit.
 */
#include "purrloft/scenes/money/MoneyScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../MainScreenTestApp.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/scenes/money/CoinPile.h"
#include "purrloft/scenes/money/FallingCoin.h"
#include "purrloft/scenes/money/RentBox.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GetRentEffect.h"
#include "purrloft/ui/LevelupText.h"
#include "purrloft/util/GoldUtil.h"
#include "purrloft/util/NotificationsUtil.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/path/PlatformWebUrl.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft::test {
namespace {

// Shortcuts shared by the tests. They look things up on each call, so they follow a change of
// scene.
class MoneySceneTest : public MainScreenTestApp {
protected:
    std::shared_ptr<MoneyScene> money() { return std::dynamic_pointer_cast<MoneyScene>(director().runningScene()); }
    Rent& rent() { return *$g().rent; }
    template <class T>
    std::shared_ptr<T> childOf(rt::DisplayObjectContainer& parent) {
        // Searches from the top of the display list down, so the child added on top is found first
        // when several have the type. Direct children are examined, not deeper ones.
        for (int i = parent.numChildren() - 1; i >= 0; --i)
            if (auto c = std::dynamic_pointer_cast<T>(parent.getChildAt(i))) return c;
        return nullptr;
    }
    // Goes through a real tap at the button's centre in stage coordinates, so a disabled button
    // refuses it just as it would for a player.
    void collect() {
        const rt::Rectangle b = money()->receiveButton()->getBounds(nullptr);
        headless->tap(b.x + b.width / 2, b.y + b.height / 2);
    }
};

TEST_F(MoneySceneTest, TheScreenShowsTheBoxItsAmountLevelAndCapacity) {
    launchOnMoneyScreen();
    auto scene = money();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->tfSumRent()->text(), "0G");
    EXPECT_EQ(scene->tfBoxLevel()->text(), "箱LV 1");
    EXPECT_EQ(scene->tfMaxGold()->text(), GoldUtil::createGoldStr($g().rentLimit()) + "Gまで ためられます");
    // The capacity line and the full-box warning take turns: one is visible while the other is
    // hidden. The warning already has its text while hidden.
    EXPECT_TRUE(scene->tfMaxGold()->visible());
    EXPECT_FALSE(scene->tfAlertLimit()->visible());
    EXPECT_EQ(scene->tfAlertLimit()->text(), "これ以上、ためられないよ！");
    EXPECT_EQ(scene->rentBox()->boxWidth(), $g().boxWidth());
    EXPECT_EQ(scene->rentBox()->boxImage()->explicitWidth(), $g().boxWidth());
    EXPECT_EQ(scene->receiveButton()->text(), "家賃を受け取る");
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("money_scene"));

    // Leaving releases the atlas.
    switchTo("shop");
    EXPECT_FALSE(velvane::TextureManager::instance().isLoaded("money_scene"));
}

TEST_F(MoneySceneTest, CoinsFallByTheLogarithmOfTheRise) {
    struct Case {
        double d;
        int coins;
    };
    // The expected counts fit three times the natural logarithm, rounded, with at least one coin
    // for a positive rise: 3 * ln 5000 is about 25.55, so 26. A rise of 0.5 has a negative
    // logarithm and still drops one coin; zero or a fall drops none.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{10, 7}, Case{100, 14}, Case{5000, 26}, Case{1e24, 166},
                          Case{0.5, 1}, Case{0, 0}, Case{-10, 0}}) {
        EXPECT_EQ(MoneyScene::fallCoins(c.d), c.coins) << c.d;
    }
    launchOnMoneyScreen();
    auto scene = money();
    const auto& layer = scene->rentBox()->coinLayer();
    // The box starts empty, so the rise is 10 and the table above gives 7 coins. They are added
    // within the call, before any frame has run.
    rent().setCurrentGold(10);
    EXPECT_EQ(layer->numChildren(), 7);
    EXPECT_EQ(scene->tfSumRent()->text(), "10G");
    for (int i = 0; i < layer->numChildren(); ++i) {
        const auto& coin = layer->getChildAt(i);
        EXPECT_GE(coin->x(), 4);
        // The coin's x is its left edge, so its width and the 4 point margin are both taken off
        // the right-hand side.
        EXPECT_LE(coin->x(), scene->rentBox()->boxWidth() - FallingCoin::coinWidth() - 4);
        // Coins start at scattered heights above the box, which keeps them from landing as one
        // row.
        EXPECT_LE(coin->y(), -80);
        EXPECT_GE(coin->y(), -170);
    }
    // Emptying the box drops none; every coin has gone once it has faded.
    rent().setCurrentGold(0);
    EXPECT_EQ(layer->numChildren(), 7);
    advance(3);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(MoneySceneTest, ThePileIsFullHeightForAFullBoxAtEveryBoxLevel) {
    launchOnMoneyScreen();
    for (int level = 1; level <= 10; ++level) {
        const double limit = $g().rentLimit();
        EXPECT_EQ(CoinPile::heightFor(limit, limit), 105) << "level " << level;
        const double half = std::floor(limit / 2);
        EXPECT_EQ(CoinPile::heightFor(half, limit), static_cast<int>(std::floor(half * 105 / limit)))
            << "level " << level;
        // Half of 105 is 52.5, floored to 52. Rounding the amount down first must not cost another
        // point.
        EXPECT_GE(CoinPile::heightFor(half, limit), 52);
        // Collecting a full box is what raises the level. The assertion matters to the loop:
        // without the rise the next pass would measure the same capacity again.
        rent().setCurrentGold(limit);
        ASSERT_TRUE($g().receiveRent().isLevelup);
    }
    struct Case {
        double amount, limit;
        int height;
    };
    // Heights are held between 0 and 105 whatever comes in: 1e30 in a box of 5000 stays at 105. A
    // capacity that is zero, negative, infinite or NaN gives 0, as does a NaN amount; converting
    // such a result straight to int would be undefined in C++.
    for (const Case& c : {Case{0, 5000, 0}, Case{1e30, 5000, 105}, Case{-5, 5000, 0}, Case{10, 0, 0},
                          Case{10, -1, 0}, Case{10, INFINITY, 0}, Case{10, NAN, 0}, Case{NAN, 5000, 0}}) {
        EXPECT_EQ(CoinPile::heightFor(c.amount, c.limit), c.height) << c.amount << " / " << c.limit;
    }
}

TEST_F(MoneySceneTest, ThePileGrowsAsTwoTiledImages) {
    launchOnMoneyScreen();
    const auto& pile = money()->rentBox()->pile();
    EXPECT_EQ(pile->x(), 4);
    EXPECT_EQ(pile->y(), -5);
    const double limit = $g().rentLimit();
    struct Case {
        double share;
        double top, fill;
    };
    // The top image takes up to 34 points of the height and the fill image the rest. Half a box is
    // 52 high, so 34 + 18; a full one is 34 + 71 = 105. A fill of -1 stands for no fill image at
    // all, as with 21 points, which fit in the top image.
    for (const Case& c : {Case{0, 0, -1}, Case{0.2, 21, -1}, Case{0.5, 34, 18}, Case{1, 34, 71}}) {
        rent().setCurrentGold(std::floor(limit * c.share));
        const int h = CoinPile::heightFor(rent().currentGold(), limit);
        EXPECT_EQ(pile->topImage()->explicitHeight(), c.top) << c.share;
        // The pile stands on a fixed base: at half height the top image starts at 105 - 52 = 53,
        // and the fill at 53 + 34 = 87 runs 18 further to 105.
        EXPECT_EQ(pile->topImage()->y(), 105 - h);
        // 4 points are left free on each side, which matches the pile's x of 4.
        EXPECT_EQ(pile->topImage()->explicitWidth(), $g().boxWidth() - 8);
        if (c.fill < 0) {
            EXPECT_EQ(pile->fillImage(), nullptr) << c.share;
        } else {
            ASSERT_NE(pile->fillImage(), nullptr) << c.share;
            EXPECT_EQ(pile->fillImage()->explicitHeight(), c.fill);
            EXPECT_EQ(pile->fillImage()->y(), 105 - h + 34);
        }
    }
}

TEST_F(MoneySceneTest, ACoinFadesWhenItsBottomReachesThePile) {
    launchOnMoneyScreen();
    auto scene = money();
    const auto& box = scene->rentBox();
    const double boxTop = box->localToGlobal({0, 0}).y;
    struct Case {
        double amount;
        double fadeAt;  // the stage y of the coin's bottom edge when it starts to fade
    };
    // The pile sits at y -5 and its base is 105 below that, so an empty pile has its top at 100
    // under the box's top edge and a full one at 5 above it.
    for (const Case& c : {Case{0, boxTop + 100}, Case{$g().rentLimit(), boxTop - 5}}) {
        rent().simpleSetCurrentGold(c.amount);
        box->refreshView(c.amount);
        EXPECT_DOUBLE_EQ(box->pile()->globalTopY(), c.fadeAt);
        // Clears whatever coins the layer holds, so that child 0 is the one added next.
        box->coinLayer()->removeChildren();
        box->addFallCoin();
        auto coin = std::dynamic_pointer_cast<FallingCoin>(box->coinLayer()->getChildAt(0));
        double bottom = 0;
        for (int frame = 0; frame < 200 && !coin->isFading(); ++frame) {
            // Measured before the step, so when the loop ends this is the position on the last
            // frame before the fade. The limit of 200 frames stops the loop if the coin never
            // fades.
            bottom = coin->localToGlobal({0, 0}).y + FallingCoin::coinHeight();
            step();
        }
        ASSERT_TRUE(coin->isFading());
        // It was above the line on the frame before and crossed it on this one (one frame's fall).
        EXPECT_LT(bottom, c.fadeAt);
        // The tiny addition absorbs floating-point rounding when the coin lands exactly on the
        // line.
        EXPECT_GE(bottom + FallingCoin::SPEED * FRAME_MS / 1000 + 1e-9, c.fadeAt);
        // The frame that starts the fade leaves the coin opaque; the next one is the first to
        // lower its alpha.
        EXPECT_DOUBLE_EQ(coin->alpha(), 1);
        step();
        EXPECT_LT(coin->alpha(), 1);
    }
}

TEST_F(MoneySceneTest, CollectingAFullBoxGrowsItAndOneBelowDoesNot) {
    launchOnMoneyScreen();
    auto scene = money();
    const double limit = $g().rentLimit();
    rent().setCurrentGold(limit);
    EXPECT_TRUE(scene->tfAlertLimit()->visible());
    EXPECT_FALSE(scene->tfMaxGold()->visible());
    collect();
    // The player starts without gold, so the balance equals exactly what the box held.
    EXPECT_EQ(ud().level->gold(), limit);
    EXPECT_EQ(rent().currentGold(), 0);
    EXPECT_EQ(scene->tfSumRent()->text(), "0G");
    EXPECT_FALSE(scene->tfAlertLimit()->visible());
    EXPECT_TRUE(scene->tfMaxGold()->visible());
    EXPECT_EQ(scene->tfBoxLevel()->text(), "箱LV 2");
    EXPECT_EQ(scene->tfMaxGold()->text(), GoldUtil::createGoldStr($g().rentLimit()) + "Gまで ためられます");
    auto levelup = childOf<LevelupText>(*scene);
    ASSERT_NE(levelup, nullptr);
    EXPECT_EQ(levelup->x(), 90);
    auto gain = childOf<AddGoldText>(*scene);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->x(), 160);
    EXPECT_EQ(gain->y(), 213);
    auto effect = childOf<GetRentEffect>(*scene);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->emitterX(), 160);
    EXPECT_EQ(effect->emitterY(), 142);
    EXPECT_EQ(countPlayed("se_kiran"), 1u);
    // One collection uses up the button for this visit, even though the box can fill again.
    EXPECT_FALSE(scene->receiveButton()->isEnable());
    // The capacity line pulses about its centre.
    advance(0.24);
    EXPECT_GT(scene->tfMaxGold()->scaleX(), 1.8);
    advance(0.3);
    EXPECT_DOUBLE_EQ(scene->tfMaxGold()->scaleX(), 1);
    // The button stays dimmed while the box fills again; the width drawn stays this visit's.
    rent().setCurrentGold(100);
    headless->tap(160, 245);
    EXPECT_EQ(rent().currentGold(), 100);
    // The level gained made the box 2 points wider in the model, while the scene keeps the width
    // it was built with.
    EXPECT_EQ(scene->rentBox()->boxWidth(), $g().boxWidth() - 2);

    // A new visit: an enabled button, the wider box; one below capacity does not grow it.
    switchTo("shop");
    switchTo("money");
    // The old pointer would still be valid but would show the scene that was left, with its
    // disabled button and narrower box.
    scene = money();
    EXPECT_TRUE(scene->receiveButton()->isEnable());
    EXPECT_EQ(scene->rentBox()->boxWidth(), $g().boxWidth());
    // One gold short of capacity is the nearest case that must not raise the level.
    rent().setCurrentGold($g().rentLimit() - 1);
    collect();
    EXPECT_EQ(scene->tfBoxLevel()->text(), "箱LV 2");
    EXPECT_EQ(childOf<LevelupText>(*scene), nullptr);
    ASSERT_NE(childOf<AddGoldText>(*scene), nullptr);
}

TEST_F(MoneySceneTest, AnEmptyBoxIsNotCollectedAndACollectionReschedulesTheNotificationASecondLater) {
    launchOnMoneyScreen();
    auto scene = money();
    // With 0 gold the tap is accepted but nothing is collected: no gain text, no sound, and the
    // button is not used up.
    collect();
    EXPECT_TRUE(scene->receiveButton()->isEnable());
    EXPECT_EQ(childOf<AddGoldText>(*scene), nullptr);
    EXPECT_EQ(countPlayed("se_kiran"), 0u);

    // A rent per second, so that a full-box moment exists.
    $g().addGold(1e9);
    $g().buyRoom(RoomInfoHolder::getData(1), 1);
    $g().startStay(1, ResidentInfoHolder::MOKOPI);
    // Drops anything scheduled by the steps above, so that a pending date found later comes from
    // the collection.
    NotificationsUtil::resetForTest();
    rent().setCurrentGold(10);
    collect();
    advance(0.9);
    EXPECT_FALSE(NotificationsUtil::pendingMaxRentDate());
    // 0.9 + 0.2 = 1.1 seconds, just past the one-second delay.
    advance(0.2);
    EXPECT_TRUE(NotificationsUtil::pendingMaxRentDate());
}

TEST_F(MoneySceneTest, TheShareSentenceNamesTheBoxLevelAndTheGoldInTheBox) {
    launchOnMoneyScreen();
    rent().setCurrentGold(4321);
    EXPECT_EQ(money()->createShareMessage(),
              "ただいまの箱レベルは1。家賃は4321Gたまってるよ！ " +
                  tovaro::PlatformWebUrl::STORE("PURRLOFT") + " #ロフトン");
}

TEST_F(MoneySceneTest, AfterTheEndingTheFirstArrivalOnlyTellsOfTheSecondGame) {
    launchOnMoneyScreen({FlagId::COMPLETE_ENDING, FlagId::COMPLETE_FIRST_TUTORIAL});
    ASSERT_EQ(dialogs->numOpen(), 1);
    EXPECT_EQ(dialogs->shown().back().title, "裏モード");
    EXPECT_EQ(dialogs->shown().back().message, MoneyScene::URA_MODE_MESSAGE);
    EXPECT_EQ(dialogs->shown().back().labels, std::vector<std::string>{"OK"});
    // Until it has been dismissed, every arrival shows it again and nothing else.
    MoneyScene::occurWorkFever = true;
    switchTo("shop");
    switchTo("money");
    EXPECT_EQ(dialogs->numOpen(), 2);
    EXPECT_EQ(money()->feverOverlay(), nullptr);
    // The request is not consumed by an arrival that shows the message, so the fever waits for a
    // later visit.
    EXPECT_TRUE(MoneyScene::occurWorkFever);
    dialogs->dismiss("OK");
    EXPECT_TRUE(ud().flags[FlagId::COMPLETE_INFO_URA_MODE]);
    dialogs->dismiss("OK");
    switchTo("shop");
    switchTo("money");
    EXPECT_NE(money()->feverOverlay(), nullptr);
    EXPECT_FALSE(MoneyScene::occurWorkFever);
}

TEST_F(MoneySceneTest, TheInterstitialWaitsForAPreviousSceneARoomyBoxAndTheFirstFullCollection) {
    // Counts over the whole test, so the final 1 also proves that no earlier arrival showed an
    // advert.
    const auto adverts = [this] {
        int n = 0;
        for (const auto& d : dialogs->shown()) n += d.title == "ad";
        return n;
    };
    launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL});
    advance(0.5);
    EXPECT_EQ(adverts(), 0);  // the first scene of a launch
    switchTo("shop");
    switchTo("money");
    EXPECT_EQ(adverts(), 0);  // no full box collected yet
    // Set directly in place of a full collection. From here each arrival changes one condition, so
    // a failure points to the condition behind it.
    ud().flags[FlagId::DONE_FIRST_RECEIVE_FULL_RENT] = true;
    rent().setCurrentGold($g().rentLimit());
    switchTo("shop");
    switchTo("money");
    EXPECT_EQ(adverts(), 0);  // the box is full
    rent().setCurrentGold(0);
    switchTo("shop");
    switchTo("money");
    EXPECT_EQ(adverts(), 1);
}

TEST_F(MoneySceneTest, AnOpenScreenshotWindowSkipsTheArrivalSteps) {
    launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL});
    // A bare sprite is enough, because the scene recognises the open window by the child's name in
    // the top container and not by its type.
    auto window = std::make_shared<rt::Sprite>();
    window->setName("share_win");
    director().topContainer()->addChild(window);
    MoneyScene::occurWorkFever = true;
    switchTo("shop");
    switchTo("money");
    EXPECT_EQ(money()->feverOverlay(), nullptr);
    EXPECT_TRUE(MoneyScene::occurWorkFever);
}

}  // namespace
}  // namespace purrloft::test
