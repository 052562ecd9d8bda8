/*
 * Checks how the rent box takes gold: through its clamping setter, through the game's addRent and
 * through the silent setter. The fixture writes both box signals into one list of strings, so a
 * test compares amounts and signal order together. Each test clears that list once its starting
 * amount is set, so that only the step under test is recorded.
 */
#include "purrloft/model/persistence/Rent.h"

#include "purrloft/model/RulesFixture.h"

namespace purrloft {
namespace {

class RentTest : public test::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        loadGame();
        box().sigReachLimit().add([this] { events.push_back("reach"); });
        box().sigChangeRent().add([this](double amount, double change) {
            events.push_back("change " + rt::numberToString(amount) + " " + rt::numberToString(change));
        });
    }
    std::vector<std::string> events;
};

TEST_F(RentTest, TheBoxClampsAtItsLimitAndSignalsFullBeforeTheChange) {
    const struct {
        double limit;
        double before;
        double set;
        double after;
        std::vector<std::string> events;
    } cases[] = {
        {5000, 4990, 6000, 5000, {"reach", "change 5000 10"}},
        {5000, 5000, 7000, 5000, {"reach"}},
        {5000, 4990, 5000, 5000, {"reach", "change 5000 10"}},
        {5000, 4990, 4999, 4999, {"change 4999 9"}},
        {5000, 4990, 4990, 4990, {}},
        {5000, 3000, 0, 0, {"change 0 -3000"}},
        // A limit with a fraction is held exactly, and so is a box clamped to it.
        {52428.8, 50000, 60000, 52428.8, {"reach", "change 52428.8 2428.800000000003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " -> " << c.set);
        data().boxMaxGold = c.limit;
        box().simpleSetCurrentGold(c.before);
        events.clear();
        // From 4990 a set of 6000 stops at 5000, and the change signal carries the gold really
        // gained, 10, not the 1010 asked for.
        box().setCurrentGold(c.set);
        EXPECT_EQ(box().currentGold(), c.after);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(box().isReachLimit(), c.after >= c.limit);
    }
}

TEST_F(RentTest, AddRentPutsInTheWholeGoldAndAnswersWhatTheBoxGained) {
    box().setCurrentGold(4990);
    events.clear();
    // The fraction is dropped: 5.9 adds 5 to 4990. The next 100 finds room for 5, and on the full
    // box it gains 0 but still signals the limit.
    EXPECT_EQ(g().addRent(5.9), 5);
    EXPECT_EQ(box().currentGold(), 4995);
    EXPECT_EQ(g().addRent(100), 5);
    EXPECT_EQ(box().currentGold(), 5000);
    EXPECT_EQ(g().addRent(100), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"change 4995 5", "reach", "change 5000 5", "reach"}));
}

TEST_F(RentTest, SilentSetNeitherClampsNorSignals) {
    box().simpleSetCurrentGold(0);
    box().setCurrentGold(5000);
    events.clear();
    box().simpleSetCurrentGold(0);
    EXPECT_EQ(box().currentGold(), 0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace purrloft
