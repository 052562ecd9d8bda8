/*
 * Checks how a painter turns quads into batched draw runs, by giving it a backend that keeps the
 * runs and inspecting them after flush(). Quads are transformed by the current matrix, cut by the
 * current clip and merged with the run before them while texture and clipping agree. They go to
 * the backend, or into a Recording while one is open, which can be replayed later under another
 * matrix, alpha and clip. The matrix and clip stacks are shared state, so a test's order of
 * pushes, pops and draws decides what it sees.
 */
#include "runtime/render/Painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {
namespace {

// Copies the runs it is handed, so a test can examine them after flush() has returned.
struct RecordingBackend : RenderBackend {
    std::vector<DrawRun> runs;
    void drawRun(const DrawRun& run) override { runs.push_back(run); }
};

// An axis-aligned square at the origin, its corners ordered top left, top right, bottom left,
// bottom right. The painter's triangles index corners in this order.
QuadGeometry square(float size, uint32_t color = 0xFFFFFF, float alpha = 1) {
    QuadGeometry g;
    const float xs[4] = {0, size, 0, size}, ys[4] = {0, 0, size, size};
    // Bit 0 of the index picks the right side and bit 1 the bottom, for texture coordinates as for
    // positions: corner 2 is (0, size) with coordinates (0, 1).
    for (int i = 0; i < 4; ++i) g.v[i] = Vertex{xs[i], ys[i], color, alpha, float(i & 1), float((i >> 1) & 1)};
    return g;
}

// One opaque white texel. Each call makes a separate texture object, and it is the object that
// counts for batching: two sheets with equal pixels still split a run.
std::shared_ptr<TextureBase> sheet() { return std::make_shared<TextureBase>(1, 1, std::vector<uint8_t>(4, 255)); }

TEST(PainterTest, DrawCallsCountTextureChangesNotObjects) {
    auto a = sheet(), b = sheet();
    struct Case {
        std::vector<std::shared_ptr<TextureBase>> textures;
        int drawCalls;
    };
    // A null texture is a kind of its own: neighbouring untextured quads merge, but one next to a
    // textured quad starts a new run. Returning to an earlier texture does as well, so a, b, a
    // takes three calls.
    const Case cases[] = {
        {{}, 0},
        {{a}, 1},
        {{a, a, a}, 1},
        {{a, b, a}, 3},
        {{a, a, b, b, nullptr, nullptr}, 3},
        {{nullptr, a, nullptr}, 3},
    };
    for (const Case& c : cases) {
        RecordingBackend backend;
        Painter painter(&backend);
        for (const auto& t : c.textures) painter.drawQuad(square(1), t, 1);
        painter.flush();
        EXPECT_EQ(painter.drawCalls(), c.drawCalls);
        ASSERT_EQ(static_cast<int>(backend.runs.size()), c.drawCalls);
        size_t vertices = 0;
        for (const auto& run : backend.runs) vertices += run.vertices.size();
        // Six vertices for each quad, so merging has neither lost nor repeated one: a, b, a must
        // give 18.
        EXPECT_EQ(vertices, c.textures.size() * 6);
    }
}

TEST(PainterTest, VerticesReachTheBackendTransformedWithAlphaFolded) {
    RecordingBackend backend;
    Painter painter(&backend);
    Matrix m;
    // Points are doubled and then moved right by 10, so corner (5, 5) arrives at (20, 10). The
    // vertex alpha 0.5 times the draw alpha 0.5 gives 0.25.
    m.a = m.d = 2;
    m.tx = 10;
    painter.setMatrix(m);
    painter.drawQuad(square(5, 0x123456, 0.5f), nullptr, 0.5);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 1u);
    const auto& v = backend.runs[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // Two triangles over corners 0 1 2 and 1 3 2.
    const float xs[6] = {10, 20, 10, 20, 20, 10}, ys[6] = {0, 0, 10, 0, 10, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(v[i].y, ys[i]) << i;
        EXPECT_FLOAT_EQ(v[i].alpha, 0.25f) << i;
        EXPECT_EQ(v[i].color, 0x123456u) << i;
    }
    painter.resetStats();
    EXPECT_EQ(painter.drawCalls(), 0);
}

TEST(PainterTest, TransparentQuadsAndDisposedTexturesDrawNothingAndSplitNoRun) {
    auto a = sheet(), gone = sheet();
    // Disposed before it is ever drawn; the quad that uses it must vanish without closing the run
    // of the texture around it.
    gone->dispose();
    RecordingBackend backend;
    Painter painter(&backend);
    painter.drawQuad(square(1), a, 1);
    painter.drawQuad(square(1), nullptr, 0);
    painter.drawQuad(square(1, 0xFFFFFF, 0), nullptr, 1);
    painter.drawQuad(square(1), gone, 1);
    painter.drawQuad(square(1), a, 1);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 1u);
    // The first and last quad, six vertices each, in one run. Had any of the three between them
    // counted, its different texture would have split it.
    EXPECT_EQ(backend.runs[0].vertices.size(), 12u);
}

TEST(PainterTest, RecordingsCaptureTrianglesAndReplayUnderANewMatrixAndAlpha) {
    auto a = sheet(), b = sheet();
    RecordingBackend backend;
    Painter painter(&backend);
    Recording outer, inner;
    painter.beginRecording(&outer);
    painter.drawQuad(square(1), a, 1);
    // Recordings nest: until the matching endRecording() quads go to the inner one, after which
    // the outer one takes over again.
    painter.beginRecording(&inner);
    painter.drawQuad(square(2), b, 0.5);
    painter.endRecording();
    Matrix shift;
    shift.tx = 100;
    painter.setMatrix(shift);
    // Replaying while the outer recording is open copies the inner runs into it, moved by 100. The
    // inner recording itself keeps its run.
    painter.drawRecording(inner, 1);
    painter.endRecording();
    painter.flush();
    EXPECT_TRUE(backend.runs.empty());
    EXPECT_EQ(painter.drawCalls(), 0);
    ASSERT_EQ(outer.runs.size(), 2u);
    EXPECT_EQ(inner.runs.size(), 1u);

    Matrix twice;
    twice.a = twice.d = 2;
    painter.setMatrix(twice);
    painter.drawQuad(square(1), b, 1);  // a different texture from the replay's first run
    painter.drawRecording(outer, 0.5);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 3u);
    EXPECT_EQ(backend.runs[1].texture, a);
    EXPECT_FLOAT_EQ(backend.runs[1].vertices[1].x, 2);
    EXPECT_FLOAT_EQ(backend.runs[1].vertices[1].alpha, 0.5f);
    EXPECT_EQ(backend.runs[2].texture, b);
    // The inner square's right edge is at 2, the replay into the outer recording moved it to 102,
    // and this replay doubles it to 204. Alpha goes the same way: 0.5 when recorded, times 1,
    // times 0.5.
    EXPECT_FLOAT_EQ(backend.runs[2].vertices[1].x, 2 * (100 + 2));
    EXPECT_FLOAT_EQ(backend.runs[2].vertices[1].alpha, 0.25f);

    // A texture disposed after recording is skipped at replay.
    backend.runs.clear();
    a->dispose();
    painter.drawRecording(outer, 1);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 1u);
    EXPECT_EQ(backend.runs[0].texture, b);
}

// A square(1) with its corners moved to the given rectangle; colour, alpha and texture coordinates
// stay as they were.
QuadGeometry box(float x, float y, float w, float h) {
    QuadGeometry g = square(1);
    const float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) {
        g.v[i].x = xs[i];
        g.v[i].y = ys[i];
    }
    return g;
}

TEST(PainterTest, ClipRectsScissorOnlyTheQuadsThatCrossThem) {
    RecordingBackend backend;
    Painter painter(&backend);
    Matrix m;
    m.a = m.d = 2;
    m.tx = 10;
    painter.setMatrix(m);
    painter.pushClipRect({0, 0, 50, 50});  // target (10, 0, 100, 100)
    ASSERT_TRUE(painter.clipRect());
    EXPECT_EQ(*painter.clipRect(), (Rectangle{10, 0, 100, 100}));

    // The rectangles are in local coordinates, before the matrix. The box at x 45 covers target x
    // 100 to 120 and crosses the clip's right edge at 110; the one at x 50 starts exactly at 110
    // and shares no area with the clip.
    struct Case {
        Rectangle quad;
        bool drawn;
        bool scissored;
    };
    const Case cases[] = {
        {{10, 10, 10, 10}, true, false},  // wholly inside: batches with unclipped runs
        {{45, 10, 10, 10}, true, true},   // across the right edge
        {{-5, -5, 10, 10}, true, true},   // across a corner
        {{50, 10, 10, 10}, false, false}, // touches the edge from outside
        {{100, 100, 5, 5}, false, false}, // far away
    };
    for (const Case& c : cases) {
        backend.runs.clear();
        painter.drawQuad(box(c.quad.x, c.quad.y, c.quad.width, c.quad.height), nullptr, 1);
        painter.flush();
        ASSERT_EQ(backend.runs.size(), c.drawn ? 1u : 0u) << c.quad.x;
        if (!c.drawn) continue;
        EXPECT_EQ(backend.runs[0].clip.has_value(), c.scissored) << c.quad.x;
        if (c.scissored) {
            EXPECT_EQ(*backend.runs[0].clip, (Rectangle{10, 0, 100, 100}));
        }
    }

    // A nested clip meets the outer one; popping restores it, and an unbalanced pop is harmless.
    painter.pushClipRect({40, 40, 50, 50});
    // The new rectangle maps to (90, 80, 100, 100), and the outer clip ends at 110 and 100, which
    // leaves 20 by 20.
    EXPECT_EQ(*painter.clipRect(), (Rectangle{90, 80, 20, 20}));
    painter.popClipRect();
    EXPECT_EQ(*painter.clipRect(), (Rectangle{10, 0, 100, 100}));
    painter.popClipRect();
    EXPECT_FALSE(painter.clipRect());
    painter.popClipRect();
    EXPECT_FALSE(painter.clipRect());
}

TEST(PainterTest, RecordingsKeepTheirOwnClipsAndMeetTheClipTheyAreReplayedUnder) {
    RecordingBackend backend;
    Painter painter(&backend);
    painter.pushClipRect({0, 0, 1000, 1000});  // outside the recording: not recorded
    Recording rec;
    painter.beginRecording(&rec);
    // Opening a recording sets the outer clip aside, so that the recording does not depend on
    // where it was made; endRecording() brings it back.
    EXPECT_FALSE(painter.clipRect());
    painter.pushClipRect({0, 0, 10, 10});
    painter.drawQuad(box(5, 0, 10, 10), nullptr, 1);  // crosses the recorded clip
    painter.drawQuad(box(0, 0, 4, 4), nullptr, 1);    // inside it
    painter.popClipRect();
    painter.endRecording();
    EXPECT_EQ(*painter.clipRect(), (Rectangle{0, 0, 1000, 1000}));
    // Both quads are untextured, but only the first needs the scissor, and a difference in clip
    // splits runs as a texture does.
    ASSERT_EQ(rec.runs.size(), 2u);
    EXPECT_EQ(*rec.runs[0].clip, (Rectangle{0, 0, 10, 10}));
    EXPECT_FALSE(rec.runs[1].clip);
    painter.popClipRect();

    Matrix m;
    m.a = m.d = 3;
    m.tx = 100;
    painter.setMatrix(m);
    painter.pushClipRect({0, 0, 8, 100});  // target (100, 0, 24, 300)
    painter.drawRecording(rec, 1);
    painter.flush();
    ASSERT_EQ(backend.runs.size(), 2u);
    // The recorded clip becomes (100, 0, 30, 30) under the matrix, and the replay clip ends at x
    // 124, so 24 by 30 is left.
    EXPECT_EQ(*backend.runs[0].clip, (Rectangle{100, 0, 24, 30}));  // recorded clip, scaled, met
    EXPECT_FALSE(backend.runs[1].clip);                            // inside the replay clip

    // Under a clip the recording lies wholly outside of, nothing is drawn.
    backend.runs.clear();
    // Maps to x 250 to 280, past the end of the clip still on the stack at x 124, so the two have
    // nothing in common.
    painter.pushClipRect({50, 0, 10, 10});
    painter.drawRecording(rec, 1);
    painter.flush();
    EXPECT_TRUE(backend.runs.empty());
}

TEST(PainterTest, TheMatrixStackRestoresAndPrependsLocalTransforms) {
    Painter painter;
    Matrix base;
    base.a = base.d = 2;
    painter.setMatrix(base);
    painter.pushMatrix();
    Matrix local;
    local.tx = 5;
    painter.prependMatrix(local);
    // The local matrix applies first: (1 + 5) * 2 = 12 and 1 * 2 = 2. In the other order x would
    // be 7.
    EXPECT_EQ(painter.matrix().transform(1, 1), (Point{12, 2}));
    painter.popMatrix();
    EXPECT_EQ(painter.matrix(), base);
    painter.popMatrix();  // an unbalanced pop leaves the matrix alone
    EXPECT_EQ(painter.matrix(), base);
    // Without a backend runs are still counted (frame building for benchmarks).
    painter.drawQuad(square(1), nullptr, 1);
    painter.flush();
    EXPECT_EQ(painter.drawCalls(), 1);
}

}  // namespace
}  // namespace rt
