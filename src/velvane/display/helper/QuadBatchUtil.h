#pragma once
// Adding lists of rectangles or images to a quad batch, in list order.
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/QuadBatch.h"

namespace velvane {

class QuadBatchUtil {
public:
    static void addQuads(rt::QuadBatch& batch, const std::vector<rt::QuadPtr>& quads);
    // Each as a textured image.
    static void addImages(rt::QuadBatch& batch, const std::vector<rt::ImagePtr>& images);
};

}  // namespace velvane
