/*
 * Checks the atlas writer from both ends: the XML and pixels of a built sheet are examined
 * directly, and the same sheet is loaded through the runtime's TextureAtlas. sampleAtlas()
 * supplies a full image, one with empty margins and one with nothing drawn. Canvases have scale 2
 * unless told otherwise, so sizes in the XML are twice those given in points.
 */
#include "AtlasWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <pugixml.hpp>

#include "Canvas.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/TextureAtlas.h"
#include "support/TempDir.h"

using assetgen::AtlasWriter;
using assetgen::Canvas;
using Paint = Canvas::Paint;

namespace {

// The sheet holds bytes in the order R, G, B, A; they are reassembled as 0xAARRGGBB to compare
// with the paint colours. x and y must lie within the sheet.
uint32_t sheetPixel(const AtlasWriter::Sheet& s, int x, int y) {
    const uint8_t* p = &s.rgba[(static_cast<size_t>(y) * s.width + x) * 4];
    return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// The 2 matches the canvases' scale, so the texture reports its sizes in points again.
rt::TexturePtr sheetTexture(const AtlasWriter::Sheet& s) {
    rt::Bitmap bitmap(s.width, s.height);
    bitmap.rgba() = s.rgba;
    return rt::Texture::fromBitmap(bitmap, 2);
}

AtlasWriter sampleAtlas() {
    AtlasWriter w;
    Canvas full(20, 10);
    full.fillRect(0, 0, 20, 10, Paint::solid(0xFFFF0000));
    w.add("full0000", full);
    Canvas inset(30, 30);
    inset.fillRect(5, 10, 10, 4, Paint::solid(0xFF00FF00));  // 20 x 8 pixels at (10, 20)
    w.add("inset0000", inset);
    Canvas empty(8, 8);
    w.add("empty0000", empty);
    return w;
}

}  // namespace

TEST(AtlasWriterTest, EntriesNameTheirPixelsAndTrimFrames) {
    const AtlasWriter::Sheet sheet = sampleAtlas().build("sample.png");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(sheet.xml.c_str()));
    const auto root = doc.child("TextureAtlas");
    EXPECT_STREQ(root.attribute("imagePath").value(), "sample.png");

    std::vector<std::string> names;
    for (auto sub : root.children("SubTexture")) names.push_back(sub.attribute("name").value());
    // The images were added as full, inset, empty, so this also fixes that entries come out sorted
    // by name.
    EXPECT_EQ(names, (std::vector<std::string>{"empty0000", "full0000", "inset0000"}));

    const auto full = root.find_child_by_attribute("SubTexture", "name", "full0000");
    EXPECT_EQ(full.attribute("width").as_int(), 40);
    EXPECT_EQ(full.attribute("height").as_int(), 20);
    EXPECT_FALSE(full.attribute("frameX"));  // nothing to trim
    const int fx = full.attribute("x").as_int(), fy = full.attribute("y").as_int();
    EXPECT_EQ(sheetPixel(sheet, fx, fy), 0xFFFF0000u);
    // The image covers 40 x 20 pixels, so offsets 39 and 19 reach its last pixel, and 40 and 20
    // below are the first ones outside.
    EXPECT_EQ(sheetPixel(sheet, fx + 39, fy + 19), 0xFFFF0000u);
    // The edge is repeated around the image so smoothing does not fade it.
    EXPECT_EQ(sheetPixel(sheet, fx - 1, fy - 1), 0xFFFF0000u);
    EXPECT_EQ(sheetPixel(sheet, fx + 40, fy + 20), 0xFFFF0000u);

    const auto inset = root.find_child_by_attribute("SubTexture", "name", "inset0000");
    EXPECT_EQ(inset.attribute("width").as_int(), 20);
    EXPECT_EQ(inset.attribute("height").as_int(), 8);
    // The frame offset is the trimmed margin, negated: drawing began at point (5, 10), which is
    // pixel (10, 20). The frame size is the whole 30-point canvas, 60 pixels.
    EXPECT_EQ(inset.attribute("frameX").as_int(), -10);
    EXPECT_EQ(inset.attribute("frameY").as_int(), -20);
    EXPECT_EQ(inset.attribute("frameWidth").as_int(), 60);
    EXPECT_EQ(inset.attribute("frameHeight").as_int(), 60);
    EXPECT_EQ(sheetPixel(sheet, inset.attribute("x").as_int(), inset.attribute("y").as_int()), 0xFF00FF00u);

    const auto empty = root.find_child_by_attribute("SubTexture", "name", "empty0000");
    // An image without a visible pixel still gets a region one pixel wide, and its frame keeps the
    // full 8 points, or 16 pixels.
    EXPECT_EQ(empty.attribute("width").as_int(), 1);
    EXPECT_EQ(empty.attribute("frameWidth").as_int(), 16);
}

TEST(AtlasWriterTest, TheRuntimeReadsWhatItWrites) {
    const AtlasWriter::Sheet sheet = sampleAtlas().build("sample.png");
    rt::TextureAtlas atlas(sheetTexture(sheet), sheet.xml, "sample.xml");
    const auto inset = atlas.getTexture("inset0000");
    ASSERT_TRUE(inset);
    EXPECT_DOUBLE_EQ(inset->width(), 30);  // the untrimmed size in points
    // The same numbers as in the XML, halved: a region 20 pixels wide is 10 points, and a frame
    // offset of -10 is -5.
    EXPECT_DOUBLE_EQ(inset->regionWidth(), 10);
    EXPECT_DOUBLE_EQ(inset->frame()->x, -5);
    EXPECT_DOUBLE_EQ(inset->frame()->y, -10);
    EXPECT_DOUBLE_EQ(atlas.getTexture("full0000")->height(), 10);
}

TEST(AtlasWriterTest, ManyImagesShareOneSheetWithoutOverlapping) {
    AtlasWriter w;
    for (int i = 0; i < 40; ++i) {
        // Widths run from 10 to 16 and heights from 8 to 12, so the packer has to place unequal
        // boxes. The largest colour value, 39 * 6000 = 234000, stays below the alpha byte, so each
        // image is opaque and has a colour of its own.
        Canvas c(10 + i % 7, 8 + i % 5);
        c.fillRect(0, 0, c.width(), c.height(), Paint::solid(0xFF000000u | static_cast<uint32_t>(i * 6000)));
        w.add("img" + std::to_string(1000 + i), c);
    }
    const AtlasWriter::Sheet sheet = w.build("many.png");
    rt::TextureAtlas atlas(sheetTexture(sheet), sheet.xml, "many.xml");
    const auto base = atlas.texture()->base();
    for (int i = 0; i < 40; ++i) {
        const auto t = atlas.getTexture("img" + std::to_string(1000 + i));
        ASSERT_TRUE(t);
        const auto& r = t->region();
        // Every pixel of an image's region holds that image's colour: no neighbour drew over it.
        for (int y = 0; y < static_cast<int>(r.height); ++y)
            for (int x = 0; x < static_cast<int>(r.width); ++x)
                ASSERT_EQ(base->pixelAt(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y),
                          0xFF000000u | static_cast<uint32_t>(i * 6000))
                    << i;
    }
}

TEST(AtlasWriterTest, RefusesDuplicatesAndWrongScales) {
    AtlasWriter w;
    Canvas c(4, 4);
    w.add("a0000", c);
    // In order: a name already taken, a canvas of scale 1, too few bytes for the stated size, and
    // an empty name.
    EXPECT_THROW(w.add("a0000", c), std::runtime_error);
    EXPECT_THROW(w.add("b0000", Canvas(4, 4, 1)), std::runtime_error);
    EXPECT_THROW(w.add("c0000", 2, 2, std::vector<uint8_t>(3)), std::runtime_error);
    EXPECT_THROW(w.add("", c), std::runtime_error);
}

TEST(AtlasWriterTest, WritingAgainLeavesUnchangedFilesAlone) {
    rt::test::TempDir dir;
    const AtlasWriter w = sampleAtlas();
    w.write(dir.file("atlases"), "sample");
    const auto png = std::filesystem::path(dir.file("atlases/sample.png"));
    ASSERT_TRUE(std::filesystem::exists(png));
    ASSERT_TRUE(std::filesystem::exists(dir.file("atlases/sample.xml")));
    // The file is dated an hour back, so a second write that touched it would show clearly,
    // however coarse the file system's clock is.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(png, old);
    w.write(dir.file("atlases"), "sample");
    EXPECT_EQ(std::filesystem::last_write_time(png), old);
    // Reads the file from disk as well, to show that what was left in place is a picture of the
    // right width.
    EXPECT_EQ(rt::Bitmap::readFile(png.string()).width(), w.build("sample.png").width);
}
