/*
 * Checks that the common-texture helper reads from, loads and frees the atlas of the game in
 * progress, "common" for the first game and "common_extra" for the second. Each test starts in the
 * first game and switches by setting a flag that the variant source reads. The switch alone loads
 * nothing: reads fail until a reload swaps the atlases. Teardown resets both the variant source
 * and the texture manager, because they are shared between tests.
 */
#include "purrloft/resources/TextureCommonHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/TextureUtil_common.h"
#include "purrloft/resources/TextureUtil_common_extra.h"
#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft {
namespace {

class TextureCommonHelperTest : public ::testing::Test {
protected:
    // The lambda reads the field through this whenever it is asked, so assigning secondGame in a
    // test is the whole switch. It must not outlive the fixture, hence the reset in TearDown.
    void SetUp() override { GameVariant::setSource([this] { return secondGame; }); }
    void TearDown() override {
        GameVariant::resetForTest();
        velvane::TextureManager::resetForTest();
    }
    static bool loaded(const char* id) { return velvane::TextureManager::instance().isLoaded(id); }
    // Compares base textures, since a sub-texture is a different object from its sheet but shares
    // the sheet's base.
    static bool fromSheet(const rt::TexturePtr& texture, const char* id) {
        return texture && texture->base() == velvane::TextureManager::instance().getFullTexture(id)->base();
    }

    rt::test::HeadlessApp h;
    bool secondGame = false;
};

// The helper's 32 names are those of the generated sheets of both common atlases, so either
// atlas answers every one of them.
TEST_F(TextureCommonHelperTest, HasTheSameThirtyTwoNamesAsBothCommonAtlases) {
    std::vector<std::string> names;
// Pastes the name together: base arrow gives name_arrow0000.
#define PURRLOFT_NAME(base) names.push_back(TextureCommonHelper::name_##base##0000);
    PURRLOFT_IMAGES_common(PURRLOFT_NAME)
#undef PURRLOFT_NAME
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.size(), 32u);
    TextureUtil_common::load();
    TextureUtil_common_extra::load();
    auto& manager = velvane::TextureManager::instance();
    // Vector equality depends on order, so the helper's names are sorted first and getNames() has
    // to return them sorted.
    EXPECT_EQ(manager.getFullTextureAtlas("common")->getNames(), names);
    EXPECT_EQ(manager.getFullTextureAtlas("common_extra")->getNames(), names);
}

TEST_F(TextureCommonHelperTest, AnswersFromTheSecondGameAtlasFromTheNextReadAfterTheSwitch) {
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common"));
    EXPECT_FALSE(loaded("common_extra"));
    EXPECT_TRUE(fromSheet(TextureCommonHelper::TX_bonus1_5(), "common"));
    EXPECT_EQ(TextureCommonHelper::TX_tab_apart(), TextureUtil_common::TX_tab_apart());

    secondGame = true;
    // Not loaded yet: the manager's error, naming the second-game atlas.
    try {
        TextureCommonHelper::TX_bonus7();
        FAIL() << "read";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "指定したID:common_extraのテクスチャアトラスはnullです");
    }
    TextureCommonHelper::reload();
    EXPECT_FALSE(loaded("common"));
    EXPECT_TRUE(loaded("common_extra"));
    EXPECT_TRUE(fromSheet(TextureCommonHelper::TX_bonus7(), "common_extra"));
    EXPECT_EQ(TextureCommonHelper::getTexture("arrow0000"), TextureUtil_common_extra::TX_arrow());
}

TEST_F(TextureCommonHelperTest, ReloadInTheFirstGameChangesNothing) {
    TextureCommonHelper::load();
    const rt::TexturePtr before = TextureCommonHelper::TX_panel();
    TextureCommonHelper::reload();
    EXPECT_TRUE(loaded("common"));
    EXPECT_FALSE(loaded("common_extra"));
    EXPECT_EQ(TextureCommonHelper::TX_panel(), before);
    // Equal pointers alone would not show that reload left the texture usable.
    EXPECT_FALSE(before->isDisposed());
}

TEST_F(TextureCommonHelperTest, LoadAndDestroyActOnTheAtlasOfTheGameInProgress) {
    secondGame = true;
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common_extra"));
    EXPECT_FALSE(loaded("common"));
    TextureCommonHelper::destroy();
    EXPECT_FALSE(loaded("common_extra"));
    // A second destroy with nothing loaded must pass without an error.
    TextureCommonHelper::destroy();
    secondGame = false;
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common"));
    TextureCommonHelper::destroy();
    EXPECT_FALSE(loaded("common"));
}

TEST_F(TextureCommonHelperTest, WithoutAnAnswerFromTheModelTheFirstGameIsAssumed) {
    // Drops the source installed by SetUp, so the answer comes from the default.
    GameVariant::resetForTest();
    EXPECT_FALSE(GameVariant::isSecondGame());
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common"));
}

}  // namespace
}  // namespace purrloft
