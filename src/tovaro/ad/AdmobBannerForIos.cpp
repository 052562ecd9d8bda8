/*
 * Hands the iOS id from the settings to AdmobBanner, which does the rest.
 */
#include "tovaro/ad/AdmobBannerForIos.h"

#include "tovaro/Platform.h"

namespace tovaro {

AdmobBannerForIos::AdmobBannerForIos() : AdmobBanner(Platform::appliSetting().admobPublisherIdForIos()) {}

}  // namespace tovaro
