#pragma once
// The older banner manager with a fixed order of sources: on Android the AdMob banner for
// Android, then the house banner; on iOS the one for iOS, then the house banner; elsewhere the
// house banner alone. Once the list is used up show() does nothing. Nothing in the game drives
// it; the house banner reads its SHOW_AD.
#include <memory>

#include "tovaro/ad/AdBanner.h"

namespace tovaro {

class AdManager {
public:
    // Construction fails: the class has static members only.
    AdManager();

    static bool SHOW_AD;

    static void show();
    static void hide();
    static void refresh();
    static void showOrRefresh();
    static void startAutoRefresh(double seconds);
    static void stopAutoRefresh();
    static bool isShowBanner();
    static std::shared_ptr<AdBanner> currentBanner();
    // Tests: the list from the start again, SHOW_AD true.
    static void resetForTest();
};

}  // namespace tovaro
