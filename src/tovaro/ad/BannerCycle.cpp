/*
 * Holds one current banner and moves on when it fails. show() takes a banner from the chooser if
 * there is none, subscribes to its signals and shows it; the shown flag is set by those signals,
 * not by the call. A failure signal or a refresh that returns false disposes the banner and, while
 * one is wanted, shows the next in its place.
 */
#include "tovaro/ad/BannerCycle.h"

#include "runtime/anim/DelayedCall.h"
#include "runtime/app/App.h"

namespace tovaro {

BannerCycle::BannerCycle(Chooser chooser, bool reshowCountsAsShown)
    : chooser_(std::move(chooser)), reshowCountsAsShown_(reshowCountsAsShown) {}

BannerCycle::~BannerCycle() {
    stopAutoRefresh();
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

void BannerCycle::startAutoRefresh(double seconds) {
    rt::App* app = rt::App::current();
    if (!app) return;
    stopAutoRefresh();
    autoRefresh_ = app->juggler().repeatCall([this] { refresh(); }, seconds, 2147483647);
}

void BannerCycle::stopAutoRefresh() {
    if (!autoRefresh_) return;
    if (rt::App* app = rt::App::current()) app->juggler().remove(autoRefresh_.get());
    autoRefresh_.reset();
}

void BannerCycle::subscribe() {
    if (connections_.size() > 0) return;
    AdBanner* banner = current_.get();
    connections_ += banner->sigSuccessReceiving().add([this](AdBanner* sender) {
        // A banner that finishes loading after hide() does not count as shown.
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
    // The list has to be empty again, or subscribe() would skip the next banner.
    connections_.disconnectAll();
    current_->dispose();
    // Parked instead of released, since this may run inside that banner's own failure signal.
    retired_ = std::move(current_);
    current_.reset();
    // While hidden, the next banner is only chosen; a later show() subscribes to it and shows it.
    if (wanted_)
        show();
    else
        current_ = chooser_();
}

}  // namespace tovaro
