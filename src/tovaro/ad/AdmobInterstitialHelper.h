#pragma once
// Interstitial adverts. Until the advert flows exist: nothing is preloaded, and on the desktop
// simulator a native dialog takes the advert's place.
#include "async/Future.h"

namespace tovaro {

class AdmobInterstitialHelper {
public:
    AdmobInterstitialHelper() = delete;

    // Starts loading an advert unless one is loaded; nothing on an emulator.
    static void preload();
    // Shows an advert; the future settles with null when it has closed.
    static async::FuturePtr show(int timeout_sec = 10);
};

}  // namespace tovaro
