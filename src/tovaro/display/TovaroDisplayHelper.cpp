/*
 * Draws rectangles into a quad batch and builds larger shapes from them. addStripeBar lays stripes
 * over a bar through addRect, and createPlatfromWin stacks shadow, border, body and two such bars.
 * Later quads cover earlier ones, so the calls run from back to front.
 */
#include "tovaro/display/TovaroDisplayHelper.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "tovaro/util/TovaroResourcesUtil.h"

#include <algorithm>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "tovaro/display/TovaroColors.h"
#include "velvane/display/helper/QuadUtil.h"

namespace tovaro {

TovaroDisplayHelper::TovaroDisplayHelper() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

void TovaroDisplayHelper::addRect(rt::QuadBatch& batch, double x, double y, double width, double height,
                                  uint32_t color, double alpha) {
    rt::Quad quad(width, height, color);
    quad.setPosition(x, y);
    quad.setAlpha(alpha);
    batch.addQuad(quad);
}

void TovaroDisplayHelper::addStripeBar(rt::QuadBatch& batch, double length, double x, double y) {
    addRect(batch, x, y, length, BAR_HEIGHT, TovaroColors::BLUE);
    int i = 0;
    // The first stripe is added even for a bar of 3 points or less, with its width clamped to 0.
    // For a length of 314 the last stripe starts at 307 and is 7 wide.
    do {
        const double offset = 3 + 16 * i;
        addRect(batch, x + offset, y, std::clamp<double>(length - offset, 0, BAR_WIDTH), BAR_HEIGHT,
                TovaroColors::LIGHT_BLUE);
        ++i;
    } while (3 + 16 * i < length);
}

std::shared_ptr<rt::QuadBatch> TovaroDisplayHelper::createPlatfromWin(uint32_t width, uint32_t height) {
    auto batch = std::make_shared<rt::QuadBatch>();
    const double w = width, h = height;
    addRect(*batch, 3, 3, w, h, 0x000000, 0.75);
    addRect(*batch, 0, 0, w, h, TovaroColors::BOARDER_GRAY);
    // Border and bar take 3 + 10 points at the top and again at the bottom, hence 26. The
    // subtractions are unsigned, so width must be at least 6 and height at least 26.
    auto body = velvane::QuadUtil::createVerticalGradation(width - 6, height - 26, TovaroColors::GRADATION_GRAY_TOP,
                                                           TovaroColors::GRADATION_GRAY_BOTTOM);
    body->setPosition(3, 13);
    batch->addQuad(*body);
    addStripeBar(*batch, w - 6, 3, 3);
    addStripeBar(*batch, w - 6, 3, h - 13);
    return batch;
}

void TovaroDisplayHelper::addInfoTitle(rt::DisplayObjectContainer& page) {
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleInfo());
    title->setPosition(80, 12);
    page.addChild(title);
}

}  // namespace tovaro
