/*
 * Verifies that a QuadBatch stores copies of what is added and hands them to the painter in as few
 * runs as the textures allow. Quads go in with their state at that moment, later changes to the
 * source do not reach the batch, and rendering is observed through a recording backend after a
 * flush.
 */
#include "runtime/display/QuadBatch.h"

#include <gtest/gtest.h>

#include "runtime/render/Painter.h"

namespace rt {
namespace {

struct RecordingBackend : RenderBackend {
    std::vector<DrawRun> runs;
    void drawRun(const DrawRun& run) override { runs.push_back(run); }
};

TEST(QuadBatchTest, QuadsAreCopiedInTheStateTheyHadWhenAdded) {
    QuadBatch batch;
    Quad q(10, 10, 0xFF0000);
    q.setPosition(5, 5);
    q.setAlpha(0.5);
    batch.addQuad(q);
    q.setColor(0x00FF00);
    q.setX(100);
    // A matrix passed in takes the place of the quad's own. The x of 100 plays no part: the copy
    // covers x 50 to 60 and y 0 to 10, and together with the first, at 5 to 15 on both axes, the
    // bounds are (5, 0, 55, 15).
    Matrix m;
    m.tx = 50;
    batch.addQuad(q, 0.5, &m);
    EXPECT_EQ(batch.numQuads(), 2);
    EXPECT_EQ(batch.getBounds(&batch), (Rectangle{5, 0, 55, 15}));

    RecordingBackend backend;
    Painter painter(&backend);
    batch.render(painter, 1);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 1u);
    const auto& v = backend.runs[0].vertices;
    // Each quad is drawn as two triangles of three vertices, so the second begins at index 6. Its
    // alpha is the quad's 0.5 times the 0.5 passed in.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].color, 0xFF0000u);
    EXPECT_FLOAT_EQ(v[0].x, 5);
    EXPECT_FLOAT_EQ(v[0].alpha, 0.5f);
    EXPECT_EQ(v[6].color, 0x00FF00u);
    EXPECT_FLOAT_EQ(v[6].x, 50);
    EXPECT_FLOAT_EQ(v[6].alpha, 0.25f);

    batch.reset();
    EXPECT_EQ(batch.numQuads(), 0);
}

TEST(QuadBatchTest, ImagesKeepTheirTexturesAndSplitRunsOnlyWhereTheTextureChanges) {
    auto a = Texture::fromColor(4, 4, 0xFFFFFFFF);
    auto b = Texture::fromColor(4, 4, 0xFFFFFFFF);
    QuadBatch batch;
    batch.addImage(Image(a));
    // A part of a texture shares its base, so these two images fit in one run of 12 vertices. The
    // plain quad at the end has no texture and needs a run of its own.
    batch.addImage(Image(Texture::fromTexture(a, {0, 0, 2, 2})));  // same sheet
    batch.addImage(Image(b));
    batch.addQuad(Quad(1, 1));
    RecordingBackend backend;
    Painter painter(&backend);
    batch.render(painter, 1);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 3u);
    EXPECT_EQ(backend.runs[0].texture, a->base());
    EXPECT_EQ(backend.runs[0].vertices.size(), 12u);
    EXPECT_EQ(backend.runs[1].texture, b->base());
    EXPECT_EQ(backend.runs[2].texture, nullptr);
}

}  // namespace
}  // namespace rt
