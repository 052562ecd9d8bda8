/*
 * Plays the part-time job screen: tapping the job button earns gold, and the level button buys a
 * higher salary. The fixture reaches the job's level through the capability service and finds
 * effects by searching the scene's children for their type. One test runs the payment through each
 * mix of game and fever, with the plain first-game salary as its measure. The other goes through
 * the purchase with too little gold, with exactly enough, and at the level where the first game
 * ends but the second continues.
 */
#include "purrloft/scenes/work/WorkScene.h"

#include <gtest/gtest.h>

#include "purrloft/scenes/BuildingScenesFixture.h"
#include "purrloft/scenes/work/WorkButton.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/ui/AddResidentEffect.h"
#include "purrloft/ui/FeverBackgroundEffect.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/LevelupText.h"
#include "purrloft/util/GoldUtil.h"
#include "tovaro/capability/CapabilityLevel.h"

namespace purrloft::test {
namespace {

class WorkSceneTest : public BuildingScenesFixture {
protected:
    tovaro::Capability& work() { return tovaro::CapabilityService::instance().getCapability("work"); }
    template <class T>
    std::shared_ptr<T> childOf(const rt::DisplayObjectContainer& container) {
        // Looks at direct children only and returns the first match, so an effect nested deeper
        // would not be found.
        for (int i = 0; i < container.numChildren(); ++i)
            if (auto found = std::dynamic_pointer_cast<T>(container.getChildAt(i))) return found;
        return nullptr;
    }
};

// A tap pays the salary, doubled in the second game, ten times that in a fever; the floating
// text starts where the button was and the button jumps inside its band.
TEST_F(WorkSceneTest, EachTapPaysTheSalaryByGameAndFever) {
    struct Case {
        bool second, fever;
        double factor;
    };
    // The order matters: the switch to the second game is not undone between cases, so the
    // first-game ones come first. Each fever is also run to its end inside its own case, which
    // lets the next one start without it.
    const Case cases[] = {{false, false, 1}, {false, true, 10}, {true, false, 2}, {true, true, 20}};
    double tableSalary = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        if (c.second) enterSecondGame();
        work().setLevelNum(5);
        if (c.fever) $g().startFever();
        setGold(0);
        auto scene = show(velvane::make<WorkScene>());
        EXPECT_EQ(scene->darkQuad() != nullptr, $g().isFever());
        EXPECT_EQ(childOf<FeverBackgroundEffect>(*scene) != nullptr, $g().isFever());
        // Taken while the first game is running and kept for the later cases, where
        // currentWorkSalary() already contains the doubling.
        if (!c.second) tableSalary = $g().currentWorkSalary();
        const double salary = tableSalary * (c.second ? 2 : 1);
        const double pay = tableSalary * c.factor;
        // The fever is not part of this figure. In the second game with a fever it is twice the
        // table salary, while a tap pays twenty times.
        EXPECT_EQ($g().currentWorkSalary(), salary);
        EXPECT_EQ(scene->button()->button()->text(), $g().currentWorkName() + "\nタップ給 " + GoldUtil::createGoldStr(salary) + "G");
        // Read before the tap, since the button has moved by the time the floating text is
        // checked.
        const double x0 = scene->button()->x(), y0 = scene->button()->y();
        tapOn(*scene->button());
        EXPECT_EQ(ud().level->gold(), pay);
        auto text = childOf<AddGoldText>(*scene);
        ASSERT_TRUE(text);
        EXPECT_LE(std::abs(text->x() - x0), 20);
        EXPECT_EQ(text->y(), y0 - 20);
        // These 15 rounds take 10.5 s, short enough for the fever to last through all of them, so
        // each push is paid at the same rate.
        for (int i = 0; i < 15; ++i) {
            advance(0.7);
            EXPECT_GE(scene->button()->x(), 90);
            EXPECT_LE(scene->button()->x(), 230);
            EXPECT_GE(scene->button()->y(), 97);
            EXPECT_LE(scene->button()->y(), 347);
            const auto& payButton = scene->button()->button();
            // Sends the push signal directly, so the count of payments does not depend on hitting
            // a button that keeps jumping.
            payButton->sigPush().dispatch(payButton);
        }
        // The first tap and the 15 pushes make 16 payments, for instance 16 * 20 = 320 table
        // salaries in the second game's fever.
        EXPECT_EQ(ud().level->gold(), 16 * pay);
        advance(0.3);
        EXPECT_TRUE(ud().flags[FlagId::DONE_FIRST_WORK]);
        if (c.fever) {
            // The fever's end takes the overlay and the stars away.
            advance(31);
            EXPECT_FALSE($g().isFever());
            EXPECT_FALSE(childOf<FeverBackgroundEffect>(*scene));
            EXPECT_FALSE(scene->darkQuad());
        }
    }
}

TEST_F(WorkSceneTest, TheJobIsLevelledUpWithGold) {
    work().setLevelNum(1);
    auto scene = show(velvane::make<WorkScene>());
    // Read while the level is still 1; after the purchase nextLevel() would speak of a different
    // step.
    const double price = work().nextLevel()->gold();
    // One gold short. The question is still asked, and the lack of gold is reported only once it
    // is answered with yes, leaving the level as it was.
    setGold(price - 1);
    tapOn(*scene->levelButton());
    advance(0.1);
    EXPECT_EQ(lastDialog().title, "バイトレベルアップ");
    EXPECT_EQ(lastDialog().message, GoldUtil::createGoldStr(price) + "Gでレベルアップしますか？\n給与が" +
                                        GoldUtil::createGoldStr($g().nextWorkSalary()) + "Gになります。");
    dialogs->dismiss("はい");
    advance(0.1);
    EXPECT_EQ(toast(), "所持金がたりません。");
    EXPECT_EQ(work().levelNum(), 1);

    // The price equal to the gold is enough.
    setGold(price);
    tapOn(*scene->levelButton());
    advance(0.1);
    dialogs->dismiss("はい");
    advance(0.05);
    EXPECT_EQ(work().levelNum(), 2);
    // The price is taken in full, so gold equal to it ends at 0.
    EXPECT_EQ(ud().level->gold(), 0);
    EXPECT_EQ(scene->tfWorkLevel()->text(), "バイトLV 2");
    EXPECT_EQ(scene->button()->button()->text(), WorkButton::labelText());
    auto levelup = childOf<LevelupText>(*scene);
    ASSERT_TRUE(levelup);
    EXPECT_EQ(levelup->x(), scene->button()->x() - 75);
    auto burst = childOf<AddResidentEffect>(*scene);
    ASSERT_TRUE(burst);

    // The first game stops at level 70, whose job shows as "神"; the second goes on.
    work().setLevelNum(70);
    // The level was set behind the screen's back, so a new scene is built to show the job that
    // belongs to it.
    scene = show(velvane::make<WorkScene>());
    // rfind() with position 0 can match only at the start, which makes this a test for the prefix
    // and leaves the salary line open.
    EXPECT_EQ(scene->button()->button()->text().rfind("神\n", 0), 0u);
    tapOn(*scene->levelButton());
    advance(0.1);
    EXPECT_EQ(lastDialog().title, "MAXレベル");
    EXPECT_EQ(lastDialog().message, "これ以上レベルは上げられません。");
    dialogs->dismiss("OK");
    enterSecondGame();
    scene = show(velvane::make<WorkScene>());
    EXPECT_EQ(scene->button()->button()->text().rfind("空き缶ひろいの神\n", 0), 0u);
    tapOn(*scene->levelButton());
    advance(0.1);
    EXPECT_EQ(lastDialog().title, "バイトレベルアップ");
}

}  // namespace
}  // namespace purrloft::test
