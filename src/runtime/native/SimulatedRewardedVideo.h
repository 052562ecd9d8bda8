#pragma once
// The simulated network's rewarded video: a load is answered after the script's delay; a shown
// video covers the stage and counts down the script's seconds, then sends REWARDED and offers
// its close button. The skip button during the countdown closes it without the reward.
#include <memory>
#include <string>

#include "runtime/app/Timers.h"
#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/native/RewardedVideoAd.h"

namespace rt::native {

class SimulatedAdContext;

class SimulatedRewardedVideo : public RewardedVideoAd, public std::enable_shared_from_this<SimulatedRewardedVideo> {
public:
    explicit SimulatedRewardedVideo(const std::shared_ptr<SimulatedAdContext>& context);
    ~SimulatedRewardedVideo() override;

    bool isLoaded() const override { return loaded_; }
    void load(const std::string& adUnitId, const AdRequest& request) override;
    void show() override;

    bool isOpen() const { return view_ != nullptr; }
    int secondsLeft() const { return secondsLeft_; }
    // The open video's skip button (during the countdown) and close button (after it), or null.
    const std::shared_ptr<Button>& skipButton() const { return skip_; }
    const std::shared_ptr<Button>& closeButton() const { return close_; }

private:
    void tick();
    void close();
    std::shared_ptr<Button> makeButton(const char* file, int width, int height, const char* name);

    std::weak_ptr<SimulatedAdContext> context_;
    bool loaded_ = false;
    bool loading_ = false;
    std::shared_ptr<Sprite> view_;
    std::shared_ptr<TextField> countdown_;
    std::shared_ptr<Button> skip_, close_;
    int secondsLeft_ = 0;
    Timers::Id ticker_ = 0;
};

}  // namespace rt::native
