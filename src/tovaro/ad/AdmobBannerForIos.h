#pragma once
// The AdMob banner on iOS, with the settings record's iOS banner unit id.
#include "tovaro/ad/AdmobBanner.h"

namespace tovaro {

class AdmobBannerForIos : public AdmobBanner {
public:
    AdmobBannerForIos();
};

}  // namespace tovaro
