/*
 * Checks that the icon helper picks its atlas by the game in progress each time it is called, and
 * not once at the start. The fixture feeds the variant from a flag that the test flips midway,
 * then compares the helper's answers with those of the two atlases.
 */
#include "purrloft/scenes/zukan/TextureCharaIconHelper.h"

#include <gtest/gtest.h>

#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/TextureUtil_chara_icon.h"
#include "purrloft/resources/TextureUtil_chara_icon_extra.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft {
namespace {

class TextureCharaIconHelperTest : public ::testing::Test {
protected:
    // The callback reads the member through this, so a changed flag counts from the next call on.
    // TearDown has to drop it before the fixture is destroyed.
    void SetUp() override { GameVariant::setSource([this] { return secondGame; }); }
    void TearDown() override {
        GameVariant::resetForTest();
        velvane::TextureManager::resetForTest();
    }
    static bool loaded(const char* id) { return velvane::TextureManager::instance().isLoaded(id); }

    rt::test::HeadlessApp h;
    bool secondGame = false;
};

TEST_F(TextureCharaIconHelperTest, EachCallAnswersFromTheAtlasOfTheGameInProgress) {
    TextureCharaIconHelper::load();
    EXPECT_TRUE(loaded("chara_icon"));
    EXPECT_FALSE(loaded("chara_icon_extra"));
    EXPECT_EQ(TextureCharaIconHelper::TX_00blank(), TextureUtil_chara_icon::TX_00blank());
    EXPECT_EQ(TextureCharaIconHelper::getTexture("mokopi0000"), TextureUtil_chara_icon::TX_mokopi());

    secondGame = true;
    TextureCharaIconHelper::load();
    EXPECT_TRUE(loaded("chara_icon_extra"));
    EXPECT_EQ(TextureCharaIconHelper::TX_border(), TextureUtil_chara_icon_extra::TX_border());
    // A kind of the second game only.
    EXPECT_EQ(TextureCharaIconHelper::getTexture("yusha0000"), TextureUtil_chara_icon_extra::TX_yusha());
    // Releases the atlas of the game now in progress only; the first game's, loaded before the
    // flag changed, stays.
    TextureCharaIconHelper::destroy();
    EXPECT_FALSE(loaded("chara_icon_extra"));
    EXPECT_TRUE(loaded("chara_icon"));
}

}  // namespace
}  // namespace purrloft
