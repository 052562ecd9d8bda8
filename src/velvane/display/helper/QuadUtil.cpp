/*
 * Makes plain and gradient quads by colouring their corners, and stacks gradients into
 * multi-colour runs. The stacking functions have bands() divide the length, then build one quad
 * per band from two neighbouring colours, so each band starts in the colour the one before it
 * ended in.
 */
#include "velvane/display/helper/QuadUtil.h"

#include <cmath>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "velvane/Velvane.h"
#include "velvane/util/VectorUtil.h"

namespace velvane {

QuadUtil::QuadUtil() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

rt::QuadPtr QuadUtil::createStageSizeQuad(uint32_t color, double alpha) {
    auto quad = std::make_shared<rt::Quad>(Velvane::stageWidth(), Velvane::stageHeight(), color);
    quad->setAlpha(alpha);
    return quad;
}

rt::QuadPtr QuadUtil::createVerticalGradation(uint32_t width, uint32_t height, uint32_t topColor, uint32_t bottomColor) {
    auto quad = std::make_shared<rt::Quad>(width, height, topColor);
    quad->setVertexColor(2, bottomColor);
    quad->setVertexColor(3, bottomColor);
    return quad;
}

rt::QuadPtr QuadUtil::createHorizontalGradation(uint32_t width, uint32_t height, uint32_t leftColor,
                                                uint32_t rightColor) {
    auto quad = std::make_shared<rt::Quad>(width, height, leftColor);
    quad->setVertexColor(1, rightColor);
    quad->setVertexColor(3, rightColor);
    return quad;
}

// Sizes are rounded up so that equal bands leave no gap at the end; the surplus comes off the last
// ones. 5 units in 4 bands have a nominal size of 2, giving offsets 0, 2, 4, 6 and sizes 2, 2, 1,
// 0.
std::vector<QuadUtil::Band> QuadUtil::bands(uint32_t full, size_t count,
                                            const std::optional<std::vector<uint32_t>>& weights) {
    std::vector<Band> out;
    const double sum = weights ? VectorUtil::sumAsUInt(*weights) : 0;
    uint32_t total = 0;
    for (size_t i = 0; i < count; ++i) {
        double nominal;
        if (weights) {
            // A band without a weight counts as 0 and gets no size. Surplus weights make no band
            // but still count in the sum: 30 units in two bands with weights 1, 1, 1 give 10 each.
            const double weight = i < weights->size() ? (*weights)[i] : 0;
            nominal = std::ceil(full * weight / sum);
        } else {
            nominal = std::ceil(static_cast<double>(full) / count);
        }
        // A size is an unsigned integer: a weight over a zero sum gives 0, not infinity.
        const uint32_t size = rt::toUint32(nominal);
        uint32_t shortened = size;
        // The 64-bit sum cannot wrap round and look smaller than full. Once total has passed full,
        // the inner test gives 0 where the unsigned subtraction would wrap to a huge size.
        if (static_cast<uint64_t>(total) + size > full) shortened = full > total ? full - total : 0;
        out.push_back({total, shortened});
        total += size;
    }
    return out;
}

std::vector<rt::QuadPtr> QuadUtil::createMultipleVerticalGradations(uint32_t width, uint32_t height,
                                                                    const std::vector<uint32_t>& colors, double x,
                                                                    double y,
                                                                    const std::optional<std::vector<uint32_t>>& weights) {
    std::vector<rt::QuadPtr> quads;
    // A gradient needs a pair of colours; for an empty list, size() - 1 below would also wrap to a
    // huge band count.
    if (colors.size() < 2) return quads;
    const auto stack = bands(height, colors.size() - 1, weights);
    for (size_t i = 0; i < stack.size(); ++i) {
        auto quad = createVerticalGradation(width, stack[i].size, colors[i], colors[i + 1]);
        quad->setPosition(x, y + stack[i].offset);
        quads.push_back(std::move(quad));
    }
    return quads;
}

std::vector<rt::QuadPtr> QuadUtil::createMultipleHorizontalGradations(
    uint32_t width, uint32_t height, const std::vector<uint32_t>& colors, double x, double y,
    const std::optional<std::vector<uint32_t>>& weights) {
    std::vector<rt::QuadPtr> quads;
    if (colors.size() < 2) return quads;
    const auto stack = bands(width, colors.size() - 1, weights);
    for (size_t i = 0; i < stack.size(); ++i) {
        auto quad = createHorizontalGradation(stack[i].size, height, colors[i], colors[i + 1]);
        // Height and y are the same for the whole run; only the offset along x and the band's
        // width vary.
        quad->setPosition(x + stack[i].offset, y);
        quads.push_back(std::move(quad));
    }
    return quads;
}

}  // namespace velvane
