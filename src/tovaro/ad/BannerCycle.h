#pragma once
// The part the two banner managers share: the current source, whether it counts as on screen,
// and the move to the next source when one fails. Sources come from a chooser the manager
// gives; a failed source is released only at the next failure, never inside its own call.
// A source that fails while no banner is wanted (after hide()) is replaced at once, but the
// next one is shown only by the next show(); an advert that arrives after hide() waits for
// the next show(), which shows it again.
#include <functional>
#include <memory>

#include "tovaro/ad/AdBanner.h"

namespace rt {
class DelayedCall;
}

namespace tovaro {

class BannerCycle {
public:
    // Makes the next source; null when there is none.
    using Chooser = std::function<std::shared_ptr<AdBanner>()>;

    BannerCycle(Chooser chooser, bool reshowCountsAsShown);
    ~BannerCycle();
    BannerCycle(const BannerCycle&) = delete;
    BannerCycle& operator=(const BannerCycle&) = delete;

    void show();
    void hide();
    void refresh();
    // refresh() every `seconds` on the shared animation clock (one repeating call at a time:
    // an earlier one would refresh for ever).
    void startAutoRefresh(double seconds);
    void stopAutoRefresh();
    bool isShowBanner() const { return isShowBanner_; }
    const std::shared_ptr<AdBanner>& current() const { return current_; }

private:
    void subscribe();
    void onFailure(AdBanner* sender);
    void moveToNext();

    Chooser chooser_;
    bool reshowCountsAsShown_;
    std::shared_ptr<AdBanner> current_;
    std::shared_ptr<AdBanner> retired_;
    bool isShowBanner_ = false;
    bool wanted_ = false;
    rt::ConnectionList connections_;
    std::shared_ptr<rt::DelayedCall> autoRefresh_;
};

}  // namespace tovaro
