/*
 * Feeds the listed quads or images to a batch one by one and skips null entries, so lists may have
 * gaps.
 */
#include "velvane/display/helper/QuadBatchUtil.h"

namespace velvane {

void QuadBatchUtil::addQuads(rt::QuadBatch& batch, const std::vector<rt::QuadPtr>& quads) {
    for (const auto& quad : quads)
        if (quad) batch.addQuad(*quad);
}

void QuadBatchUtil::addImages(rt::QuadBatch& batch, const std::vector<rt::ImagePtr>& images) {
    for (const auto& image : images)
        if (image) batch.addImage(*image);
}

}  // namespace velvane
