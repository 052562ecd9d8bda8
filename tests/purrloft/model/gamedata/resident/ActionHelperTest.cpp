/*
 * Checks where a resident's clips are placed in a room and which actors the actions create.
 * Placement uses the room's position, the room's y and an optional centre x, where -1 means none
 * was given. The fixture tests use plain rectangles of known size, so the expected coordinates can
 * be worked out by hand. The last test loads the real character bundle and creates actors through
 * the resident table. Random draws are replaced by fixed queues, so their number and order matter.
 */
#include "purrloft/model/gamedata/resident/ActionHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

#include "purrloft/model/ModelTestData.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/resident/FixedPosition.h"
#include "purrloft/scenes/apart/CharaActionActor.h"
#include "purrloft/scenes/apart/NoMoveActor.h"
#include "purrloft/scenes/apart/WalkActionActor.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"
#include "velvane/Velvane.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {
namespace {

// An actor whose clips have known sizes.
class SizedActor : public CharaActionActor {
public:
    SizedActor(std::string name, std::vector<ClipPtr> clips)
        : CharaActionActor(std::move(name), false, false, false), clips_(std::move(clips)) {}
    // The vector is a copy but its pointers are shared, so a test sees the positions that
    // ajudstPos has set on the clips.
    std::vector<ClipPtr> allAnimationClip() const override { return clips_; }

private:
    std::vector<ClipPtr> clips_;
};

class ActionHelperTest : public ::testing::Test {
protected:
    // Placement can depend on which game is being played, as the daruma test shows, so a player is
    // installed before any actor is placed.
    void SetUp() override { testdata::installPlayer({{1, 0}}); }
    void TearDown() override {
        // A test's random source refers to a queue local to that test, so it must be replaced
        // before anything else draws.
        velvane::RandomUtil::resetRandomSource();
        GameService::resetForTest();
    }
    static CharaActionActor::ClipPtr quad(double w, double h) { return std::make_shared<rt::Quad>(w, h); }
};

TEST_F(ActionHelperTest, CentredOnTheTapByTheFirstClip) {
    SizedActor actor("mokopi", {quad(80, 100), quad(60, 120), quad(50, 90)});
    ActionHelper::ajudstPos(actor, *RoomInfo::DRP(), 500, 200);
    // The first clip is 80 wide, so x is 200 - 80 / 2 = 160. The narrower clips take the same x
    // instead of being centred on their own.
    for (auto& clip : actor.allAnimationClip()) EXPECT_EQ(clip->x(), 160);
    // Every clip stands on the same bottom line.
    EXPECT_EQ(actor.allAnimationClip()[0]->y(), 518);
    EXPECT_EQ(actor.allAnimationClip()[1]->y(), 498);
    EXPECT_EQ(actor.allAnimationClip()[2]->y(), 528);
    // Half a point is cut toward zero.
    SizedActor odd("mokopi", {quad(81, 10)});
    ActionHelper::ajudstPos(odd, *RoomInfo::DRP(), 0, 200);
    // The exact value is 200 - 40.5 = 159.5.
    EXPECT_EQ(odd.allAnimationClip()[0]->x(), 159);
}

TEST_F(ActionHelperTest, OneRandomXForAllClips) {
    // One draw for each placed actor, not for each clip. The two values sit at the ends of the
    // random range and give its smallest and largest x, 12 and 270.
    std::deque<double> draws = {0.0, 0.999999};
    velvane::RandomUtil::setRandomSource([&draws] {
        const double r = draws.front();
        draws.pop_front();
        return r;
    });
    SizedActor first("mokopi", {quad(10, 10), quad(20, 20)});
    ActionHelper::ajudstPos(first, *RoomInfo::DRP(), 0, -1);
    EXPECT_EQ(first.allAnimationClip()[0]->x(), 12);
    EXPECT_EQ(first.allAnimationClip()[1]->x(), 12);
    SizedActor last("mokopi", {quad(10, 10)});
    ActionHelper::ajudstPos(last, *RoomInfo::DRP(), 0, -1);
    EXPECT_EQ(last.allAnimationClip()[0]->x(), 270);
}

TEST_F(ActionHelperTest, DarumaStandsLowerInTheSecondGameOnly) {
    const FixedPosition at(30, 118);
    for (bool second : {false, true}) {
        testdata::installPlayer({{1, 0}}, second);
        SizedActor daruma("daruma", {quad(40, 100)});
        SizedActor other("tono", {quad(40, 100)});
        ActionHelper::ajudstPos(daruma, at, 500, -1);
        ActionHelper::ajudstPos(other, at, 500, -1);
        // The usual y is 500 + 118 - 100 = 518. Daruma stands 29 further down in the second game,
        // and the other character shows that the shift is tied to the name.
        EXPECT_EQ(daruma.allAnimationClip()[0]->y(), second ? 547 : 518);
        EXPECT_EQ(other.allAnimationClip()[0]->y(), 518);
    }
}

// Actors take their clips from the loaded character bundle.
TEST(ActionTest, ActionsCreateTheirActorKindsWithPlacedClips) {
    rt::test::HeadlessApp headless;
    // The stage must be set up before the bundle load starts, and the load then needs time to pass
    // on the headless app. The assert below stops the test if the bundle is still not there.
    velvane::Velvane::init(headless.stage(), 320, 480, [] {});
    testdata::installPlayer({{1, 0}});
    CharaAnimBundleHolder::startLoad();
    headless.advanceSeconds(1, 40);
    ASSERT_TRUE(CharaAnimBundleHolder::charaBundle());

    Floor floor(1, 1, 0);
    const RoomInfo& room = floor.roomInfo();
    // The walking direction is drawn afresh for each actor, then the position's x (also when a
    // centre x replaces it).
    std::deque<double> draws = {0.9, 0.5, 0.1, 0.5, 0.5};
    velvane::RandomUtil::setRandomSource([&draws] {
        const double r = draws.front();
        draws.pop_front();
        return r;
    });
    auto right = ResidentInfoHolder::MOKOPI.action->createActor(floor, 300, room, true, -1);
    // Passing false leaves out the appear and talk clips, so this walker has two clips where the
    // first has four.
    auto left = ResidentInfoHolder::MOKOPI.action->createActor(floor, 300, room, false, -1);
    auto walker = std::dynamic_pointer_cast<WalkActionActor>(right);
    ASSERT_TRUE(walker);
    EXPECT_TRUE(walker->isRight());
    EXPECT_EQ(walker->dx(), 40);
    EXPECT_EQ(walker->range().start(), 12);
    EXPECT_EQ(walker->range().end(), 270);
    const auto clips = walker->allAnimationClip();
    // Appear and talk are present because this kind has both and the actor was created with true.
    ASSERT_EQ(clips.size(), 4u);  // appear, talk, left, right
    for (const auto& clip : clips) {
        EXPECT_EQ(clip->x(), clips[0]->x());
        EXPECT_DOUBLE_EQ(clip->y() + clip->height(), 300 + RoomInfo::DEFAULT_Y);
        EXPECT_EQ(clip->scaleX(), 0.5);
        EXPECT_FALSE(clip->touchable());
    }
    auto leftWalker = std::dynamic_pointer_cast<WalkActionActor>(left);
    ASSERT_TRUE(leftWalker);
    EXPECT_FALSE(leftWalker->isRight());
    // The speed is 40 for both walkers; the sign of dx carries the direction.
    EXPECT_EQ(leftWalker->dx(), -40);
    EXPECT_EQ(leftWalker->allAnimationClip().size(), 2u);

    // A standing kind without appear and talk animations has only its standing clip, centred.
    auto stander = ResidentInfoHolder::DARUMA.action->createActor(floor, 0, room, true, 100);
    ASSERT_TRUE(std::dynamic_pointer_cast<NoMoveActor>(stander));
    const auto only = stander->allAnimationClip();
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0]->x(), std::trunc(100 - only[0]->width() / 2));
    EXPECT_EQ(stander->charaName, "daruma");

    // This test has no fixture, so it undoes its own global state. The random source goes first
    // because it refers to the local queue.
    velvane::RandomUtil::resetRandomSource();
    CharaAnimBundleHolder::resetForTest();
    GameService::resetForTest();
    velvane::Velvane::resetForTest();
}

}  // namespace
}  // namespace purrloft
