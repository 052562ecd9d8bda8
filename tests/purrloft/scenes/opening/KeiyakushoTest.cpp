/*
 * Checks the wording of the sales contract card: goods, price, date and the buyer's name. The card
 * takes its goods text from the installed player and the fixed clock while it is being
 * constructed, so both must be in place before a card is made; the name is filled in afterwards by
 * a separate call.
 */
#include "purrloft/scenes/opening/Keiyakusho.h"

#include <gtest/gtest.h>

#include "purrloft/model/ModelTestData.h"
#include "purrloft/resources/BF_keiyakusho_font.h"
#include "support/HeadlessApp.h"
#include "velvane/timer/DateSource.h"

namespace purrloft {
namespace {

// 5 March 2024, 10:00 in Tokyo (the tests run with TZ=Asia/Tokyo).
constexpr double MARCH_5 = 1709600400000;

class KeiyakushoTest : public ::testing::Test {
protected:
    void SetUp() override {
        velvane::DateSource::initDate(MARCH_5);
        BF_keiyakusho_font::load();
    }
    // Font, clock and game state are global, so each test puts them back; otherwise the fixed date
    // or the player would reach the next test.
    void TearDown() override {
        BF_keiyakusho_font::destory();
        rt::TextField::resetFonts();
        velvane::DateSource::resetForTest();
        GameService::resetForTest();
    }
    rt::test::HeadlessApp h;
};

TEST_F(KeiyakushoTest, ThePriceLineFollowsTheGameAndTheDateHasNoLeadingZeros) {
    const struct {
        bool secondGame;
        std::optional<std::string> apartName;
        const char* goods;
    } cases[] = {
        {false, "もこキャッスル",
         "品名\u3000マンション\n代金\u3000金100,000,000,000,000ゴールド\n引渡\u30002024年3月5日"},
        {true, "もこキャッスル", "品名\u3000マンション\n代金\u3000金9999垓G と もこキャッスル\n引渡\u30002024年3月5日"},
        {true, std::nullopt, "品名\u3000マンション\n代金\u3000金9999垓G と \n引渡\u30002024年3月5日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        // The building's name is set before the card is made. Without one the second game's price
        // line ends after the joining word, and the first game ignores the name.
        testdata::installPlayer({}, c.secondGame).apartName = c.apartName;
        Keiyakusho card;
        EXPECT_EQ(card.textGoods()->text(), c.goods);
    }
}

TEST_F(KeiyakushoTest, TheBuyersNameFillsThePartiesLineAndTheSignature) {
    testdata::installPlayer({});
    Keiyakusho card;
    EXPECT_FALSE(card.touchable());
    // A flattened container draws from a prepared copy, so a text change must be followed by
    // flattening again.
    EXPECT_TRUE(card.isFlattened());
    EXPECT_EQ(card.textFirstLine()->text(),
              "クラゲもこぴ（以下「甲」という。）と____________（以下「乙」という。）は次のとおり売買契約を締結する。");
    EXPECT_EQ(card.textPlayerName()->text(), "（乙）");

    // One call fills two places: the blank in the parties line is replaced and the signature gets
    // the name appended.
    card.showPlayerName("たろう");
    EXPECT_EQ(card.textFirstLine()->text(),
              "クラゲもこぴ（以下「甲」という。）とたろう（以下「乙」という。）は次のとおり売買契約を締結する。");
    EXPECT_EQ(card.textPlayerName()->text(), "（乙）たろう");
    EXPECT_TRUE(card.isFlattened());
}

}  // namespace
}  // namespace purrloft
