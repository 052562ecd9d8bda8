#pragma once
// The base of the game's scenes: a banner-carrying scene that checks for a tutorial step each
// time it becomes active and is never render-cached while inactive.
#include "tovaro/ad/AdScene.h"

namespace purrloft {

class MyBaseScene : public tovaro::AdScene {
public:
    MyBaseScene() = default;

    // After the banner's reaction, a tutorial step may start.
    void activate(const velvane::ScenePtr& prevScene) override;
    bool isFlattenWhenDeactive() const override { return false; }
};

}  // namespace purrloft
