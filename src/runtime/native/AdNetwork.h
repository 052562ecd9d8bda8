#pragma once
// The ad network of the device: its support tests, its set-up for an application, the
// device's advertising id and the three kinds of ad object. Every event is queued to a later
// frame (the app's Deliver phase, or step() without an app), never raised inside the call
// that caused it. Implementations: SimulatedAdNetwork (the program), FakeAdNetwork (tests).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/native/BannerView.h"
#include "runtime/native/InterstitialAd.h"
#include "runtime/native/RewardedVideoAd.h"
#include "runtime/signals/Signal.h"

namespace rt {
class App;
}

namespace rt::native {

class AdNetwork {
public:
    virtual ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The network made last that still exists, or null (no network: nothing is supported).
    static AdNetwork* current();

    // False where the device has no ad network (the desktop): nothing may be created then.
    virtual bool isSupported() const = 0;
    // Rewarded videos, tested after isSupported.
    virtual bool isRewardedVideoSupported() const = 0;
    // Sets the network up for an application; the first call counts.
    virtual void initialize(const std::string& appId) = 0;
    // Answered on a later frame by sigAdvertisingId.
    virtual void requestAdvertisingId() = 0;
    Signal<const std::string&>& sigAdvertisingId() { return sigAdvertisingId_; }

    // Each throws IllegalOperationError where the kind is not supported.
    virtual std::shared_ptr<BannerView> createBannerView() = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial() = 0;
    virtual std::shared_ptr<RewardedVideoAd> createRewardedVideo() = 0;

    // Queues fn for the next delivery; it never runs inside this call.
    void post(std::function<void()> fn);
    // Runs what was queued before this call (the app does it each frame).
    void step();
    App* app() const { return app_; }

protected:
    // With an app, deliveries run in its Deliver phase, guarded; without one, call step().
    explicit AdNetwork(App* app);

private:
    App* app_;
    std::vector<std::function<void()>> posted_;
    Signal<const std::string&> sigAdvertisingId_;
    ScopedConnection hook_;
};

}  // namespace rt::native
