#pragma once
// The program's ad network. On the phone paths (an operating-system description containing
// "Linux", "iPhone", "iPad" or "iPod") it stands in for the device's network: banners drawn in
// the banner strip, closable full-screen interstitials and rewarded videos with a countdown,
// their outcomes scripted by the app's settings (SimulatedAdScript). Elsewhere (the desktop)
// it reports no support and makes nothing. Make it after the app and let it go before.
#include <memory>
#include <string>

#include "runtime/native/AdNetwork.h"
#include "runtime/native/SimulatedAdScript.h"

namespace rt::native {

class SimulatedAdContext;

class SimulatedAdNetwork : public AdNetwork {
public:
    // The script comes from the app's settings; a bad setting throws ArgumentError.
    explicit SimulatedAdNetwork(App& app);
    SimulatedAdNetwork(App& app, SimulatedAdScript script);
    ~SimulatedAdNetwork() override;

    static bool isPhone(const std::string& os);

    bool isSupported() const override { return supported_; }
    bool isRewardedVideoSupported() const override;
    void initialize(const std::string& appId) override;
    void requestAdvertisingId() override;
    std::shared_ptr<BannerView> createBannerView() override;
    std::shared_ptr<InterstitialAd> createInterstitial() override;
    std::shared_ptr<RewardedVideoAd> createRewardedVideo() override;

    const std::string& appId() const { return appId_; }
    // The simulated device's advertising id.
    static constexpr const char* ADVERTISING_ID = "00000000-0000-4000-8000-00000000ad01";

private:
    bool supported_;
    std::shared_ptr<SimulatedAdContext> context_;
    std::string appId_;
    ScopedConnection raiseHook_;
};

}  // namespace rt::native
