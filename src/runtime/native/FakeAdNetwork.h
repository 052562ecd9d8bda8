#pragma once
// An ad network for tests: supported or not as a test chooses, recording every object made and
// every call, and answering loads, shows and closes when the test says so. Each answer is
// queued and sent on the next delivery, as the real network's events are.
#include <memory>
#include <string>
#include <vector>

#include "runtime/native/AdNetwork.h"

namespace rt::native {

class FakeAdNetwork : public AdNetwork {
public:
    class Banner : public BannerView {
    public:
        explicit Banner(FakeAdNetwork& network) : network_(network) {}
        void setAdSize(AdSize s) override { size = s; }
        void setAdUnitId(const std::string& id) override { adUnitId = id; }
        void setPlacement(AdHorizontalAlign h, AdVerticalAlign v) override {
            horizontal = h;
            vertical = v;
        }
        void load(const AdRequest& request) override;
        void show() override;
        void hide() override;
        void destroy() override;

        // The network answers: LOADED (the view then has an advert) or FAILED_TO_LOAD.
        void answerLoaded();
        void answerFailed(int errorCode = AdEvent::ERROR_CODE_NO_FILL);

        AdSize size = AdSize::BANNER;
        std::string adUnitId;
        AdHorizontalAlign horizontal = AdHorizontalAlign::LEFT;
        AdVerticalAlign vertical = AdVerticalAlign::TOP;
        std::vector<AdRequest> loads;
        bool hasAdvert = false;
        bool visible = false;
        bool destroyed = false;
        int shows = 0;
        bool throwOnShow = false;
        bool throwOnDestroy = false;

    private:
        FakeAdNetwork& network_;
    };

    class Interstitial : public InterstitialAd {
    public:
        explicit Interstitial(FakeAdNetwork& network) : network_(network) {}
        void setAdUnitId(const std::string& id) override { adUnitId_ = id; }
        const std::string& adUnitId() const override { return adUnitId_; }
        bool isLoaded() const override { return loaded; }
        void load(const AdRequest& request) override;
        void show() override;

        void answerLoaded();
        void answerFailed(int errorCode = AdEvent::ERROR_CODE_NO_FILL);
        // The player closes the open advert.
        void close();

        std::vector<AdRequest> loads;
        bool loaded = false;
        bool open = false;
        int shows = 0;
        bool throwOnLoad = false;
        // false: a show sends no OPENED (an advert that never comes up).
        bool opensOnShow = true;

    private:
        FakeAdNetwork& network_;
        std::string adUnitId_;
    };

    class Video : public RewardedVideoAd {
    public:
        explicit Video(FakeAdNetwork& network) : network_(network) {}
        bool isLoaded() const override { return loaded; }
        void load(const std::string& adUnitId, const AdRequest& request) override;
        void show() override;

        void answerLoaded();
        void answerFailed(int errorCode = AdEvent::ERROR_CODE_NO_FILL);
        // The open video grants its reward; then the player closes it.
        void reward();
        void close();

        std::vector<std::string> loadedUnits;  // the ad unit id of each load
        std::vector<AdRequest> loads;
        bool loaded = false;
        bool open = false;
        int shows = 0;
        bool throwOnLoad = false;
        bool throwOnShow = false;

    private:
        FakeAdNetwork& network_;
    };

    explicit FakeAdNetwork(App* app = nullptr, bool supported = true);

    bool isSupported() const override { return supported; }
    bool isRewardedVideoSupported() const override { return rewardedVideoSupported; }
    void initialize(const std::string& appId) override { initializedWith.push_back(appId); }
    // Answered with advertisingId on the next delivery.
    void requestAdvertisingId() override;
    std::shared_ptr<BannerView> createBannerView() override;
    std::shared_ptr<InterstitialAd> createInterstitial() override;
    std::shared_ptr<RewardedVideoAd> createRewardedVideo() override;

    bool supported;
    bool rewardedVideoSupported = true;
    std::string advertisingId = "fake-advertising-id";
    std::vector<std::string> initializedWith;
    int advertisingIdRequests = 0;
    // Everything made, in order; the network keeps them alive.
    std::vector<std::shared_ptr<Banner>> banners;
    std::vector<std::shared_ptr<Interstitial>> interstitials;
    std::vector<std::shared_ptr<Video>> videos;

private:
    void send(AdObject& object, AdEvent event);
};

}  // namespace rt::native
