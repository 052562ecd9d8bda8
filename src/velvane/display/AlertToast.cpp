/*
 * Builds the toast from a 320 by 30 bar and a text field of the same size, added second so that it
 * draws over the bar.
 */
#include "velvane/display/AlertToast.h"

#include <memory>

#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

namespace velvane {

AlertToast::AlertToast(const std::string& text, double seconds, int y) {
    setPosition(0, y);
    auto bar = std::make_shared<rt::Quad>(320, 30, 0x000000);
    bar->setAlpha(0.7);
    addChild(bar);
    auto field = std::make_shared<rt::TextField>(320, 30, text, rt::TextField::DEFAULT_FONT, 14, 0xFFFFFF);
    field->setHAlign("left");
    field->setPosition(6, 1);
    addChild(field);
    setLife(seconds);
}

}  // namespace velvane
