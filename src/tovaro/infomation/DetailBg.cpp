/*
 * Layers the rects in order: band, then white body, then stripes 8 wide every 16 points, ending at
 * 316.
 */
#include "tovaro/infomation/DetailBg.h"

#include "tovaro/display/TovaroDisplayHelper.h"

namespace tovaro {

DetailBg::DetailBg() {
    TovaroDisplayHelper::addRect(*this, 0, 0, 320, 48, 0x155CCF);
    TovaroDisplayHelper::addRect(*this, 0, 48, 320, 432, 0xFFFFFF);
    for (int i = 0; i < 20; ++i) TovaroDisplayHelper::addRect(*this, 4 + 16 * i, 48, 8, 432, 0xE1F0FF);
}

}  // namespace tovaro
