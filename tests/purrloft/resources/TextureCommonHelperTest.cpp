#include "purrloft/resources/TextureCommonHelper.h"

#include <gtest/gtest.h>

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
    void SetUp() override { GameVariant::setSource([this] { return secondGame; }); }
    void TearDown() override {
        GameVariant::resetForTest();
        velvane::TextureManager::resetForTest();
    }
    static bool loaded(const char* id) { return velvane::TextureManager::instance().isLoaded(id); }
    static bool fromSheet(const rt::TexturePtr& texture, const char* id) {
        return texture && texture->base() == velvane::TextureManager::instance().getFullTexture(id)->base();
    }

    rt::test::HeadlessApp h;
    bool secondGame = false;
};

#define PURRLOFT_COMMON_NAME(base) EXPECT_EQ(std::string(TextureCommonHelper::name_##base##0000), TextureUtil_common::name_##base##0000);

TEST_F(TextureCommonHelperTest, HasTheSameThirtyTwoNamesAsBothCommonAtlases) {
    int count = 0;
#define PURRLOFT_COUNT(base) ++count;
    PURRLOFT_IMAGES_common(PURRLOFT_COUNT)
#undef PURRLOFT_COUNT
    EXPECT_EQ(count, 32);
    PURRLOFT_IMAGES_common_extra(PURRLOFT_COMMON_NAME)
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
    EXPECT_FALSE(before->isDisposed());
}

TEST_F(TextureCommonHelperTest, LoadAndDestroyActOnTheAtlasOfTheGameInProgress) {
    secondGame = true;
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common_extra"));
    EXPECT_FALSE(loaded("common"));
    TextureCommonHelper::destroy();
    EXPECT_FALSE(loaded("common_extra"));
    TextureCommonHelper::destroy();
    secondGame = false;
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common"));
    TextureCommonHelper::destroy();
    EXPECT_FALSE(loaded("common"));
}

TEST_F(TextureCommonHelperTest, WithoutAnAnswerFromTheModelTheFirstGameIsAssumed) {
    GameVariant::resetForTest();
    EXPECT_FALSE(GameVariant::isSecondGame());
    TextureCommonHelper::load();
    EXPECT_TRUE(loaded("common"));
}

}  // namespace
}  // namespace purrloft
