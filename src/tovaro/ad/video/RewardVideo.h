#pragma once
// One source of rewarded videos.
#include "async/Future.h"
#include "runtime/signals/Signal.h"

namespace tovaro {

class RewardVideo {
public:
    virtual ~RewardVideo() = default;

    // Sets the source up; true only on the call that set it up.
    virtual bool init() = 0;
    // Settles with a value once a video is loaded; fails on a load failure or after timeout
    // seconds (0 or less: no limit).
    virtual async::FuturePtr preload(double timeout = 15) = 0;
    // Shows the video (preloading first when none is loaded); settles with true when the reward
    // was earned and fails otherwise.
    virtual async::FuturePtr play(double preloadTimeout = 15) = 0;
    // Sent when a video closes: whether the reward was earned.
    virtual rt::Signal<bool>& sigEndPlay() = 0;
};

}  // namespace tovaro
