#pragma once
// The resident reel: a 180 x 180 window through which the residents of a sequence pass from top
// to bottom, one every 180 points, until it is stopped on the one entering the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "purrloft/scenes/slot/McPool.h"
#include "purrloft/scenes/slot/MovingPicture.h"
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class ResidentSlot : public velvane::ActorSprite {
public:
    // Points per second, shared by every reel.
    static inline int32_t speed = 640;
    static constexpr double SIZE = 180;

    // An empty sequence (the weights summed to 0) makes a reel that never starts.
    ResidentSlot(std::vector<int32_t> sequence, std::vector<int32_t> charaIds);

    // Answers at once the resident that will come to rest (-1 for a reel that never started)
    // and calls back when the reel has stopped. Only the first call stops the reel.
    int32_t stopSlot(std::function<void()> callback);

    bool isEmpty() const { return sequence_.empty(); }
    bool isStopping() const { return stopping_; }
    const std::vector<MovingPicturePtr>& pictures() const { return pictures_; }
    const std::shared_ptr<rt::Sprite>& window() const { return window_; }
    int32_t pos() const { return pos_; }

private:
    int32_t nextId();
    void onReachGoal(const MovingPicturePtr& picture);

    std::vector<int32_t> sequence_;
    std::vector<int32_t> charaIds_;
    int32_t pos_ = 0;
    std::unique_ptr<McPool> pool_;
    std::vector<MovingPicturePtr> pictures_;
    std::shared_ptr<rt::Sprite> window_;
    bool stopping_ = false;
    int32_t result_ = -1;
};

}  // namespace purrloft
