#include "tovaro/ad/BannerCycle.h"

namespace tovaro {

BannerCycle::BannerCycle(Chooser chooser, bool reshowCountsAsShown)
    : chooser_(std::move(chooser)), reshowCountsAsShown_(reshowCountsAsShown) {}

BannerCycle::~BannerCycle() {
    connections_.disconnectAll();
    if (current_) current_->dispose();
}

void BannerCycle::show() {
    wanted_ = true;
    if (isShowBanner_) return;
    if (!current_) current_ = chooser_();
    if (!current_) return;
    subscribe();
    // Held for the call: a source that fails inside its own show() is not released under it.
    const std::shared_ptr<AdBanner> banner = current_;
    banner->show();
}

void BannerCycle::hide() {
    wanted_ = false;
    if (current_) current_->hide();
    isShowBanner_ = false;
}

void BannerCycle::refresh() {
    if (!current_ || !isShowBanner_) return;
    const std::shared_ptr<AdBanner> banner = current_;
    if (!banner->refresh()) moveToNext();
}

void BannerCycle::subscribe() {
    if (connections_.size() > 0) return;
    AdBanner* banner = current_.get();
    connections_ += banner->sigSuccessReceiving().add([this](AdBanner* sender) {
        if (sender == current_.get() && wanted_) isShowBanner_ = true;
    });
    connections_ += banner->sigReshowBanner().add([this] {
        if (reshowCountsAsShown_) isShowBanner_ = true;
    });
    connections_ += banner->sigFailureReceiving().add([this](AdBanner* sender) { onFailure(sender); });
}

void BannerCycle::onFailure(AdBanner* sender) {
    if (sender != current_.get()) return;
    moveToNext();
}

void BannerCycle::moveToNext() {
    isShowBanner_ = false;
    connections_.disconnectAll();
    current_->dispose();
    retired_ = std::move(current_);
    current_.reset();
    if (wanted_)
        show();
    else
        current_ = chooser_();
}

}  // namespace tovaro
