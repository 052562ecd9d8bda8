#pragma once
// The bottom banner's manager, reduced to what the scene base drives: show once, refresh, hide
// and an automatic refresh on the animation clock. Its first show lays the black 320 x 50
// strip at y 430 into the advert layer. Choosing and drawing the networks' banners by their
// weights is not done here: the banner is a state and the strip.
#include <cstdint>
#include <memory>

namespace rt {
class DelayedCall;
class Quad;
}  // namespace rt

namespace tovaro {

class AdManagerWithBalances {
public:
    // Construction fails: the class has static members only.
    AdManagerWithBalances();

    // false: every operation does nothing.
    static bool SHOW_AD;

    // Shows the banner unless one shows already.
    static void show();
    // Refreshes a showing banner, else shows one.
    static void showOrRefresh();
    // Hides the current banner, if any.
    static void hide();
    // Refreshes the showing banner every `seconds` on the animation clock until stopAutoRefresh.
    static void startAutoRefresh(double seconds);
    static void stopAutoRefresh();

    static bool isShowing();
    // How many times a showing banner has been refreshed.
    static int32_t refreshCount();
    // The strip laid by the first show, or null.
    static const std::shared_ptr<rt::Quad>& blackStrip();
    // Tests: nothing shown, no strip, no refresh, SHOW_AD true.
    static void resetForTest();

private:
    static void refresh();
};

}  // namespace tovaro
