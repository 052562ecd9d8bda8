#include "RectPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

RectPacker::RectPacker(int width, int maxHeight) : width_(width), maxHeight_(maxHeight) {
    skyline_.push_back({0, 0, width});
}

int RectPacker::fitAt(size_t i, int width, int height) const {
    const int x = skyline_[i].x;
    if (x + width > width_) return -1;
    int top = 0;
    int left = width;
    for (size_t j = i; left > 0; ++j) {
        if (j >= skyline_.size()) return -1;
        top = std::max(top, skyline_[j].y);
        left -= skyline_[j].width;
    }
    return top + height <= maxHeight_ ? top : -1;
}

std::optional<RectPacker::Position> RectPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0) return Position{0, 0};
    int bestTop = -1, bestBottom = 0, bestX = 0;
    size_t best = 0;
    for (size_t i = 0; i < skyline_.size(); ++i) {
        const int top = fitAt(i, width, height);
        if (top < 0) continue;
        const int bottom = top + height;
        if (bestTop < 0 || bottom < bestBottom || (bottom == bestBottom && skyline_[i].x < bestX)) {
            bestTop = top;
            bestBottom = bottom;
            bestX = skyline_[i].x;
            best = i;
        }
    }
    if (bestTop < 0) return std::nullopt;

    // The new segment covers [bestX, bestX + width); segments under it shrink or go.
    const Segment placed{bestX, bestBottom, width};
    std::vector<Segment> next(skyline_.begin(), skyline_.begin() + static_cast<long>(best));
    next.push_back(placed);
    for (size_t j = best; j < skyline_.size(); ++j) {
        Segment s = skyline_[j];
        const int end = s.x + s.width;
        if (end <= placed.x + placed.width) continue;
        if (s.x < placed.x + placed.width) {
            s.width = end - (placed.x + placed.width);
            s.x = placed.x + placed.width;
        }
        next.push_back(s);
    }
    // Neighbours of equal height merge, so later fits see one wide step.
    skyline_.clear();
    for (const Segment& s : next) {
        if (!skyline_.empty() && skyline_.back().y == s.y) skyline_.back().width += s.width;
        else skyline_.push_back(s);
    }
    usedHeight_ = std::max(usedHeight_, bestBottom);
    return Position{bestX, bestTop};
}

std::optional<std::vector<RectPacker::Position>> RectPacker::packAll(const std::vector<Size>& sizes, int width,
                                                                     int maxHeight, int* usedHeight) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    RectPacker packer(width, maxHeight);
    std::vector<Position> positions(sizes.size());
    for (size_t index : order) {
        const auto placed = packer.insert(sizes[index].width, sizes[index].height);
        if (!placed) return std::nullopt;
        positions[index] = *placed;
    }
    if (usedHeight) *usedHeight = packer.usedHeight();
    return positions;
}

}  // namespace assetgen
