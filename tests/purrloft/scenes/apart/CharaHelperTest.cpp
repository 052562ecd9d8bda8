/*
 * Drives CharaHelper, which keeps one resident actor per floor index, puts its figure into a
 * shared layer and adds it to or takes it off the Director's frame loop. The tests run the loop
 * for a chosen time and then read the layer's clips, the balloon and the loop membership. They
 * follow a resident from moving in through talking to its ordinary clip, walkers between their
 * walls, and actors that are hidden, removed, failed or never made. Player and character bundle
 * have to be set up before a helper is given a floor.
 */
#include "purrloft/scenes/apart/CharaHelper.h"

#include <gtest/gtest.h>

#include "purrloft/model/gamedata/SerifuHolder.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/apart/ResidentActorFixture.h"
#include "purrloft/scenes/apart/WalkActionActor.h"
#include "purrloft/ui/AnimationClipUtil.h"
#include "runtime/display/Quad.h"
#include "tovaro/display/fukidashi/StandardTextFukidashi.h"
#include "velvane/Director.h"

namespace purrloft::test {
namespace {

// The layer is shared by the helper and the checks, so what a test finds in it is just what the
// helper put there. floor() reads the current player each time, so it must be called again after a
// new player is installed.
class CharaHelperTest : public ResidentActorFixture {
protected:
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    velvane::Director& d() { return velvane::Director::instance(); }
    const Floor& floor(int n) { return *$ud().apartment->getFloor(n); }
};

// What a newly housed resident shows, by the clips its kind has.
TEST_F(CharaHelperTest, MoveInSequenceByTheKindsClips) {
    struct Case {
        int resident;
        std::string first, talking, after;
    };
    // Each row gives the clip right after moving in, during the talk phase and afterwards. A kind
    // without a clip for a phase falls back to its stop clip, except that a talk-only kind shows
    // its talk clip from the start.
    const Case cases[] = {
        {1, "appear_hige", "talk_hige", "stop_hige"},          // appear and talk
        {18, "appear_aloha", "stop_aloha", "stop_aloha"},      // appear only
        {17, "talk_kurage", "talk_kurage", "stop_kurage"},     // talk only
        {2, "stop_daruma", "stop_daruma", "stop_daruma"},      // neither
        {8, "appear_mohikan", "talk_mohikan", "walk_mohikan"}, // the walker's clips under its action name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        loadBundle({{1, c.resident}}, true);
        layer->removeChildren();
        CharaHelper helper(layer, 1);
        // The fifth argument asks for the move-in sequence; the tests that pass false get the
        // ordinary clip at once. The last one is a centre for the figure, with -1 when none is
        // given.
        helper.add(0, floor(1), 0, true, true, -1);
        auto actor = helper.actorAt(0);
        ASSERT_TRUE(actor);
        EXPECT_TRUE(d().hasActor(actor.get()));
        EXPECT_EQ(clipIds(*layer), std::vector<std::string>{c.first});
        EXPECT_FALSE(actor->fukidashi);

        advance(1.76);
        ASSERT_EQ(clipIds(*layer).size(), 1u);
        // rfind from position 0 matches only at the very start, so this is a prefix test. It is
        // needed because walking clips end in their side, as in walk_mokopi_right.
        EXPECT_EQ(clipIds(*layer)[0].rfind(c.talking, 0), 0u) << clipIds(*layer)[0];
        ASSERT_TRUE(actor->fukidashi);
        EXPECT_EQ(actor->fukidashi->parent(), layer.get());
        // The random source is not fixed here, so the balloon may hold any of the resident's
        // lines.
        const auto& lines = SerifuHolder::data().at(actor->charaName);
        EXPECT_NE(std::find(lines.begin(), lines.end(), actor->fukidashi->textField()->text()), lines.end());
        // The balloon stands over the resident, its tail 15 points left of the clip's centre.
        auto clip = actor->currentAnimationClip();
        EXPECT_EQ(actor->fukidashi->x(), 20);
        EXPECT_EQ(actor->fukidashi->y(), clip->y() + clip->height() - 116);

        advance(3.76);
        ASSERT_EQ(clipIds(*layer).size(), 1u);
        EXPECT_EQ(clipIds(*layer)[0].rfind(c.after, 0), 0u) << clipIds(*layer)[0];
        EXPECT_FALSE(actor->fukidashi);
        // clipIds skips children that are not animation clips, so the plain count is what shows
        // that the balloon has left the layer too.
        EXPECT_EQ(layer->numChildren(), 1);
        EXPECT_FALSE(actor->appearClip());
        EXPECT_FALSE(actor->talkClip());
        helper.remove(0);
    }
}

TEST_F(CharaHelperTest, WalkersTurnAtTheWallsWithTheOtherClip) {
    loadBundle({{1, 0}});
    // Walks right from the start of the range.
    drawNext({0.9, 0.0});
    CharaHelper helper(layer, 1);
    helper.add(0, floor(1), 0, true, false, -1);
    auto walker = std::dynamic_pointer_cast<WalkActionActor>(helper.actorAt(0));
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->target()->x(), 12);
    EXPECT_EQ(clipIds(*layer), std::vector<std::string>{"walk_mokopi_right"});
    // 258 points at 40 a second: about 6.5 s to the far wall.
    advance(6.4);
    EXPECT_TRUE(walker->isRight());
    advance(0.16);
    EXPECT_FALSE(walker->isRight());
    EXPECT_EQ(clipIds(*layer), std::vector<std::string>{"walk_mokopi_left"});
    EXPECT_LT(walker->target()->x(), 270);
    EXPECT_GT(walker->target()->x(), 266);
    // The way back to 12 is again under 258 points, so 6.5 s are enough to reach the left wall and
    // turn once more.
    advance(6.5);
    EXPECT_TRUE(walker->isRight());
    EXPECT_EQ(clipIds(*layer), std::vector<std::string>{"walk_mokopi_right"});
}

// A walker placed outside its range comes back into it.
TEST_F(CharaHelperTest, WalkersOutsideTheirRangeComeBack) {
    struct Case {
        double randomDirection;
        int32_t left;
        bool rightAfter;
        double xAfterOneFrame;
    };
    // One frame of 40 ms at 40 points a second is 1.6 points. A walker heading further out is set
    // on the nearer wall, 270 or 12, and turned; one heading inward keeps its place and simply
    // walks, so 300 becomes 298.4 and 0 becomes 1.6.
    const Case cases[] = {
        {0.9, 300, false, 270},       // beyond the end walking right: turns at once
        {0.1, 300, false, 300 - 1.6},  // beyond the end walking left: walks in
        {0.1, 0, true, 12},           // before the start walking left: turns at once
        {0.9, 0, true, 1.6},          // before the start walking right: walks in
    };
    loadBundle({{1, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        drawNext({c.randomDirection});
        layer->removeChildren();
        CharaHelper helper(layer, 1);
        auto probe = AnimationClipUtil::createAnimationClip(CharaAnimBundleHolder::charaBundle(), "walk_mokopi_right");
        // add() takes the centre, so half the clip's width is added to the wanted left edge. The
        // half is cut to a whole number; the expected x holds only if the helper takes off the
        // same amount.
        const int32_t centre = c.left + static_cast<int32_t>(probe->width() / 2);
        helper.add(0, floor(1), 0, true, false, centre);
        auto walker = std::dynamic_pointer_cast<WalkActionActor>(helper.actorAt(0));
        ASSERT_TRUE(walker);
        headless->stepFrame(40);
        EXPECT_EQ(walker->isRight(), c.rightAfter);
        EXPECT_NEAR(walker->target()->x(), c.xAfterOneFrame, 0.01);
        helper.remove(0);
    }
}

TEST_F(CharaHelperTest, OutOfViewActorsLeaveTheLoopAndPickUpWhereTheyStopped) {
    loadBundle({{1, 1}});
    CharaHelper helper(layer, 1);
    helper.add(0, floor(1), 0, true, true, -1);
    auto actor = helper.actorAt(0);
    advance(2);
    ASSERT_TRUE(actor->fukidashi);
    helper.setVisible(0, false);
    EXPECT_FALSE(d().hasActor(actor.get()));
    EXPECT_FALSE(actor->currentAnimationClip()->visible());
    // Longer than the whole talk phase, so the talk clip can still be there afterwards only if
    // hidden time does not count.
    advance(10);
    helper.setVisible(0, true);
    EXPECT_TRUE(d().hasActor(actor.get()));
    // The rest of the talk phase, not the ordinary clip.
    EXPECT_EQ(clipIds(*layer), std::vector<std::string>{"talk_hige"});
    advance(3.5);
    EXPECT_EQ(clipIds(*layer), std::vector<std::string>{"stop_hige"});

    helper.sleepAllActor();
    EXPECT_GT(actor->sleepTime(), 1e9);
    helper.wakeupAllActor();
    EXPECT_EQ(actor->sleepTime(), 0);
    helper.removeAllActor();
    EXPECT_FALSE(d().hasActor(actor.get()));
}

TEST_F(CharaHelperTest, RemovingATalkingResidentTakesFigureAndBalloonAtOnce) {
    loadBundle({{1, 1}});
    CharaHelper helper(layer, 1);
    helper.add(0, floor(1), 0, true, true, -1);
    // The test's own pointer keeps the actor alive after the helper drops it, so the loop can
    // still be asked about it.
    auto actor = helper.actorAt(0);
    advance(2);
    ASSERT_TRUE(actor->fukidashi);
    $g().destroyRoom(1);
    helper.refresh(0, floor(1), 0, true, false, -1);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(helper.actorAt(0));
    EXPECT_FALSE(d().hasActor(actor.get()));
    // Nothing brings it back.
    helper.setVisible(0, false);
    helper.setVisible(0, true);
    helper.wakeupAllActor();
    // Six seconds outlast the appear and talk phases, so a phase change still pending would have
    // put a clip back by now.
    advance(6);
    EXPECT_EQ(layer->numChildren(), 0);
}

// A step that fails takes the actor off the loop, and coming into view again does not bring
// it back.
TEST_F(CharaHelperTest, AnActorWhoseStepFailedStaysOffTheLoop) {
    // Throws in its first step. Its figure is a plain quad, so the test needs no clip from the
    // bundle for it.
    class Failing : public CharaActionActor {
    public:
        Failing() : CharaActionActor("hige", false, false, false) {}
        ClipPtr currentAnimationClip() const override { return clip; }
        std::vector<ClipPtr> allAnimationClip() const override { return {clip}; }
        ClipPtr clip = std::make_shared<rt::Quad>(10, 10);

    protected:
        void defaultUpdate(double) override { throw std::runtime_error("step failed"); }
    };
    loadBundle({{1, 1}});
    CharaHelper helper(layer, 1);
    auto actor = std::make_shared<Failing>();
    helper.put(0, actor, true);
    EXPECT_TRUE(d().hasActor(actor.get()));
    // The exception must not get out of the frame: the step returns normally and the failure shows
    // only in isFailed() and the missing loop entry.
    headless->stepFrame(40);
    EXPECT_TRUE(actor->isFailed());
    EXPECT_FALSE(d().hasActor(actor.get()));
    helper.setVisible(0, false);
    helper.setVisible(0, true);
    EXPECT_FALSE(d().hasActor(actor.get()));
    // The figure stays where it was.
    EXPECT_EQ(actor->clip->parent(), layer.get());
}

TEST_F(CharaHelperTest, WithoutTheCharacterBundleResidentsAreNotDrawn) {
    // Installs the player without loadBundle, which would also start loading the bundle. The check
    // after it makes sure that no bundle is left from elsewhere, as otherwise the residents would
    // be drawn.
    testdata::installPlayer({{1, 1}, {1, 0}});
    ASSERT_FALSE(CharaAnimBundleHolder::charaBundle());
    CharaHelper helper(layer, 2);
    EXPECT_NO_THROW(helper.add(0, floor(1), 0, true, true, -1));
    // Index 1 was never filled, so refresh has to cope with an empty place as well as with the
    // missing bundle.
    EXPECT_NO_THROW(helper.refresh(1, floor(2), 130, true, false, -1));
    EXPECT_FALSE(helper.actorAt(0));
    EXPECT_FALSE(helper.actorAt(1));
    EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
}  // namespace purrloft::test
