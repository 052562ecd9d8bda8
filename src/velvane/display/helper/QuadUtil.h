#pragma once
// Rectangles of the whole stage and rectangles shaded by colour gradients, also stacked in
// bands. Corners are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right.
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Quad.h"

namespace velvane {

class QuadUtil {
public:
    // Construction fails: the class has static members only.
    QuadUtil();

    // A rectangle of Velvane::stageWidth() x Velvane::stageHeight().
    static rt::QuadPtr createStageSizeQuad(uint32_t color, double alpha);
    // Top colour with corners 2 and 3 in the bottom colour.
    static rt::QuadPtr createVerticalGradation(uint32_t width, uint32_t height, uint32_t topColor, uint32_t bottomColor);
    // Left colour with corners 1 and 3 in the right colour.
    static rt::QuadPtr createHorizontalGradation(uint32_t width, uint32_t height, uint32_t leftColor,
                                                 uint32_t rightColor);
    // One vertical gradient per pair of neighbouring colours, stacked from y down. Each band is
    // nominally ceil(height / bands), or ceil(height * weight / sum of all weights); a band that
    // would pass the full height is shortened to what is left, while the next band still starts
    // after the nominal height.
    static std::vector<rt::QuadPtr> createMultipleVerticalGradations(
        uint32_t width, uint32_t height, const std::vector<uint32_t>& colors, double x = 0, double y = 0,
        const std::optional<std::vector<uint32_t>>& weights = std::nullopt);
    // The same side by side, from x to the right.
    static std::vector<rt::QuadPtr> createMultipleHorizontalGradations(
        uint32_t width, uint32_t height, const std::vector<uint32_t>& colors, double x = 0, double y = 0,
        const std::optional<std::vector<uint32_t>>& weights = std::nullopt);

    // The band sizes of a stack over `full` units: nominal sizes, each shortened against `full`.
    struct Band {
        uint32_t offset;  // running total of the nominal sizes before this band
        uint32_t size;    // the band's size after shortening
    };
    static std::vector<Band> bands(uint32_t full, size_t count, const std::optional<std::vector<uint32_t>>& weights);
};

}  // namespace velvane
