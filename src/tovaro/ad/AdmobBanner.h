#pragma once
// The AdMob banner through the ad network: one banner view of the standard size, centred at
// the bottom of the screen, loading an advert on its first show. AdmobBannerForAndroid and
// AdmobBannerForIos differ only in their ad unit id.
#include <memory>
#include <string>

#include "runtime/native/BannerView.h"
#include "tovaro/ad/AdBanner.h"

namespace tovaro {

class AdmobBanner : public AdBanner {
public:
    ~AdmobBanner() override;

    void show() override;
    void hide() override;
    bool refresh() override;
    void dispose() override;

    bool visible() const { return visible_; }
    // True while a load request is out.
    bool readyShowing() const { return readyShowing_; }
    // True once an advert has been received.
    bool hasAdBanner() const { return hasAdBanner_; }

protected:
    // Where the network is supported: initialises AdMob and makes the view with that unit id.
    explicit AdmobBanner(const std::string& adUnitId);
    const std::shared_ptr<rt::native::BannerView>& view() const { return adView_; }

private:
    void onLoaded();
    void onFailed();

    std::shared_ptr<rt::native::BannerView> adView_;
    rt::ConnectionList listeners_;
    bool visible_ = false;
    bool readyShowing_ = false;
    bool hasAdBanner_ = false;
};

}  // namespace tovaro
