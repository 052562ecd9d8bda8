#include "purrloft/model/IntervalFunctions.h"

#include "purrloft/model/RulesFixture.h"

namespace purrloft {
namespace {

class IntervalFunctionsTest : public test::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        loadGame();
        g().sigAddRent().add([this](double total, int64_t seconds) { added.push_back({total, seconds}); });
    }
    struct Added {
        double total;
        int64_t seconds;
        bool operator==(const Added&) const = default;
    };
    std::vector<Added> added;
};

TEST_F(IntervalFunctionsTest, RentTicksCarryTheFractionToHundredths) {
    struct Tick {
        int64_t seconds;
        double box;       // after the tick
        double fraction;  // carried to the next
    };
    const struct {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> floors;
        double limit;
        std::vector<Tick> ticks;
        std::vector<Added> signals;
    } cases[] = {
        // 0.1 + 0.2 on two occupied floors is 0.3 exactly; the fourth tick credits the first gold.
        {"rate 0.3", {{1, 0}, {2, 0}}, 5000, {{1, 0, 0.3}, {1, 0, 0.6}, {1, 0, 0.9}, {1, 1, 0.2}}, {{1.2, 1}}},
        // From 100000 a second the fraction is dropped.
        {"rate 268000.1", {{15, 0}, {1, 0}}, 1e9, {{1, 268000, 0}, {1, 536000, 0}}, {{268000.1, 1}, {268000.1, 1}}},
        // An hour in the background at 2 a second, clamped to the box.
        {"rate 2 for an hour", {{6, 0}}, 5000, {{3600, 5000, 0}}, {{7200, 3600}}},
        // Built floors without residents pay nothing.
        {"no residents", {{6, -1}, {1, -1}}, 5000, {{100, 0, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IntervalFunctions::resetForTest();
        setFloors(c.floors);
        data().boxMaxGold = c.limit;
        box().setCurrentGold(0);
        added.clear();
        for (const auto& t : c.ticks) {
            IntervalFunctions::getRent(t.seconds);
            EXPECT_EQ(box().currentGold(), t.box);
            EXPECT_EQ(IntervalFunctions::carriedFraction(), t.fraction);
        }
        EXPECT_EQ(added, c.signals);
    }
}

TEST_F(IntervalFunctionsTest, TheGameClockDrivesTheRentTick) {
    setFloors({{6, 0}});
    IntervalFunctions::registerIntervalFunctions();
    g().start();
    advance(5);
    EXPECT_GE(box().currentGold(), 8);
    EXPECT_LE(box().currentGold(), 10);
    // A return from the background credits the whole gap at the current rate in one call.
    const double before = box().currentGold();
    added.clear();
    headless->clock().advanceWall(600000);
    headless->stepFrame(40);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_GE(box().currentGold() - before, 1200);
}

}  // namespace
}  // namespace purrloft
