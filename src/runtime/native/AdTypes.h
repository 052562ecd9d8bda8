#pragma once
// Plain data of the ad network: the events its objects send, the request a load carries and
// the banner's size and placement.
#include <string>
#include <vector>

namespace rt::native {

enum class AdEventType { LOADED, FAILED_TO_LOAD, OPENED, CLOSED, REWARDED };

// "loaded", "failedToLoad", "opened", "closed", "rewarded".
const char* adEventTypeName(AdEventType type);

struct AdEvent {
    // Error codes of a failed load.
    static constexpr int ERROR_CODE_INTERNAL_ERROR = 0;
    static constexpr int ERROR_CODE_INVALID_REQUEST = 1;
    static constexpr int ERROR_CODE_NETWORK_ERROR = 2;
    static constexpr int ERROR_CODE_NO_FILL = 3;

    AdEventType type = AdEventType::LOADED;
    int errorCode = 0;
    std::string message;
    // REWARDED: what was earned.
    std::string rewardType;
    double rewardAmount = 0;

    // "[AdEvent type=failedToLoad errorCode=3 message=No fill]"
    std::string toString() const;
};

// One ad request; test devices are named by advertising id.
struct AdRequest {
    std::vector<std::string> testDevices;
    AdRequest& addTestDevice(std::string advertisingId) {
        testDevices.push_back(std::move(advertisingId));
        return *this;
    }
};

// The standard banner: 320 x 50 points.
enum class AdSize { BANNER };
enum class AdHorizontalAlign { LEFT, CENTER, RIGHT };
enum class AdVerticalAlign { TOP, MIDDLE, BOTTOM };

}  // namespace rt::native
