#pragma once
// How the simulated ad network answers, read from the app's settings:
//   ads.banner, ads.interstitial, ads.video   "fill" (default), "nofill" or "fail": each load's
//                                             outcome (a fill, FAILED_TO_LOAD with the no-fill
//                                             code, or with the network-error code)
//   ads.banner-show, ads.interstitial-show,
//   ads.video-show                            "ok" (default) or "fail": show() throws
//   ads.delay-ms                              runtime ms from a load to its answer (500)
//   ads.video-seconds                         the rewarded video's countdown (5)
//   ads.rewarded-video                        "true" (default) or "false": its support test
#include <map>
#include <string>

namespace rt::native {

struct SimulatedAdScript {
    enum class Load { FILL, NO_FILL, FAIL };

    Load banner = Load::FILL;
    Load interstitial = Load::FILL;
    Load video = Load::FILL;
    bool bannerShowFails = false;
    bool interstitialShowFails = false;
    bool videoShowFails = false;
    double delayMs = 500;
    int videoSeconds = 5;
    bool rewardedVideo = true;

    // Throws ArgumentError naming the setting when a value is not one of those above.
    static SimulatedAdScript fromSettings(const std::map<std::string, std::string>& settings);
};

}  // namespace rt::native
