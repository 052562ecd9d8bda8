#pragma once
// A rewarded video of the ad network. A load is answered by LOADED or FAILED_TO_LOAD; a show
// of a loaded video by OPENED, REWARDED when the player has earned the reward, and CLOSED
// (REWARDED always comes before CLOSED).
#include <string>

#include "runtime/native/AdObject.h"

namespace rt::native {

class RewardedVideoAd : public AdObject {
public:
    // True from the LOADED event until the video has been shown.
    virtual bool isLoaded() const = 0;
    virtual void load(const std::string& adUnitId, const AdRequest& request) = 0;
    // Throws IllegalOperationError when no video is loaded.
    virtual void show() = 0;
};

}  // namespace rt::native
