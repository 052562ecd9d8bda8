#include "tovaro/infomation/ComponentBg.h"

#include "tovaro/display/TovaroDisplayHelper.h"

namespace tovaro {

ComponentBg::ComponentBg() {
    TovaroDisplayHelper::addRect(*this, 0, 0, WIDTH, HEIGHT, BOADER_COLOR);
    TovaroDisplayHelper::addRect(*this, BOADER_SIZE, 0, WIDTH - 2 * BOADER_SIZE, HEIGHT - 2 * BOADER_SIZE, BG_COLOR);
}

}  // namespace tovaro
