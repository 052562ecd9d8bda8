/*
 * Wraps a native banner view and turns its load events into the banner signals. show() either puts
 * up the advert it has and signals a reshow, or starts one load; onLoaded() then reports success
 * and shows the view if it is still wanted, while onFailed() reports failure. Where the network is
 * not supported there is no view, and show() reports failure at once so that the owner can move
 * on.
 */
#include "tovaro/ad/AdmobBanner.h"

#include <exception>

#include "runtime/native/AdNetwork.h"
#include "tovaro/util/AdmobInitializer.h"

namespace tovaro {

AdmobBanner::AdmobBanner(const std::string& adUnitId) {
    rt::native::AdNetwork* network = AdmobInitializer::supportedNetwork();
    if (!network) return;
    AdmobInitializer::initialize();
    adView_ = network->createBannerView();
    adView_->setAdSize(rt::native::AdSize::BANNER);
    adView_->setAdUnitId(adUnitId);
    adView_->setPlacement(rt::native::AdHorizontalAlign::CENTER, rt::native::AdVerticalAlign::BOTTOM);
    listeners_ += adView_->on(rt::native::AdEventType::LOADED).add([this](const rt::native::AdEvent&) { onLoaded(); });
    listeners_ +=
        adView_->on(rt::native::AdEventType::FAILED_TO_LOAD).add([this](const rt::native::AdEvent&) { onFailed(); });
}

AdmobBanner::~AdmobBanner() { listeners_.disconnectAll(); }

void AdmobBanner::show() {
    visible_ = true;
    if (hasAdBanner_) {
        try {
            adView_->show();
        } catch (const std::exception&) {
            // The view lost its advert: load a new one.
            hasAdBanner_ = false;
            show();
            return;
        }
        sigReshowBanner().dispatch();
        return;
    }
    if (readyShowing_) return;
    if (!adView_) {
        sigFailureReceiving().dispatch(this);
        return;
    }
    // Set before the load: onLoaded() and onFailed() clear it, and a load that reports at once
    // must find it set.
    readyShowing_ = true;
    try {
        refresh();
    } catch (const std::exception&) {
        readyShowing_ = false;
        sigFailureReceiving().dispatch(this);
    }
}

void AdmobBanner::hide() {
    visible_ = false;
    if (adView_) adView_->hide();
}

bool AdmobBanner::refresh() {
    if (adView_) adView_->load(AdmobInitializer::createRequest());
    // A load that fails later is reported through the failure signal, not through this result.
    return true;
}

void AdmobBanner::dispose() {
    listeners_.disconnectAll();
    if (!adView_) return;
    try {
        adView_->destroy();
    } catch (const std::exception&) {
        // A view that cannot be destroyed is simply dropped.
    }
    adView_.reset();
}

void AdmobBanner::onLoaded() {
    hasAdBanner_ = true;
    readyShowing_ = false;
    sigSuccessReceiving().dispatch(this);
    // Checked after the signal, because a handler may have hidden or disposed this banner.
    if (!visible_ || !adView_) return;
    try {
        adView_->show();
    } catch (const std::exception&) {
        hasAdBanner_ = false;
        show();
    }
}

void AdmobBanner::onFailed() {
    readyShowing_ = false;
    sigFailureReceiving().dispatch(this);
}

}  // namespace tovaro
