/*
 * Builds the window frame as quads added back to front: the border quad covers the full size and
 * later quads paint over its inside. The seam follows both header halves because it overlaps their
 * join at 23.
 */
#include "velvane/display/dialog/WindowView.h"

#include "runtime/display/Quad.h"
#include "velvane/display/helper/QuadUtil.h"

namespace velvane {

WindowView::WindowView(uint32_t width, uint32_t height) : viewWidth_(width), viewHeight_(height) {
    const uint32_t inner = width - 2 * BOADER_SIZE;
    rt::Quad frame(width, height, BOADER_COLOR);
    addQuad(frame);
    // Weights 5 and 8 split 21 into 9 and 12: ceil(21 * 8 / 13) is 13, cut to the 12 left.
    for (const auto& band :
         QuadUtil::createMultipleVerticalGradations(inner, 21, {0xFFFFCE, 0xFFDA67, 0xFF8800}, 2, 2,
                                                    std::vector<uint32_t>{5, 8}))
        addQuad(*band);
    auto lower = QuadUtil::createVerticalGradation(inner, 21, 0xFF8800, 0xFFA801);
    lower->setPosition(2, 23);
    addQuad(*lower);
    rt::Quad seam(inner, 4, 0xFF8800);
    seam.setPosition(2, 21);
    addQuad(seam);
    for (const auto& band : QuadUtil::createMultipleVerticalGradations(
             inner, height - 46, {0xFFFFFF, 0xFFFFFF, 0xFFFFC5, 0xFFED6C}, 2, 44))
        addQuad(*band);
}

}  // namespace velvane
