#pragma once
// The base of the game's scenes: a banner-carrying scene that checks for a tutorial step each
// time it becomes active and is never render-cached while inactive. On every activation the
// listeners run in this order: those the scene adds in initDisplay, the banner step, the
// tutorial check, those the scene adds in initAfterDisplay.
#include "tovaro/ad/AdScene.h"

namespace purrloft {

class MyBaseScene : public tovaro::AdScene {
public:
    bool isFlattenWhenDeactive() const override { return false; }

protected:
    MyBaseScene();

    void initBaseAfterDisplay() final;
    // The tutorial's one entry, run on each activation.
    virtual void checkStartTutorial();
};

}  // namespace purrloft
