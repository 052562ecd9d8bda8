#pragma once
// The bottom banner's manager that the scene base drives. At the first show of a run the
// banner weights known then become a chooser of banner classes; each time no source is current
// one class is drawn by weight and removed, so every network is tried at most once a run; when
// none is left (or no weight is positive) the house banner is used, and it never fails. The
// first show also lays the black 320 x 50 strip at y 430 into the advert layer, under any banner.
#include <memory>

#include "tovaro/ad/AdBanner.h"

namespace rt {
class Quad;
}

namespace tovaro {

class AdManagerWithBalances {
public:
    // Construction fails: the class has static members only.
    AdManagerWithBalances();

    // Master switch; false: show() does nothing.
    static bool SHOW_AD;

    static void show();
    // Hides the current banner, if any; isShowBanner() becomes false.
    static void hide();
    // Only while a banner counts as shown: asks it for a fresh advert, and moves to the next
    // source when it gives up.
    static void refresh();
    static void showOrRefresh();
    // refresh() every `seconds` on the shared animation clock until stopAutoRefresh().
    static void startAutoRefresh(double seconds);
    static void stopAutoRefresh();

    // The current banner counts as on screen.
    static bool isShowBanner();
    // The current banner while isShowBanner(), else null.
    static std::shared_ptr<AdBanner> currentBanner();
    // The current source whether shown or not (tests).
    static std::shared_ptr<AdBanner> currentSource();
    // The strip laid by the first show, or null.
    static const std::shared_ptr<rt::Quad>& blackStrip();
    // Tests: the current source disposed, no strip, no chooser, SHOW_AD true.
    static void resetForTest();
};

}  // namespace tovaro
