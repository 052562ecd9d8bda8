/*
 * Paints a 320 by 480 area from back to front; the stripes, at x 4, 20 and on to 308, cover the
 * body.
 */
#include "tovaro/display/TovaroBg.h"

#include "tovaro/display/TovaroColors.h"
#include "tovaro/display/TovaroDisplayHelper.h"

namespace tovaro {

TovaroBg::TovaroBg() {
    TovaroDisplayHelper::addRect(*this, 0, 0, 320, 48, 0x155CCF);
    TovaroDisplayHelper::addRect(*this, 0, 48, 320, 432, TovaroColors::BLUE);
    for (int i = 0; i < 20; ++i) TovaroDisplayHelper::addRect(*this, 4 + 16 * i, 48, 8, 432, TovaroColors::LIGHT_BLUE);
}

}  // namespace tovaro
