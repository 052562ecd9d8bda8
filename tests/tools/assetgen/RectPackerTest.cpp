/*
 * Tests the packer through packAll, which places a whole list at once, and through insert, which
 * places one rectangle at a time and keeps its state between calls. Both give an empty result when
 * something does not fit.
 */
#include "RectPacker.h"

#include <gtest/gtest.h>

#include <random>

using assetgen::RectPacker;

namespace {

bool overlap(const RectPacker::Position& a, const RectPacker::Size& as, const RectPacker::Position& b,
             const RectPacker::Size& bs) {
    // Edges that touch do not overlap: a width of 10 at x = 0 and a neighbour at x = 10 give 10 <
    // 10, which is false.
    return a.x < b.x + bs.width && b.x < a.x + as.width && a.y < b.y + bs.height && b.y < a.y + as.height;
}

}  // namespace

TEST(RectPackerTest, PackedRectanglesStayInsideAndNeverOverlap) {
    // The fixed seed repeats the same sizes from run to run with a given standard library.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> side(1, 60);
    std::vector<RectPacker::Size> sizes;
    for (int i = 0; i < 300; ++i) sizes.push_back({side(rng), side(rng)});
    int used = 0;
    const auto placed = RectPacker::packAll(sizes, 512, 4096, &used);
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->size(), sizes.size());
    long long area = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = (*placed)[i];
        area += static_cast<long long>(sizes[i].width) * sizes[i].height;
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.x + sizes[i].width, 512);
        EXPECT_LE(p.y + sizes[i].height, used);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(p, sizes[i], (*placed)[j], sizes[j])) << i << " " << j;
    }
    // Tallest-first skyline packing wastes little of the used sheet.
    EXPECT_GT(static_cast<double>(area) / (512.0 * used), 0.75);
}

TEST(RectPackerTest, ReportsWhatDoesNotFit) {
    RectPacker packer(64, 32);
    EXPECT_TRUE(packer.insert(64, 16));
    EXPECT_TRUE(packer.insert(32, 16));
    // The refused insert must leave the packer unchanged, since the 32 by 16 gap is filled next
    // and completes the sheet.
    EXPECT_FALSE(packer.insert(40, 16));  // only 32 wide left
    EXPECT_TRUE(packer.insert(32, 16));
    EXPECT_FALSE(packer.insert(1, 1));
    EXPECT_FALSE(RectPacker::packAll({{65, 1}}, 64, 64));
    EXPECT_FALSE(RectPacker::packAll({{32, 40}, {32, 40}, {32, 40}}, 64, 64));
}

TEST(RectPackerTest, FillsTheLowestGapFirst) {
    RectPacker packer(100, 100);
    EXPECT_EQ(packer.insert(50, 30)->y, 0);
    const auto second = packer.insert(50, 10);
    EXPECT_EQ(second->x, 50);
    EXPECT_EQ(second->y, 0);
    const auto third = packer.insert(50, 10);  // lands on the shorter column
    EXPECT_EQ(third->x, 50);
    EXPECT_EQ(third->y, 10);
    // The columns now end at 30 and 10 + 10 = 20, and the taller one counts.
    EXPECT_EQ(packer.usedHeight(), 30);
}
