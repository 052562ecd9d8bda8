/*
 * Hands the Android id from the settings to AdmobBanner, which does the rest.
 */
#include "tovaro/ad/AdmobBannerForAndroid.h"

#include "tovaro/Platform.h"

namespace tovaro {

AdmobBannerForAndroid::AdmobBannerForAndroid() : AdmobBanner(Platform::appliSetting().admobPublisherIdForAndroid()) {}

}  // namespace tovaro
