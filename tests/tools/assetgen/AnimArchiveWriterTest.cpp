/*
 * Checks the animation archive writer by a round trip: twoParts() builds a small archive, and the
 * runtime's own decoder reads its bytes back. Further tests compare two builds byte for byte and
 * try the inputs that must be refused.
 */
#include "AnimArchiveWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "runtime/anim/VectorAnimArchive.h"

namespace {

using assetgen::AnimArchiveWriter;
using assetgen::Canvas;

AnimArchiveWriter twoParts() {
    AnimArchiveWriter w;
    Canvas red(10, 6, 1);
    red.fillRect(0, 0, 10, 6, Canvas::Paint::solid(0xFFFF0000));
    w.addPart("red", red, 5, 6);
    Canvas blue(4, 4, 1);
    blue.fillRect(0, 0, 4, 4, Canvas::Paint::solid(0xFF0000FF));
    w.addPart("blue", blue, 2, 2);
    // Key a keeps the defaults, while b changes several fields at once, so a value lost or swapped
    // on the way shows up in the comparison.
    AnimArchiveWriter::Key a, b;
    b.frame = 3;
    b.x = 20;
    b.rotation = 90;
    b.alpha = 0.5;
    AnimArchiveWriter::Key hidden;
    hidden.visible = false;
    hidden.tween = false;
    w.addAnimation({"move", 40, 20, 4, 24, false, {{"red", {a, b}}, {"blue", {hidden}}}});
    return w;
}

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

TEST(AnimArchiveWriterTest, WritesWhatThePlayerReadsBackPartsPixelsAndKeys) {
    const auto archive = rt::VectorAnimArchive::decode(bytesOf(twoParts().zipBytes()), "two.zip");
    ASSERT_EQ(archive.parts.size(), 2u);
    const auto& red = archive.parts[0];
    EXPECT_EQ(red.name, "red");
    EXPECT_EQ(red.region.width, 10);
    EXPECT_EQ(red.pivotX, 5);
    // Parts may lie anywhere in the atlas, so the sample is taken relative to the decoded region,
    // a few pixels inside its edge.
    EXPECT_EQ(archive.atlas.getPixel(static_cast<int>(red.region.x) + 3, static_cast<int>(red.region.y) + 3), 0xFFFF0000u);
    const auto& blue = archive.parts[1];
    EXPECT_EQ(archive.atlas.getPixel(static_cast<int>(blue.region.x) + 1, static_cast<int>(blue.region.y) + 1), 0xFF0000FFu);
    ASSERT_EQ(archive.animations.size(), 1u);
    const auto& move = archive.animations[0];
    EXPECT_EQ(move.id, "move");
    EXPECT_EQ(move.frameRate, 24);
    EXPECT_FALSE(move.loop);
    EXPECT_EQ(move.layers[0].keys[1].rotation, 90);
    EXPECT_EQ(move.layers[0].keys[1].alpha, 0.5);
    EXPECT_FALSE(move.layers[1].keys[0].visible);
    EXPECT_FALSE(move.layers[1].keys[0].tween);
}

// Two separately built writers are compared, so anything that varies between runs of the builder
// would fail this.
TEST(AnimArchiveWriterTest, TheSameContentGivesTheSameBytes) { EXPECT_EQ(twoParts().zipBytes(), twoParts().zipBytes()); }

TEST(AnimArchiveWriterTest, RefusesUnknownPartsRepeatedNamesAndOtherScales) {
    AnimArchiveWriter w = twoParts();
    // Each call has one thing wrong: a layer naming a part that was not added, a used animation
    // id, a used part name, and a canvas of scale 2 where the others have 1.
    EXPECT_THROW(w.addAnimation({"x", 1, 1, 1, 12, true, {{"green", {{}}}}}), std::runtime_error);
    EXPECT_THROW(w.addAnimation({"move", 1, 1, 1, 12, true, {}}), std::runtime_error);
    EXPECT_THROW(w.addPart("red", Canvas(2, 2, 1), 0, 0), std::runtime_error);
    EXPECT_THROW(w.addPart("big", Canvas(2, 2, 2), 0, 0), std::runtime_error);
}

}  // namespace
