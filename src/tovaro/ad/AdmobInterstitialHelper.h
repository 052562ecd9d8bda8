#pragma once
// One full-screen AdMob interstitial through the ad network: kept loaded ahead of time, shown
// on request at most once every SHOW_INTERVAL_SEC seconds, waited for up to a time-out while
// it loads and opens, with the music paused and the effects muted while it is open and the
// next advert loaded as soon as it closes. On the desktop a native dialog stands in for it.
//
// A time-out counts only for the latest arming (earlier ones are dead), and the loading
// indicator is hidden once for each time it was shown.
#include <cstdint>
#include <memory>

#include "async/Future.h"

namespace rt::native {
class InterstitialAd;
}

namespace tovaro {

class AdmobInterstitialHelper {
public:
    // Construction fails: the class has static members only.
    AdmobInterstitialHelper();

    static int32_t SHOW_INTERVAL_SEC;

    // Desktop: nothing. Otherwise sets AdMob up and makes the interstitial once.
    static void init();
    // Desktop: nothing. Otherwise starts loading an advert unless one is loaded; failures
    // are silent.
    static void preload();
    // Settles with true when the advert closed, with null when the gate skipped the request or
    // the desktop dialog was dismissed; fails with the failed-load event or "timeout".
    static async::FuturePtr show(int timeout_sec = 10);
    // Takes the four listeners off the interstitial.
    static void dispose();

    // Wall-clock ms of the last show or of the last load started for a request; at first the
    // start of 1 February 1970, local time.
    static double lastShowDate();
    static void setLastShowDate(double ms);
    static const std::shared_ptr<rt::native::InterstitialAd>& interstitial();
    // Tests: no interstitial, no request, the gate open again.
    static void resetForTest();
};

}  // namespace tovaro
