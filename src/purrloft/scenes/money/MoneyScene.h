#pragma once
// The money screen, with its class-wide requests: a pending fever and a pending video-fever
// offer, raised by the fever lottery and cleared by the screen when it acts on them.
#include "purrloft/scenes/MyBaseScene.h"

namespace purrloft {

class MoneyScene : public MyBaseScene {
public:
    MoneyScene() = default;

    static bool occurWorkFever;
    static bool needShowAdVideo;

protected:
    void initDisplay() override;
};

}  // namespace purrloft
