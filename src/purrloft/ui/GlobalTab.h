#pragma once
// The tab bar near the bottom of the stage: five tabs that switch between the five main screens
// (work, building, money, debt, other).
#include "runtime/display/DisplayObjectContainer.h"

namespace purrloft {

class GlobalTab : public rt::Sprite {
public:
    static constexpr double INIT_Y = 385;
    static constexpr double HEIGHT = 45;
    // The tab bar built last (null once it is gone).
    static GlobalTab* instance;

    GlobalTab();
    ~GlobalTab() override;
};

}  // namespace purrloft
