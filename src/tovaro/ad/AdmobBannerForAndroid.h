#pragma once
// The AdMob banner on Android, with the settings record's Android banner unit id.
#include "tovaro/ad/AdmobBanner.h"

namespace tovaro {

class AdmobBannerForAndroid : public AdmobBanner {
public:
    AdmobBannerForAndroid();

    // The banner view, null where the ad network is not supported.
    const std::shared_ptr<rt::native::BannerView>& adView() const { return view(); }
};

}  // namespace tovaro
