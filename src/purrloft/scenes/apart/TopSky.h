#pragma once
// The sky above the tower's roof: the sun and two clouds.
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class TopSky : public velvane::VelvaneSprite {
public:
    TopSky();
};

}  // namespace purrloft
