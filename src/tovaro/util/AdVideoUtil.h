#pragma once
// The rewarded-video flow behind the fever offer: a network probe, then an AdMob rewarded
// video, or an interstitial when the network is slow; its own dialogs when the video is
// interrupted or fails; and the volume of video adverts. One flow runs at a time: a call while
// one runs gets the running flow's future and starts nothing.
#include <cstdint>

#include "async/Future.h"

namespace tovaro {

class AdVideoUtil {
public:
    // Construction fails: the class has static members only.
    AdVideoUtil();

    // A future of a Boolean, settled exactly once and never with an error: true when the
    // player earned the reward. allow_fail turns a failure into a reward.
    static async::FuturePtr playIncentiveAd(bool allow_fail = false);
    // Nothing on the desktop; elsewhere the volume extension's setVolume.
    static void setVolume(double volume);
    // setVolume(0) when mute, else setVolume(1).
    static void setVideoMute(bool mute);

    // The probe result of the running (or last) flow in ms, or -1.
    static int32_t checkTime();
    // Tests: no flow, no video source, a new volume client.
    static void resetForTest();
};

}  // namespace tovaro
