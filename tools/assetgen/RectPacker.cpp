/*
 * Wraps stb_rect_pack for two uses: an instance keeps one skyline and fills it piece by piece
 * through insert, while packAll runs a whole list through a temporary packer. Both return nullopt
 * on failure, and packAll then leaves *usedHeight untouched.
 */
#include "RectPacker.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace assetgen {

// stb's packing state points into its nodes, so both stay where they were made.
struct RectPacker::Skyline {
    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

RectPacker::RectPacker(int width, int maxHeight) : width_(width), skyline_(std::make_unique<Skyline>()) {
    // One node a column lets every placement be found.
    skyline_->nodes.resize(static_cast<size_t>(std::max(width, 1)));
    stbrp_init_target(&skyline_->context, std::max(width, 0), std::max(maxHeight, 0), skyline_->nodes.data(),
                      static_cast<int>(skyline_->nodes.size()));
}

// Defined here because unique_ptr needs the complete Skyline to delete it, and the header only
// declares that type.
RectPacker::~RectPacker() = default;

std::optional<RectPacker::Position> RectPacker::insert(int width, int height) {
    // An empty rectangle counts as placed at the origin; it takes no space and leaves usedHeight_
    // alone.
    if (width <= 0 || height <= 0) return Position{0, 0};
    stbrp_rect rect{};
    rect.w = width;
    rect.h = height;
    stbrp_pack_rects(&skyline_->context, &rect, 1);
    if (!rect.was_packed) return std::nullopt;
    usedHeight_ = std::max(usedHeight_, rect.y + height);
    return Position{rect.x, rect.y};
}

std::optional<std::vector<RectPacker::Position>> RectPacker::packAll(const std::vector<Size>& sizes, int width,
                                                                     int maxHeight, int* usedHeight) {
    RectPacker packer(width, maxHeight);
    std::vector<stbrp_rect> rects(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = std::max(sizes[i].width, 0);
        rects[i].h = std::max(sizes[i].height, 0);
    }
    // stb sorts them tallest first and hands them back in their own order.
    if (!rects.empty() && !stbrp_pack_rects(&packer.skyline_->context, rects.data(), static_cast<int>(rects.size())))
        return std::nullopt;
    std::vector<Position> positions(sizes.size());
    int used = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        // Empty entries keep the default position (0, 0), the same answer insert gives, and do not
        // raise the used height.
        if (rects[i].w == 0 || rects[i].h == 0) continue;
        positions[i] = {rects[i].x, rects[i].y};
        used = std::max(used, rects[i].y + rects[i].h);
    }
    if (usedHeight) *usedHeight = used;
    return positions;
}

}  // namespace assetgen
