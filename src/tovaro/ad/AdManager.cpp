/*
 * Serves the static banner calls from a single State that holds the platform's list of sources,
 * the position in it and one BannerCycle. The cycle calls choose() when it needs a banner and has
 * none, and each call moves one step along the list, so a source that was given up does not come
 * back. hide(), refresh() and stopAutoRefresh() do nothing until show() or startAutoRefresh() has
 * built the cycle.
 */
#include "tovaro/ad/AdManager.h"

#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "tovaro/ad/AdSelfBanner.h"
#include "tovaro/ad/AdmobBannerForAndroid.h"
#include "tovaro/ad/AdmobBannerForIos.h"
#include "tovaro/ad/BannerCycle.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {

enum class Source { ANDROID, IOS, SELF };

struct State {
    std::vector<Source> sources;
    size_t next = 0;
    bool listed = false;
    std::unique_ptr<BannerCycle> cycle;

    std::shared_ptr<AdBanner> choose() {
        if (!listed) {
            if (velvane::OsUtil::isAndroid())
                sources = {Source::ANDROID, Source::SELF};
            else if (velvane::OsUtil::isIos())
                sources = {Source::IOS, Source::SELF};
            else
                sources = {Source::SELF};
            listed = true;
        }
        // On Android next runs 0, 1, 2: the AdMob banner, the house banner, then null, which
        // leaves the cycle without a banner.
        if (next >= sources.size()) return nullptr;
        switch (sources[next++]) {
        case Source::ANDROID: return std::make_shared<AdmobBannerForAndroid>();
        case Source::IOS: return std::make_shared<AdmobBannerForIos>();
        case Source::SELF: break;
        }
        return std::make_shared<AdSelfBanner>();
    }

    BannerCycle& banners() {
        // Its reshow does not count the banner as shown.
        if (!cycle) cycle = std::make_unique<BannerCycle>([this] { return choose(); }, false);
        return *cycle;
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool AdManager::SHOW_AD = true;

AdManager::AdManager() { throw rt::IllegalOperationError("インスタンスを生成できません"); }

void AdManager::show() {
    if (SHOW_AD) state().banners().show();
}

void AdManager::hide() {
    if (state().cycle) state().cycle->hide();
}

void AdManager::refresh() {
    if (state().cycle) state().cycle->refresh();
}

void AdManager::showOrRefresh() {
    if (isShowBanner())
        refresh();
    else
        show();
}

// The timer may start before any show: its ticks do nothing until a banner counts as shown.
void AdManager::startAutoRefresh(double seconds) { state().banners().startAutoRefresh(seconds); }

void AdManager::stopAutoRefresh() {
    if (state().cycle) state().cycle->stopAutoRefresh();
}

bool AdManager::isShowBanner() { return state().cycle && state().cycle->isShowBanner(); }

std::shared_ptr<AdBanner> AdManager::currentBanner() { return isShowBanner() ? state().cycle->current() : nullptr; }

void AdManager::resetForTest() {
    // The cycle goes first, because its destructor disposes the current banner; the assignment
    // then clears the list and puts next back to 0.
    state().cycle.reset();
    state() = State{};
    SHOW_AD = true;
}

}  // namespace tovaro
