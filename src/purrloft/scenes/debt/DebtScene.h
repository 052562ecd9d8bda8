#pragma once
// The debt screen; the end of a fever asks whether it is running to choose the music.
#include "velvane/display/Scene.h"

namespace purrloft {

class DebtScene : public velvane::Scene {
public:
    DebtScene() = default;

protected:
    // Nothing is drawn yet.
    void initDisplay() override {}
};

}  // namespace purrloft
