#pragma once
// Rewarded video adverts and the volume of video adverts. Until the advert flows exist, no
// video can be played and the volume is only kept.
#include "async/Future.h"

namespace tovaro {

class AdVideoUtil {
public:
    AdVideoUtil() = delete;

    // The sound volume of video adverts: 0 when muted, 1 otherwise.
    static void setVideoMute(bool mute);
    static double videoVolume();
    // A future of a Boolean: whether a video was watched; it never settles with an error.
    static async::FuturePtr playIncentiveAd(bool allow_fail = false, bool disable_purchased_hide_ad = false);
    // Tests: volume 1.
    static void resetForTest();
};

}  // namespace tovaro
