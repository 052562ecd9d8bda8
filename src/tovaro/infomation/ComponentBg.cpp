/*
 * Draws a row's background from two rectangles and gives a row button its pressed look. The press
 * and release handlers share one translucent black quad, which is put over the button and taken
 * off again.
 */
#include "tovaro/infomation/ComponentBg.h"

#include "runtime/display/Quad.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "velvane/display/button/SpriteButton.h"

namespace tovaro {

ComponentBg::ComponentBg() {
    TovaroDisplayHelper::addRect(*this, 0, 0, WIDTH, HEIGHT, BOADER_COLOR);
    // Starts at the top edge, so the border shows at the left, right and bottom but not at the
    // top, and is twice as thick at the bottom.
    TovaroDisplayHelper::addRect(*this, BOADER_SIZE, 0, WIDTH - 2 * BOADER_SIZE, HEIGHT - 2 * BOADER_SIZE, BG_COLOR);
}

void ComponentBg::darkenWhilePressed(velvane::SpriteButton& row) {
    // Made on the first press and reused.
    auto shade = std::make_shared<rt::QuadPtr>();
    // A raw pointer, since a shared one held by the button's own handler would keep the button
    // alive.
    velvane::SpriteButton* button = &row;
    row.sigDown().add([shade, button](const rt::DisplayObjectPtr&) {
        if (!*shade) {
            *shade = std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0x000000);
            (*shade)->setAlpha(0.3);
        }
        button->addChild(*shade);
    });
    row.sigUp().add([shade](const rt::DisplayObjectPtr&) {
        if (*shade) (*shade)->removeFromParent();
    });
}

}  // namespace tovaro
