/*
 * Checks the slot reel in two parts: how weighted candidates become a sequence of ids, and how the
 * reel moves three pictures, spaced 180 points apart, through that sequence until it is stopped.
 * stopSlot() gives the result at once, while the picture concerned still has to travel to 0, so
 * the tests remember the picture entering from above before they stop the reel and look at it
 * again afterwards. Time advances by hand, which makes positions predictable from the speed.
 */
#include "purrloft/scenes/slot/ResidentSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "purrloft/scenes/apart/ResidentActorFixture.h"
#include "purrloft/scenes/slot/SlotHelper.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "velvane/Director.h"

namespace purrloft::test {
namespace {

std::vector<ResidentCandidate> candidates(std::vector<std::pair<int32_t, int32_t>> idAndWeight) {
    std::vector<ResidentCandidate> list;
    for (auto [id, weight] : idAndWeight) list.emplace_back(id, weight, nullptr);
    return list;
}

TEST(SlotHelperTest, EachCandidateAsOftenAsItsWeight) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> weights;
        // A multiset compares how often each id occurs and leaves its place in the sequence open.
        std::multiset<int32_t> ids;
    };
    const Case cases[] = {
        {{{1, 3}, {5, 0}, {2, 2}}, {1, 1, 1, 2, 2}},
        {{{4, 1}}, {4}},
        {{{4, 0}, {6, 0}}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        auto list = candidates(c.weights);
        auto sequence = SlotHelper::createSlotIds(list);
        EXPECT_EQ(std::multiset<int32_t>(sequence.begin(), sequence.end()), c.ids);
        // The list of characters, unlike the sequence, keeps the candidates' order and also those
        // of weight 0: {1, 3}, {5, 0}, {2, 2} gives 1, 5, 2.
        std::vector<int32_t> order;
        for (auto [id, w] : c.weights) order.push_back(id);
        EXPECT_EQ(SlotHelper::createCharaIds(list), order);
    }
}

class ResidentSlotTest : public ResidentActorFixture {
protected:
    std::shared_ptr<ResidentSlot> reel(std::vector<int32_t> sequence, std::vector<int32_t> ids) {
        loadBundle({{1, -1}});
        auto slot = std::make_shared<ResidentSlot>(std::move(sequence), std::move(ids));
        headless->stage().addChild(slot);
        return slot;
    }
    static std::vector<double> ys(const ResidentSlot& slot) {
        std::vector<double> list;
        for (const auto& p : slot.pictures()) list.push_back(p->y());
        // Pictures that leave at the bottom return on top, so their order in the list need not be
        // their order on screen.
        std::sort(list.begin(), list.end());
        return list;
    }
};

// The result is the picture entering the window from above, which comes to rest filling it.
TEST_F(ResidentSlotTest, StopsOnThePictureEnteringFromAbove) {
    auto slot = reel({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4});
    ASSERT_EQ(slot->pictures().size(), 3u);
    EXPECT_EQ(ys(*slot), (std::vector<double>{-360, -180, 0}));
    // 0.6 s at 640 points a second: two pictures have left at the bottom and come back on top.
    advance(0.6);
    // In 0.6 s the reel covers 384 points. The start positions -360, -180 and 0 become about 24,
    // 204 and 384, and the last two wrap by 540 to about -336 and -156. The one near -156 is the
    // picture entering.
    std::set<int32_t> seen;
    for (const auto& p : slot->pictures()) seen.insert(p->cid());
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
    MovingPicturePtr entering;
    for (const auto& p : slot->pictures())
        if (p->y() < 0 && p->y() > -180) entering = p;
    ASSERT_TRUE(entering);
    bool stopped = false;
    const int32_t result = slot->stopSlot([&] { stopped = true; });
    EXPECT_EQ(result, entering->cid());
    advance(0.4);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(entering->y(), 0);
    EXPECT_EQ(entering->cid(), result);
    const auto rest = ys(*slot);
    advance(1);
    EXPECT_EQ(ys(*slot), rest);
    // The pictures shown come from the bundle under the residents' kind keys.
    EXPECT_EQ(entering->clip()->name(), ResidentInfoHolder::getData(result).englishName);
}

// The frame loop's cap is 1 s: one such frame moves each picture one cell, never past the next.
TEST_F(ResidentSlotTest, ALongFrameCannotCarryPicturesPastTheWindow) {
    auto slot = reel({0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6});
    // With the cap raised to 1 s, the whole 1000 ms of the next step count as a single frame.
    velvane::Director::setMaxFrameGap(1);
    headless->stepFrame(1000);
    const auto after = ys(*slot);
    // At full speed the frame would cover 640 points. Moved by 180 instead, the pictures stand at
    // -180, 0 and 180, and the lowest wraps to -360, so the sorted positions equal those at the
    // start.
    EXPECT_EQ(after, (std::vector<double>{-360, -180, 0}));
    for (double y : after) EXPECT_LT(y, 180);
    headless->stepFrame(700);
    const auto pos = ys(*slot);
    EXPECT_EQ(pos[1] - pos[0], 180);
    EXPECT_EQ(pos[2] - pos[1], 180);
    MovingPicturePtr entering;
    // Here -180 itself counts as entering, because frames of exactly one cell leave a picture on
    // that edge.
    for (const auto& p : slot->pictures())
        if (p->y() < 0 && p->y() >= -180) entering = p;
    ASSERT_TRUE(entering);
    const int32_t result = slot->stopSlot(nullptr);
    headless->stepFrame(1000);
    EXPECT_EQ(entering->y(), 0);
    EXPECT_EQ(entering->cid(), result);
    // The cap is static, so the tests that follow would otherwise run with the raised value.
    velvane::Director::setMaxFrameGap(0.04);
}

TEST_F(ResidentSlotTest, OneCandidateFillsEveryCellAndIsTheResult) {
    auto slot = reel(SlotHelper::createSlotIds(candidates({{7, 3}})), {7});
    // About 493 points, enough for two of the three pictures to wrap, so refilled cells are
    // checked along with a first one.
    advance(0.77);
    for (const auto& p : slot->pictures()) EXPECT_EQ(p->cid(), 7);
    EXPECT_EQ(slot->stopSlot(nullptr), 7);
}

// Weights summing to 0 give a reel that never starts: no picture, no result, no callback.
TEST_F(ResidentSlotTest, AnEmptySequenceNeverStarts) {
    auto slot = reel({}, {3});
    EXPECT_TRUE(slot->isEmpty());
    EXPECT_TRUE(slot->pictures().empty());
    bool called = false;
    EXPECT_EQ(slot->stopSlot([&] { called = true; }), -1);
    advance(1);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace purrloft::test
