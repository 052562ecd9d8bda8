/*
 * Tests the generated atlas accessors against the texture manager that holds their atlases. One
 * macro turns the list of atlas ids into a test per atlas, and within it a second macro runs over
 * the image list of that atlas. The other tests cover picture sizes, reloading, reading before
 * loading and lookup by prefix. The accessors share one texture manager, so an atlas must be
 * loaded before its images are read, and the fixture resets the manager after each test.
 */
#include "purrloft/resources/AtlasAccessor.h"

#include <gtest/gtest.h>

#include <string>

#include "purrloft/resources/TextureUtil_buy_room.h"
#include "purrloft/resources/TextureUtil_chara_icon.h"
#include "purrloft/resources/TextureUtil_chara_icon_extra.h"
#include "purrloft/resources/TextureUtil_common.h"
#include "purrloft/resources/TextureUtil_common_extra.h"
#include "purrloft/resources/TextureUtil_debt.h"
#include "purrloft/resources/TextureUtil_money_scene.h"
#include "purrloft/resources/TextureUtil_opening.h"
#include "purrloft/resources/TextureUtil_room.h"
#include "purrloft/resources/TextureUtil_room2.h"
#include "purrloft/resources/TextureUtil_room_extra.h"
#include "purrloft/resources/TextureUtil_share.h"
#include "purrloft/resources/TextureUtil_work.h"
#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft {
namespace {

class AtlasAccessorTest : public ::testing::Test {
protected:
    void TearDown() override { velvane::TextureManager::resetForTest(); }
    rt::test::HeadlessApp h;
};

// Every constant of every accessor, through the catalogue lists the accessors are made of: the
// constant holds its image name, the atlas has that image, and the property answers the same
// texture object as getTexture.
#define PURRLOFT_CHECK_IMAGE(base)                                                                      \
    {                                                                                                  \
        SCOPED_TRACE(#base);                                                                           \
        EXPECT_EQ(std::string(Accessor::name_##base##0000), #base "0000");                            \
        const rt::TexturePtr byName = Accessor::getTexture(Accessor::name_##base##0000);              \
        ASSERT_NE(byName, nullptr) << Accessor::id() << " lacks " << #base;                           \
        EXPECT_EQ(Accessor::TX_##base(), byName);                                                      \
        EXPECT_GT(byName->width(), 0);                                                                 \
        ++count;                                                                                       \
    }

// Defines one test for an atlas, and gives the image macro what it relies on: the alias Accessor
// and the local count. The first destroy runs before any load and the last one after the atlas is
// gone, so destroying an absent atlas must be accepted. The texture kept from before the destroy
// shows that release disposes the image even while a handle to it is still held.
#define PURRLOFT_CHECK_ATLAS(atlas)                                                                   \
    TEST_F(AtlasAccessorTest, EveryImageOf_##atlas##_ResolvesAndIsCachedUntilDestroyed) {             \
        using Accessor = TextureUtil_##atlas;                                                         \
        EXPECT_EQ(Accessor::id(), #atlas);                                                            \
        EXPECT_EQ(Accessor::definition()->atxlasXmlClass().name(), "atlases/" #atlas ".xml");        \
        Accessor::destroy();                                                                       \
        EXPECT_FALSE(Accessor::isLoaded());                                                        \
        Accessor::load();                                                                          \
        ASSERT_TRUE(Accessor::isLoaded());                                                         \
        int count = 0;                                                                             \
        PURRLOFT_IMAGES_##atlas(PURRLOFT_CHECK_IMAGE)                                                 \
        EXPECT_GT(count, 0);                                                                       \
        const rt::TexturePtr kept = Accessor::getTextures("")[0];                                  \
        Accessor::destroy();                                                                       \
        EXPECT_FALSE(Accessor::isLoaded());                                                        \
        EXPECT_TRUE(kept->isDisposed());                                                           \
        Accessor::destroy();                                                                       \
    }

// An atlas added to the id list gets its test here, provided an accessor and a PURRLOFT_IMAGES_
// list exist under the same id.
PURRLOFT_ATLAS_IDS(PURRLOFT_CHECK_ATLAS)

TEST_F(AtlasAccessorTest, TheUnnamedImageIsReadByItsFullName) {
    TextureUtil_money_scene::load();
    // The lookup takes the name as plain text, with its 0000 suffix, so an image without a
    // constant is reached this way.
    EXPECT_NE(TextureUtil_money_scene::getTexture("button_watch_movie_occur_fever0000"), nullptr);
}

TEST_F(AtlasAccessorTest, ImagesHaveTheSizesTheScreensLayOutWith) {
    TextureUtil_common::load();
    TextureUtil_room::load();
    TextureUtil_room2::load();
    TextureUtil_buy_room::load();
    TextureUtil_money_scene::load();
    TextureUtil_chara_icon::load();
    struct Row {
        const char* what;
        rt::TexturePtr texture;
        double width, height;
    };
    // The table reads its textures while it is being built, so the six loads above must come
    // first. Sizes are in points: at scale 2 the 320 by 28 header covers 640 by 56 pixels.
    const Row rows[] = {
        {"header", TextureUtil_common::TX_header_bg(), 320, 28},
        {"tab", TextureUtil_common::TX_tab_money(), 64, 45},
        {"button nine-slice", TextureUtil_common::TX_button_bg(), 96, 46},
        {"panel nine-slice", TextureUtil_common::TX_panel(), 63, 71},
        {"field nine-slice", TextureUtil_common::TX_field_bg(), 28, 22},
        {"window nine-slice", TextureUtil_common::TX_ui_background(), 90, 90},
        {"room picture", TextureUtil_room::TX_05wood(), 240, 90},
        {"floor border", TextureUtil_room::TX_border(), 240, 8},
        {"roof", TextureUtil_room2::TX_apart_top(), 240, 57},
        {"entrance", TextureUtil_room2::TX_entrance(), 240, 90},
        {"ground", TextureUtil_room2::TX_ground(), 240, 21},
        {"purchase row", TextureUtil_buy_room::TX_button_bg(), 292, 64},
        {"room icon", TextureUtil_buy_room::TX_03log(), 36, 36},
        // The three-slice box keeps 47 points left and 14 in the middle; 80 is the narrowest box.
        {"rent box", TextureUtil_money_scene::TX_box(), 80, 104},
        {"coin pile top", TextureUtil_money_scene::TX_coin_top(), 24, 34},
        {"blank room of the close-up", TextureUtil_chara_icon::TX_00blank(), 160, 60},
        {"resident icon in an 80-point cell", TextureUtil_chara_icon::TX_mokopi(), 64, 64},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Stops at a missing texture, since the next checks read through the pointer.
        ASSERT_NE(r.texture, nullptr);
        EXPECT_DOUBLE_EQ(r.texture->width(), r.width);
        EXPECT_DOUBLE_EQ(r.texture->height(), r.height);
        EXPECT_DOUBLE_EQ(r.texture->scale(), 2);
    }
}

TEST_F(AtlasAccessorTest, LoadingALoadedAtlasAgainReleasesTheFirstCopyAndOneDestroyReleasesIt) {
    TextureUtil_debt::load();
    const rt::TexturePtr first = TextureUtil_debt::TX_bg();
    // No destroy comes between the two loads. The second replaces the atlas and disposes the first
    // copy's textures, so old handles must be fetched again, and loads are not counted: a single
    // destroy is enough.
    TextureUtil_debt::load();
    EXPECT_TRUE(first->isDisposed());
    const rt::TexturePtr second = TextureUtil_debt::TX_bg();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isDisposed());
    TextureUtil_debt::destroy();
    EXPECT_TRUE(second->isDisposed());
    EXPECT_FALSE(TextureUtil_debt::isLoaded());
}

TEST_F(AtlasAccessorTest, ReadingAnAtlasThatIsNotLoadedFailsWithTheManagersMessage) {
    // Makes sure the atlas is absent whatever ran before, so the read below has to throw.
    TextureUtil_work::destroy();
    try {
        TextureUtil_work::TX_level_button();
        // Reached only when the read did not throw.
        FAIL() << "read";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "指定したID:workのテクスチャアトラスはnullです");
    }
}

TEST_F(AtlasAccessorTest, PrefixesGiveImagesInNameOrderAndFrameClips) {
    TextureUtil_room::load();
    // The prefix is matched against the start of the name and the result comes sorted, so index 0
    // is 00blank and index 9 is 09nordic. The regions are compared, not the texture objects, so
    // the check asks only for the same part of the atlas.
    const auto rooms = TextureUtil_room::getTextures("0");
    ASSERT_EQ(rooms.size(), 10u);  // 00blank to 09nordic
    EXPECT_EQ(rooms[0]->region(), TextureUtil_room::TX_00blank()->region());
    EXPECT_EQ(rooms[9]->region(), TextureUtil_room::TX_09nordic()->region());
    // Nine names begin with 1, one frame for each; at 6 frames a second they run for 1.5 seconds.
    const auto clip = TextureUtil_room::getFrameClip("1", 6);
    EXPECT_EQ(clip->numFrames(), 9);
    EXPECT_EQ(clip->fps(), 6);
}

}  // namespace
}  // namespace purrloft
