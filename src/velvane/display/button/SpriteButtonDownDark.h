#pragma once
// A sprite button that darkens its face while pressed with a black cover at alpha 0.3, made on
// the first press at the button's layout size of that moment and kept at that size.
#include "runtime/display/Quad.h"
#include "velvane/display/button/SpriteButton.h"

namespace velvane {

class SpriteButtonDownDark : public SpriteButton {
public:
    explicit SpriteButtonDownDark(rt::DisplayObjectPtr upSprite);

private:
    rt::QuadPtr cover_;
};

}  // namespace velvane
