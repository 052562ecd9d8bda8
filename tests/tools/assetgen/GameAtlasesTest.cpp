/*
 * Holds the drawing code, the catalogue and the built sheets to the same image names. The first
 * test draws the images in memory and needs no built assets, while the second loads each atlas
 * from the build's asset directory.
 */
#include "GameAtlases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Catalogue.h"
#include "FontFiles.h"
#include "runtime/display/TextureAtlas.h"

namespace {

// The art and the catalogue name the same images, so the accessors' constants and the sheets
// cannot drift apart.
TEST(GameAtlasesTest, EveryListedImageHasArtAndEveryPieceOfArtIsListed) {
    assetgen::WordPainter words(assetgen::FontFiles::proportionalGothic({}));
    // The fixed count keeps the loop below from passing on an empty catalogue, and has to change
    // when an atlas is added.
    ASSERT_EQ(assetgen::Catalogue::atlases().size(), 13u);
    for (const auto& atlas : assetgen::Catalogue::atlases()) {
        SCOPED_TRACE(atlas.id);
        // Named and unnamed images are merged, since the art must cover both. A name on one side
        // only fails the comparison.
        std::set<std::string> listed(atlas.images.begin(), atlas.images.end());
        listed.insert(atlas.unnamed.begin(), atlas.unnamed.end());
        std::set<std::string> drawn;
        for (const auto& [base, image] : assetgen::GameAtlases::images(atlas.id, words)) {
            drawn.insert(base);
            EXPECT_GT(image.width, 0) << base;
            EXPECT_GT(image.height, 0) << base;
        }
        EXPECT_EQ(drawn, listed);
    }
}

TEST(GameAtlasesTest, TheBuiltSheetsHoldExactlyTheCataloguesNames) {
    for (const auto& atlas : assetgen::Catalogue::atlases()) {
        SCOPED_TRACE(atlas.id);
        const std::string base = std::string(PURRLOFT_BUILD_ASSET_DIR) + "/atlases/" + atlas.id;
        const auto sheet = rt::TextureAtlas::fromFiles(base + ".png", base + ".xml");
        EXPECT_EQ(sheet->getNames(), atlas.imageNames());
        EXPECT_EQ(sheet->texture()->scale(), 2);
    }
}

}  // namespace
