#pragma once
// The simulated volume extension of the ad network's video adverts: "setVolume" with one
// number keeps the volume (0 to 1) that the simulated rewarded video shows; there is no other
// sound to set on this machine.
#include "runtime/native/ExtensionContext.h"

namespace rt::native {

class AdVolumeExtension {
public:
    static constexpr const char* ID = "jp.co.orvel.ane.AdmobSetVolume";

    AdVolumeExtension() = delete;

    static ExtensionContext::Factory factory();
    // The last volume set, 1 until a call; clamped to 0..1.
    static double volume();
    static void resetForTest();
};

}  // namespace rt::native
