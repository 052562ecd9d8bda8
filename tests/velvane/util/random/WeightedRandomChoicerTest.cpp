/*
 * Checks that an item is picked in proportion to its weight and that adding and removing keep the
 * weight sum in step. The fixture makes the random source return its field r, so a test sets the
 * draw, calls choice and knows which item must come back. The items lie one after another on a
 * line of whole numbers as long as the weight sum, in the order they were added.
 */
#include "velvane/util/random/WeightedRandomChoicer.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/base/Error.h"

namespace velvane {
namespace {

class WeightedRandomChoicerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source reads r at the moment of each draw and does not use it up, so one value
        // serves repeated calls until it is changed.
        RandomUtil::setRandomSource([this] { return r; });
    }
    void TearDown() override { RandomUtil::resetRandomSource(); }

    std::string choose(const WeightedRandomChoicer<std::string>& choicer, double value) {
        r = value;
        return choicer.choice();
    }
    // Returns the message instead of throwing, so that an unexpected success shows up as "no
    // error" in the comparison.
    static std::string errorOf(const WeightedRandomChoicer<std::string>& choicer) {
        try {
            choicer.choice();
        } catch (const rt::Error& e) {
            return e.what();
        }
        return "no error";
    }
    double r = 0;
};

TEST_F(WeightedRandomChoicerTest, ChoosesByCumulativeWeightBoundaries) {
    WeightedRandomChoicer<std::string> choicer;
    choicer.add("A", 3);
    choicer.add("B", 1);
    EXPECT_EQ(choicer.length(), 2);
    EXPECT_EQ(choicer.sumWeight(), 4);
    // c = cut(r * 4): 0, 1, 2 are A, 3 is B.
    EXPECT_EQ(choose(choicer, 0.0), "A");
    EXPECT_EQ(choose(choicer, 0.7499), "A");
    EXPECT_EQ(choose(choicer, 0.75), "B");
    EXPECT_EQ(choose(choicer, 0.9999), "B");
    EXPECT_EQ(choicer.length(), 2);  // the chosen item stays
}

TEST_F(WeightedRandomChoicerTest, RemoveDropsTheFirstMatchAndItsWeight) {
    WeightedRandomChoicer<std::string> choicer;
    choicer.add("A", 3);
    choicer.add("B", 1);
    choicer.add("A", 5);
    // Only the first A with weight 3 goes: 3 + 1 + 5 - 3 = 6. A draw of 0.17 then gives cut(1.02)
    // = 1, the first number of the remaining A.
    EXPECT_EQ(choicer.remove("A"), std::optional<std::string>("A"));
    EXPECT_EQ(choicer.sumWeight(), 6);
    EXPECT_EQ(choicer.length(), 2);
    // B now holds 0, the second A holds 1..5.
    EXPECT_EQ(choose(choicer, 0.0), "B");
    EXPECT_EQ(choose(choicer, 0.17), "A");

    EXPECT_EQ(choicer.remove("A"), std::optional<std::string>("A"));
    EXPECT_EQ(choicer.sumWeight(), 1);
    for (double v : {0.0, 0.5, 0.9999}) EXPECT_EQ(choose(choicer, v), "B");

    // An unknown item gives an empty result and leaves sum and length alone.
    EXPECT_EQ(choicer.remove("Z"), std::nullopt);
    EXPECT_EQ(choicer.sumWeight(), 1);
    EXPECT_EQ(choicer.length(), 1);
}

TEST_F(WeightedRandomChoicerTest, WeightZeroIsNeverChosen) {
    WeightedRandomChoicer<std::string> choicer;
    choicer.add("zero", 0);
    choicer.add("B", 2);
    choicer.add("zero too", 0);
    // An item of weight 0 covers no numbers, neither in front of B nor behind it. The draws cut to
    // 0 or 1, and both belong to B.
    for (double v : {0.0, 0.4999, 0.5, 0.9999}) EXPECT_EQ(choose(choicer, v), "B");
}

// An empty list and a list of zero weights both sum to 0, so any draw is cut to 0 and no item
// covers it. Both cases end in the same error.
TEST_F(WeightedRandomChoicerTest, NothingToChooseFails) {
    WeightedRandomChoicer<std::string> empty;
    r = 0.5;
    EXPECT_EQ(errorOf(empty), "ランダム要素の選択に失敗しました  choiceWeight=0 sumWeight=0");

    WeightedRandomChoicer<std::string> zeros;
    zeros.add("a", 0);
    zeros.add("b", 0);
    EXPECT_EQ(errorOf(zeros), "ランダム要素の選択に失敗しました  choiceWeight=0 sumWeight=0");
}

}  // namespace
}  // namespace velvane
