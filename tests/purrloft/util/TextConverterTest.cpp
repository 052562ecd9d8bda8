/*
 * Checks that name placeholders in a text are replaced from the current player data.
 */
#include "purrloft/util/TextConverter.h"

#include <gtest/gtest.h>

#include "purrloft/model/ModelTestData.h"

namespace purrloft {
namespace {

class TextConverterTest : public ::testing::Test {
protected:
    void TearDown() override { GameService::resetForTest(); }
};

TEST_F(TextConverterTest, FillsTheFirstPlaceholderOfEachNameThatIsSet) {
    auto& data = testdata::installPlayer({});
    EXPECT_EQ(TextConverter::convert("こんにちは"), "こんにちは");
    // A name that is not set leaves its placeholder visible instead of turning it into an empty
    // text.
    EXPECT_EQ(TextConverter::convert("$player_nameさんの$apart_name"), "$player_nameさんの$apart_name");
    // data refers to the installed player itself, so the next convert sees the change.
    data.playerName = "たろう";
    EXPECT_EQ(TextConverter::convert("$player_nameさんの$apart_name"), "たろうさんの$apart_name");
    data.apartName = "もこもこ荘";
    EXPECT_EQ(TextConverter::convert("$apart_nameへようこそ、$player_nameさん"), "もこもこ荘へようこそ、たろうさん");
    EXPECT_EQ(TextConverter::convert("$player_name $player_name"), "たろう $player_name");
}

}  // namespace
}  // namespace purrloft
