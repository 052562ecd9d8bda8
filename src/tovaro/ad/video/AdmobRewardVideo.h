#pragma once
// Rewarded videos of AdMob through the ad network. A preload that times out leaves the video
// that arrives later for the next preload.
#include <memory>
#include <optional>
#include <string>

#include "async/Completer.h"
#include "runtime/native/RewardedVideoAd.h"
#include "tovaro/ad/video/RewardVideo.h"

namespace tovaro {

// Made with std::make_shared: its pending callbacks hold it weakly.
class AdmobRewardVideo : public RewardVideo, public std::enable_shared_from_this<AdmobRewardVideo> {
public:
    // The network's test units, used while the development switch is on.
    static constexpr const char* TEST_UNIT_ANDROID = "test-rewarded-video-android";
    static constexpr const char* TEST_UNIT_IOS = "test-rewarded-video-ios";

    AdmobRewardVideo() = default;

    bool init() override;
    async::FuturePtr preload(double timeout = 15) override;
    async::FuturePtr play(double preloadTimeout = 15) override;
    rt::Signal<bool>& sigEndPlay() override { return sigEndPlay_; }

    // The rewarded-video unit id of the operating system; empty off the phones.
    static std::string adUnitId();
    bool initialized() const { return initialized_; }
    const std::shared_ptr<rt::native::RewardedVideoAd>& rewardedVideoAd() const { return rewardedVideoAd_; }

private:
    // The listeners of the latest load and of the playing video; the callbacks hold them weakly.
    struct LoadListeners;
    struct PlayListeners;

    bool initialized_ = false;
    std::shared_ptr<rt::native::RewardedVideoAd> rewardedVideoAd_;
    std::optional<async::Completer> preloadCompleter_;
    rt::Signal<bool> sigEndPlay_;
    std::shared_ptr<LoadListeners> loadListeners_;
    std::shared_ptr<PlayListeners> playListeners_;
};

}  // namespace tovaro
