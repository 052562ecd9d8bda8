#pragma once
// One weight of a banner network: how often its banner class is chosen.
#include <cstdint>
#include <string>

namespace tovaro {

class AdBalance {
public:
    // The banner classes the weights can name.
    static constexpr const char* ADMOB_BANNER_FOR_IOS = "AdmobBannerForIos";
    static constexpr const char* ADMOB_BANNER_FOR_ANDROID = "AdmobBannerForAndroid";

    AdBalance(int32_t weight, std::string adClass) : weight_(weight), adClass_(std::move(adClass)) {}

    int32_t weight() const { return weight_; }
    const std::string& adClass() const { return adClass_; }

private:
    int32_t weight_;
    std::string adClass_;
};

}  // namespace tovaro
