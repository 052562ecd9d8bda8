/*
 * Runs the banner from one shared State. The first show() lays the strip and builds the chooser
 * before it asks the BannerCycle for a banner, since the cycle calls back into choose(), which
 * draws from that chooser. A source that fails is given up inside the cycle, which calls choose()
 * again for the next one. hide(), refresh() and stopAutoRefresh() do nothing until show() or
 * startAutoRefresh() has built the cycle.
 */
#include "tovaro/ad/AdManagerWithBalances.h"

#include <exception>
#include <optional>
#include <string>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "tovaro/ad/AdSelfBanner.h"
#include "tovaro/ad/AdmobBannerForAndroid.h"
#include "tovaro/ad/AdmobBannerForIos.h"
#include "tovaro/ad/BannerCycle.h"
#include "tovaro/ad/balance/AdBalance.h"
#include "tovaro/ad/balance/AdBalanceManager.h"
#include "velvane/Director.h"
#include "velvane/DirectorSprite.h"
#include "velvane/development/Console.h"

namespace tovaro {

namespace {

// A class name that matches neither AdMob constant gives the house banner.
std::shared_ptr<AdBanner> createBanner(const std::string& adClass) {
    if (adClass == AdBalance::ADMOB_BANNER_FOR_ANDROID) return std::make_shared<AdmobBannerForAndroid>();
    if (adClass == AdBalance::ADMOB_BANNER_FOR_IOS) return std::make_shared<AdmobBannerForIos>();
    return std::make_shared<AdSelfBanner>();
}

struct State {
    bool initialized = false;
    std::optional<velvane::WeightedRandomChoicer<std::string>> choicer;
    std::shared_ptr<rt::Quad> strip;
    std::unique_ptr<BannerCycle> cycle;

    // One class drawn by weight and taken out of the chooser; the house banner once none is left.
    std::shared_ptr<AdBanner> choose() {
        if (choicer && choicer->length() > 0 && choicer->sumWeight() > 0) {
            try {
                const std::string adClass = choicer->choice();
                // Taken out before the banner is made, so a class whose constructor throws is not
                // drawn again; that call falls through to the house banner. With two classes of
                // positive weight, the first two calls use them up and the third gives the house
                // banner.
                choicer->remove(adClass);
                return createBanner(adClass);
            } catch (const std::exception& e) {
                velvane::Console::log(std::string("banner source: ") + e.what());
            }
        }
        return std::make_shared<AdSelfBanner>();
    }

    BannerCycle& banners() {
        // With true, a reshow sets the shown flag. An AdMob banner that already has an advert
        // answers show() with the reshow signal alone, so after a hide() this is what makes
        // isShowBanner() true again.
        if (!cycle) cycle = std::make_unique<BannerCycle>([this] { return choose(); }, true);
        return *cycle;
    }
};

State& state() {
    static State s;
    return s;
}

void layStrip() {
    State& s = state();
    velvane::Director* director = velvane::Director::existing();
    velvane::DirectorSprite* root = director ? director->directorSprite() : nullptr;
    // Without a director or root sprite there is no layer to add to, and blackStrip() stays null.
    if (!root) return;
    s.strip = std::make_shared<rt::Quad>(320, 50, 0x000000);
    s.strip->setPosition(0, 430);
    root->adContainer(velvane::velvane_internal)->addChild(s.strip);
}

}  // namespace

bool AdManagerWithBalances::SHOW_AD = true;

AdManagerWithBalances::AdManagerWithBalances() { throw rt::IllegalOperationError("インスタンスを生成できません"); }

void AdManagerWithBalances::show() {
    if (!SHOW_AD) return;
    State& s = state();
    if (!s.initialized) {
        layStrip();
        // Built once a run: weights applied later count from the next run, through the cache.
        s.choicer = AdBalanceManager::createChoicer();
        s.initialized = true;
    }
    s.banners().show();
}

void AdManagerWithBalances::hide() {
    if (state().cycle) state().cycle->hide();
}

void AdManagerWithBalances::refresh() {
    if (state().cycle) state().cycle->refresh();
}

void AdManagerWithBalances::showOrRefresh() {
    if (isShowBanner())
        refresh();
    else
        show();
}

void AdManagerWithBalances::startAutoRefresh(double seconds) { state().banners().startAutoRefresh(seconds); }

void AdManagerWithBalances::stopAutoRefresh() {
    if (state().cycle) state().cycle->stopAutoRefresh();
}

bool AdManagerWithBalances::isShowBanner() { return state().cycle && state().cycle->isShowBanner(); }

std::shared_ptr<AdBanner> AdManagerWithBalances::currentBanner() {
    return isShowBanner() ? state().cycle->current() : nullptr;
}

std::shared_ptr<AdBanner> AdManagerWithBalances::currentSource() {
    // Unlike currentBanner(), this also gives a source that is hidden or whose advert is still
    // loading.
    return state().cycle ? state().cycle->current() : nullptr;
}

const std::shared_ptr<rt::Quad>& AdManagerWithBalances::blackStrip() { return state().strip; }

void AdManagerWithBalances::resetForTest() {
    State& s = state();
    if (s.strip) s.strip->removeFromParent();
    s.cycle.reset();
    s.choicer.reset();
    s.strip.reset();
    s.initialized = false;
    SHOW_AD = true;
}

}  // namespace tovaro
