/*
 * Checks how an atlas turns a sheet and its XML into named texture regions. Most tests parse a
 * small inline XML over a plain sheet of scale 2, so that sheet pixels and points differ and a
 * mix-up of the two shows. One test reads a generated atlas from the build's asset folder and
 * compares real pixels. Bad input is run through a table of cases, each of which must throw an
 * error whose message names the source and, where there is one, the entry at fault.
 */
#include "runtime/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "runtime/base/Error.h"
#include "support/TempDir.h"

namespace rt {
namespace {

// The entries are out of name order on purpose. walker0000 shares the prefix walk with the
// numbered frames, and walk0001 is the one entry with a frame, as for a picture trimmed of its
// empty margin.
const char* kUnsortedXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="walk.png">
  <SubTexture name="walk0002" x="40" y="0" width="20" height="20"/>
  <SubTexture name="idle0000" x="0" y="40" width="30" height="10"/>
  <SubTexture name="walk0000" x="0" y="0" width="20" height="20"/>
  <SubTexture name="walker0000" x="60" y="0" width="20" height="20"/>
  <SubTexture name="walk0001" x="20" y="0" width="20" height="20" frameX="-4" frameY="-6" frameWidth="28" frameHeight="30"/>
</TextureAtlas>)";

TexturePtr sheet() { return Texture::fromColor(64, 64, 0xFFFFFFFF, 2); }  // 128 x 128 pixels

std::string testAtlasDir() { return std::string(PURRLOFT_BUILD_ASSET_DIR) + "/atlases/"; }

// The message of the rt::Error the call throws, or "" when it throws none.
template <class F>
std::string errorOf(F&& f) {
    // Only Error is caught, so an exception of another kind escapes and fails the test. An Error
    // with an empty message would look the same as no error.
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return "";
}

TEST(TextureAtlasTest, PrefixLookupsComeInNameOrder) {
    TextureAtlas atlas(sheet(), kUnsortedXml, "walk.xml");
    // The prefix is plain text, so walk also matches walker0000. Adding the first digit, as in
    // walk0, leaves that one out.
    EXPECT_EQ(atlas.getNames("walk"), (std::vector<std::string>{"walk0000", "walk0001", "walk0002", "walker0000"}));
    EXPECT_EQ(atlas.getNames("walk0"), (std::vector<std::string>{"walk0000", "walk0001", "walk0002"}));
    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"idle0000", "walk0000", "walk0001", "walk0002", "walker0000"}));
    EXPECT_TRUE(atlas.getNames("run").empty());
    EXPECT_TRUE(atlas.getTextures("zzz").empty());

    // The XML lists these at x = 40, 0 and 20, so rising positions show that the textures are
    // sorted by name too.
    const auto frames = atlas.getTextures("walk0");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_DOUBLE_EQ(frames[0]->region().x, 0);   // sheet pixels
    EXPECT_DOUBLE_EQ(frames[1]->region().x, 20);
    EXPECT_DOUBLE_EQ(frames[2]->region().x, 40);
}

TEST(TextureAtlasTest, RegionsAndFramesAreInPointsOfTheSheetScale) {
    TextureAtlas atlas(sheet(), kUnsortedXml, "walk.xml");
    const auto idle = atlas.getTexture("idle0000");
    ASSERT_TRUE(idle);
    // The XML counts pixels, and at scale 2 the 30 x 10 entry measures 15 x 5 points.
    EXPECT_DOUBLE_EQ(idle->width(), 15);
    EXPECT_DOUBLE_EQ(idle->height(), 5);
    EXPECT_FALSE(idle->frame());
    // The far corner of the region is at pixel (0 + 30, 40 + 10), divided by the sheet size of
    // 128.
    const Point uv = idle->uv(1, 1);
    EXPECT_DOUBLE_EQ(uv.x, 30.0 / 128);
    EXPECT_DOUBLE_EQ(uv.y, 50.0 / 128);

    const auto trimmed = atlas.getTexture("walk0001");
    // regionWidth is the part on the sheet, 20 / 2 = 10, while width and height come from the
    // frame, 28 / 2 = 14 and 30 / 2 = 15. The frame's offset is halved as well, from (-4, -6) to
    // (-2, -3).
    EXPECT_DOUBLE_EQ(trimmed->regionWidth(), 10);
    EXPECT_DOUBLE_EQ(trimmed->width(), 14);
    EXPECT_DOUBLE_EQ(trimmed->height(), 15);
    EXPECT_EQ(*trimmed->frame(), (Rectangle{-2, -3, 14, 15}));

    // A single lookup needs the full name; a prefix gives null.
    EXPECT_EQ(atlas.getTexture("walk"), nullptr);
    EXPECT_NE(atlas.getTexture("walk0000"), atlas.getTexture("walk0000"));  // a new view each time
    EXPECT_EQ(atlas.getTexture("walk0000")->base(), atlas.texture()->base());
}

TEST(TextureAtlasTest, ReadsTheGeneratedTestAtlas) {
    const auto atlas = TextureAtlas::fromFiles(testAtlasDir() + "test_atlas.png", testAtlasDir() + "test_atlas.xml");
    const auto box = atlas->getTexture("red_box0000");
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->width(), 40);
    EXPECT_DOUBLE_EQ(box->height(), 30);
    const auto& r = box->region();
    // region() is in sheet pixels, as pixelAt expects, so the centre of the box can be read
    // without converting from points.
    EXPECT_EQ(box->base()->pixelAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)),
              0xFFE04040u);

    // The square moves 4 points right per frame inside an untrimmed 32 x 32 frame.
    const auto frames = atlas->getTextures("frame");
    ASSERT_EQ(frames.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(frames[k]->width(), 32);
        EXPECT_DOUBLE_EQ(frames[k]->height(), 32);
        EXPECT_DOUBLE_EQ(frames[k]->regionWidth(), 8);
        EXPECT_DOUBLE_EQ(frames[k]->regionHeight(), 8);
        // A negative offset places the region to the right of the frame's left edge: x runs -4,
        // -8, -12, -16 as k goes from 0 to 3.
        EXPECT_DOUBLE_EQ(frames[k]->frame()->x, -(4 + 4 * k));
        EXPECT_DOUBLE_EQ(frames[k]->frame()->y, -6);
    }
}

TEST(TextureAtlasTest, BadInputsAreErrorsNamingTheFile) {
    rt::test::TempDir dir;
    const std::string png = testAtlasDir() + "test_atlas.png";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before an atlas reads it.
    std::ofstream(dir.file("broken.xml")) << "<TextureAtlas><SubTexture name=\"a\" x=\"0\"";
    std::ofstream(dir.file("broken.png")) << "not a picture";

    struct Case {
        const char* what;
        // Some of the calls capture png and dir by reference, so they may run only while this
        // test's locals are alive.
        std::function<void()> call;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"missing XML", [&] { TextureAtlas::fromFiles(png, dir.file("none.xml")); }, {"none.xml"}},
        {"missing PNG", [&] { TextureAtlas::fromFiles(dir.file("none.png"), testAtlasDir() + "test_atlas.xml"); },
         {"none.png"}},
        {"corrupt PNG", [&] { TextureAtlas::fromFiles(dir.file("broken.png"), testAtlasDir() + "test_atlas.xml"); },
         {"broken.png"}},
        {"malformed XML", [&] { TextureAtlas::fromFiles(png, dir.file("broken.xml")); }, {"broken.xml"}},
        {"not an atlas", [] { TextureAtlas(sheet(), "<font/>", "font.xml"); }, {"font.xml"}},
        {"rotated entry",
         [] {
             TextureAtlas(sheet(), R"(<TextureAtlas><SubTexture name="turned0000" x="0" y="0" width="4" height="4" rotated="true"/></TextureAtlas>)",
                          "turned.xml");
         },
         {"turned.xml", "turned0000", "rotated"}},
        {"missing attribute",
         [] { TextureAtlas(sheet(), R"(<TextureAtlas><SubTexture name="a0000" x="0" y="0" width="4"/></TextureAtlas>)", "a.xml"); },
         {"a.xml", "a0000", "height"}},
        {"not a number",
         [] {
             TextureAtlas(sheet(), R"(<TextureAtlas><SubTexture name="a0000" x="zero" y="0" width="4" height="4"/></TextureAtlas>)",
                          "a.xml");
         },
         {"a.xml", "a0000", "x"}},
        {"outside the sheet",
         [] {
             // The sheet is 128 pixels wide and this entry would end at 100 + 40 = 140.
             TextureAtlas(sheet(), R"(<TextureAtlas><SubTexture name="big0000" x="100" y="0" width="40" height="4"/></TextureAtlas>)",
                          "big.xml");
         },
         {"big.xml", "big0000"}},
        {"nameless entry",
         [] { TextureAtlas(sheet(), R"(<TextureAtlas><SubTexture x="0" y="0" width="4" height="4"/></TextureAtlas>)", "n.xml"); },
         {"n.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = errorOf(c.call);
        // A case that throws nothing ends the whole test here, since there would be no message to
        // search.
        ASSERT_FALSE(message.empty());
        for (const std::string& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
    }
}

TEST(TextureAtlasTest, DisposeReleasesTheSheetForEveryRegion) {
    TextureAtlas atlas(sheet(), kUnsortedXml, "walk.xml");
    const auto walk = atlas.getTexture("walk0000");
    // The region is a view of the same base as the atlas texture, so it is disposed along with the
    // sheet although it is still held here.
    atlas.dispose();
    EXPECT_TRUE(walk->isDisposed());
    EXPECT_TRUE(atlas.texture()->isDisposed());
    atlas.dispose();  // twice is harmless
}

}  // namespace
}  // namespace rt
