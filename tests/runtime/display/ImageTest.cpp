/*
 * Shows how an Image turns its texture into corner positions, texture coordinates and drawn
 * vertices. Geometry is read directly from the image where placement matters, and through a
 * Painter with a recording backend where the drawn result matters. The image's size is its own
 * state: it starts from the texture and changes afterwards only when told to.
 */
#include "runtime/display/Image.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/render/Painter.h"

namespace rt {
namespace {

// Keeps a copy of each run it is handed, so the runs can be examined after the painter is flushed.
struct RecordingBackend : RenderBackend {
    std::vector<DrawRun> runs;
    void drawRun(const DrawRun& run) override { runs.push_back(run); }
};

TEST(ImageTest, ATrimmedTextureIsPlacedInsideItsUntrimmedFrame) {
    auto sheet = Texture::fromBitmap(Bitmap(100, 100), 1);
    // 20x10 of content that sits at (5, 2) inside a 30x16 frame.
    auto trimmed = Texture::fromTexture(sheet, {40, 50, 20, 10}, Rectangle{-5, -2, 30, 16});
    // The frame's offset is negative because it is measured from the content: -5 puts the content
    // 5 to the right of the frame's edge. Corner 0 is therefore (5, 2), and corner 3 is (25, 12).
    Image image(trimmed);
    EXPECT_DOUBLE_EQ(image.width(), 30);
    EXPECT_DOUBLE_EQ(image.height(), 16);
    QuadGeometry g = image.geometry();
    EXPECT_FLOAT_EQ(g.v[0].x, 5);
    EXPECT_FLOAT_EQ(g.v[0].y, 2);
    EXPECT_FLOAT_EQ(g.v[3].x, 25);
    EXPECT_FLOAT_EQ(g.v[3].y, 12);
    // Texture coordinates are fractions of the 100 x 100 sheet: the left edge is 40 / 100, the
    // bottom (50 + 10) / 100.
    EXPECT_FLOAT_EQ(g.v[0].u, 0.4f);
    EXPECT_FLOAT_EQ(g.v[3].v, 0.6f);

    // In a quad twice the frame's size, the content stretches with the frame.
    Image stretched(Texture::fromColor(60, 32, 0xFFFFFFFF));
    // The quad keeps its 60 x 32 size, twice the 30 x 16 frame, so both offset and content double:
    // x runs from 10 to 50.
    stretched.setTexture(trimmed);
    g = stretched.geometry();
    EXPECT_FLOAT_EQ(g.v[0].x, 10);
    EXPECT_FLOAT_EQ(g.v[0].y, 4);
    EXPECT_FLOAT_EQ(g.v[3].x, 50);
    EXPECT_FLOAT_EQ(g.v[3].y, 24);
}

TEST(ImageTest, TheSizeFollowsANewTextureOnlyWhenReadjusted) {
    auto big = Texture::fromColor(40, 20, 0xFFFFFFFF);
    auto small = Texture::fromColor(4, 2, 0xFFFFFFFF);
    Image image(big);
    image.setTexture(small);
    EXPECT_DOUBLE_EQ(image.width(), 40);
    image.readjustSize();
    EXPECT_DOUBLE_EQ(image.width(), 4);
    EXPECT_DOUBLE_EQ(image.height(), 2);
    EXPECT_THROW(image.setTexture(nullptr), ArgumentError);
}

TEST(ImageTest, TintAndTextureReachThePainterAndADisposedTextureDrawsNothing) {
    auto texture = Texture::fromColor(8, 8, 0xFFFFFFFF);
    Image image(texture);
    image.setColor(0x999999);
    RecordingBackend backend;
    Painter painter(&backend);
    image.render(painter, 0.5);
    // The painter gathers quads until it is flushed, so the runs may only be read after this.
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 1u);
    EXPECT_EQ(backend.runs[0].texture, texture->base());
    EXPECT_EQ(backend.runs[0].vertices[0].color, 0x999999u);
    EXPECT_FLOAT_EQ(backend.runs[0].vertices[0].alpha, 0.5f);

    // The image still refers to the texture. Drawing it now must be harmless and produce no run.
    texture->dispose();
    backend.runs.clear();
    image.render(painter, 1);
    painter.flush();
    EXPECT_TRUE(backend.runs.empty());
}

}  // namespace
}  // namespace rt
