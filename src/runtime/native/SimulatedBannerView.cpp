/*
 * Keeps one sprite for the banner's whole life and moves it in and out of the context's layer,
 * while loads replace what the sprite holds. Loading and showing are independent: show() needs no
 * advert, and an advert that arrives while the banner is visible appears at once. After destroy(),
 * load(), show() and a second destroy() throw, and an answer still on its way is dropped.
 */
#include "runtime/native/SimulatedBannerView.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/native/AdNetwork.h"
#include "runtime/native/AdNetworkAssets.h"
#include "runtime/native/SimulatedAdContext.h"

namespace rt::native {

SimulatedBannerView::SimulatedBannerView(const std::shared_ptr<SimulatedAdContext>& context)
    : context_(context), view_(std::make_shared<Sprite>()) {
    view_->setName("adnetwork_banner");
}

// The layer holds the sprite too, so it must be taken out here or it would stay on the stage after
// its owner has gone.
SimulatedBannerView::~SimulatedBannerView() { view_->removeFromParent(); }

void SimulatedBannerView::setPlacement(AdHorizontalAlign horizontal, AdVerticalAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    place();
}

// Aligns the sprite by its nominal size, not its content, so an empty banner is placed correctly
// as well. A stage 400 wide with a banner 300 wide would give x = 0, 50 or 100 for left, centre
// and right. If the context has gone, the old position stays.
void SimulatedBannerView::place() {
    auto context = context_.lock();
    if (!context) return;
    const Stage& stage = context->app().stage();
    const double w = AdNetworkAssets::BANNER_WIDTH, h = AdNetworkAssets::BANNER_HEIGHT;
    const double x = horizontal_ == AdHorizontalAlign::LEFT     ? 0
                     : horizontal_ == AdHorizontalAlign::CENTER ? (stage.stageWidth() - w) / 2
                                                                 : stage.stageWidth() - w;
    const double y = vertical_ == AdVerticalAlign::TOP      ? 0
                     : vertical_ == AdVerticalAlign::MIDDLE ? (stage.stageHeight() - h) / 2
                                                             : stage.stageHeight() - h;
    view_->setPosition(x, y);
}

void SimulatedBannerView::load(const AdRequest&) {
    if (destroyed_) throw IllegalOperationError("The banner view has been destroyed");
    auto context = context_.lock();
    if (!context) throw IllegalOperationError("The ad network has gone");
    // A second request while one is out is answered once.
    if (loading_) return;
    loading_ = true;
    // The callback holds only a weak reference, so a pending load does not keep the view alive.
    context->answerLoad(context->script().banner, [weak = weak_from_this()](const AdEvent& e) {
        auto self = weak.lock();
        auto ctx = self ? self->context_.lock() : nullptr;
        if (!ctx || self->destroyed_) return;
        // Cleared before the dispatch, so a listener can start the next load from inside its
        // handler.
        self->loading_ = false;
        // Any other outcome leaves the previous advert and hasAdvert_ as they were.
        if (e.type == AdEventType::LOADED) {
            // Each advert is the next of the network's creatives.
            self->view_->removeChildren();
            if (TexturePtr creative = ctx->nextBanner())
                self->view_->addChild(std::make_shared<Image>(creative));
            else
                self->view_->addChild(
                    std::make_shared<Quad>(AdNetworkAssets::BANNER_WIDTH, AdNetworkAssets::BANNER_HEIGHT, 0xFFE9A8));
            self->hasAdvert_ = true;
        }
        self->dispatch(e);
    });
}

void SimulatedBannerView::show() {
    if (destroyed_) throw IllegalOperationError("The banner view has been destroyed");
    auto context = context_.lock();
    if (!context) throw IllegalOperationError("The ad network has gone");
    if (context->script().bannerShowFails) throw IllegalOperationError("The banner view cannot be shown");
    visible_ = true;
    // Placed again because the stage size may have changed since setPlacement().
    place();
    // Showing a banner already in the layer does not add it twice.
    if (view_->parent() != context->layer().get()) context->layer()->addChild(view_);
    context->raise();
}

void SimulatedBannerView::hide() {
    visible_ = false;
    view_->removeFromParent();
}

void SimulatedBannerView::destroy() {
    if (destroyed_) throw IllegalOperationError("The banner view has been destroyed");
    destroyed_ = true;
    hide();
}

}  // namespace rt::native
