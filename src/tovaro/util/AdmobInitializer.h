#pragma once
// Sets the ad network up for AdMob once per run, before the first banner, interstitial or
// video object is made, and keeps the device's advertising id once the network reports it.
// The id only names this device as a test device while the development switch is on.
#include <optional>
#include <string>

#include "runtime/native/AdTypes.h"

namespace rt::native {
class AdNetwork;
}

namespace tovaro {

class AdmobInitializer {
public:
    // Construction fails: the class has static members only.
    AdmobInitializer();

    // Once, where the network is supported: listens for the advertising id, asks for it and
    // initialises AdMob with the banner ad unit id of the operating system.
    static void initialize();
    static bool alreadyInitialized();
    // Absent until the network has reported it.
    static const std::optional<std::string>& advertisingIdInfo();

    // The ad network where it exists and reports support; null elsewhere.
    static rt::native::AdNetwork* supportedNetwork();
    // One ad request; with the development switch on and the advertising id known, this device
    // is named as a test device.
    static rt::native::AdRequest createRequest();

    // Tests: not initialised, no id, no listener.
    static void resetForTest();
};

}  // namespace tovaro
