/*
 * Checks how an apartment name is put together from the player's name and one random word. Each
 * case scripts the two draws that createName makes: the first chooses between suffix and prefix,
 * the second chooses the word. The scripted source replaces one shared by all users of RandomUtil,
 * so the teardown resets it along with the installed player.
 */
#include "purrloft/util/ApartNameCreator.h"

#include <gtest/gtest.h>

#include <deque>

#include "purrloft/model/ModelTestData.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {
namespace {

class ApartNameCreatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        velvane::RandomUtil::resetRandomSource();
        GameService::resetForTest();
    }
    // The next draws of RandomUtil, as fractions of [0, 1).
    void drawNext(std::deque<double> values) {
        draws = std::move(values);
        velvane::RandomUtil::setRandomSource([this] {
            const double v = draws.front();
            draws.pop_front();
            return v;
        });
    }
    std::deque<double> draws;
};

TEST_F(ApartNameCreatorTest, BelowFiftyASuffixFollowsTheNameOtherwiseAPrefixPrecedesIt) {
    testdata::installPlayer({}).playerName = "もこ";
    // The second draw scales with the list in use: 0.99 of eight suffixes is 7.92, so index 7.
    const struct {
        double first, second;
        const char* name;
    } cases[] = {
        {0.0, 0.0, "もこキャッスル"},             // 0 of 0..100, suffix 0
        {49.99 / 101, 0.99, "もこビル"},           // 49, suffix 7
        {50.0 / 101, 0.0, "エクセレントもこ"},     // 50, prefix 0
        {0.999, 0.999, "スカイタワーもこ"},        // 100, prefix 8
        {60.0 / 101, 4.5 / 9, "グランパレスもこ"},  // prefix 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawNext({c.first, c.second});
        EXPECT_EQ(ApartNameCreator::createName(), c.name);
        // A value left over would mean that createName drew fewer than two numbers.
        EXPECT_TRUE(draws.empty());
    }
}

}  // namespace
}  // namespace purrloft
