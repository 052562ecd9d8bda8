/*
 * Runs an advert through load, show and close, with loaded_ and view_ as its state. A load can
 * start only when none is pending or ready, and show() uses up the loaded advert, so each showing
 * needs its own load. show() builds a fresh view in the context's layer, and the button's tap
 * comes back through the network's queue to close(), which drops the view and sends CLOSED.
 */
#include "runtime/native/SimulatedInterstitial.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/native/AdNetwork.h"
#include "runtime/native/AdNetworkAssets.h"
#include "runtime/native/SimulatedAdContext.h"

namespace rt::native {

namespace {
AdEvent eventOf(AdEventType type) {
    AdEvent e;
    e.type = type;
    return e;
}
}  // namespace

SimulatedInterstitial::SimulatedInterstitial(const std::shared_ptr<SimulatedAdContext>& context) : context_(context) {}

// Takes an open advert off the stage, where the layer would otherwise keep it. No CLOSED is sent
// on this path.
SimulatedInterstitial::~SimulatedInterstitial() {
    if (view_) view_->removeFromParent();
}

void SimulatedInterstitial::load(const AdRequest&) {
    auto context = context_.lock();
    if (!context) throw IllegalOperationError("The ad network has gone");
    // A repeated call is ignored without an event of its own: the pending answer, or the one
    // already given, stands for it.
    if (loading_ || loaded_) return;
    loading_ = true;
    context->answerLoad(context->script().interstitial, [weak = weak_from_this()](const AdEvent& e) {
        auto self = weak.lock();
        if (!self) return;
        self->loading_ = false;
        // Both flags are settled before the dispatch, so a LOADED listener can call show()
        // directly, and after a failure it can call load() again.
        self->loaded_ = e.type == AdEventType::LOADED;
        self->dispatch(e);
    });
}

void SimulatedInterstitial::show() {
    auto context = context_.lock();
    if (!context) throw IllegalOperationError("The ad network has gone");
    if (!loaded_) throw IllegalOperationError("No interstitial is loaded");
    if (context->script().interstitialShowFails) throw IllegalOperationError("The interstitial cannot be shown");
    // Cleared only after the checks above, so a scripted show failure leaves the advert loaded.
    loaded_ = false;
    const Stage& stage = context->app().stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    view_ = std::make_shared<Sprite>();
    view_->setName("adnetwork_interstitial");
    // The veil takes every touch while the advert is open.
    auto veil = std::make_shared<Quad>(w, h, 0x101018);
    veil->setAlpha(0.88);
    view_->addChild(veil);
    const double cardX = (w - AdNetworkAssets::CARD_WIDTH) / 2, cardY = (h - AdNetworkAssets::CARD_HEIGHT) / 2;
    // With no picture, a plain panel of the same size takes the same place, so the layout does not
    // depend on the assets.
    if (TexturePtr card = context->picture(AdNetworkAssets::INTERSTITIAL)) {
        auto image = std::make_shared<Image>(card);
        image->setPosition(cardX, cardY);
        view_->addChild(image);
    } else {
        auto panel = std::make_shared<Quad>(AdNetworkAssets::CARD_WIDTH, AdNetworkAssets::CARD_HEIGHT, 0xFFF6D5);
        panel->setPosition(cardX, cardY);
        view_->addChild(panel);
    }
    // The close button gets a plain white texture when its picture is absent, so the advert can
    // still be closed.
    TexturePtr closePicture = context->picture(AdNetworkAssets::CLOSE);
    if (!closePicture)
        closePicture = Texture::fromColor(AdNetworkAssets::CLOSE_SIZE, AdNetworkAssets::CLOSE_SIZE, 0xFFFFFFFF);
    close_ = std::make_shared<Button>(closePicture);
    close_->setName("adnetwork_close");
    close_->setPosition(w - AdNetworkAssets::CLOSE_SIZE - 6, 6);
    // Closed on the next delivery, so the button is not released inside its own event.
    close_->addEventListener(Event::TRIGGERED, [weak = weak_from_this(), ctx = context_](Event&) {
        if (auto c = ctx.lock())
            c->network().post([weak] {
                if (auto self = weak.lock()) self->close();
            });
    });
    view_->addChild(close_);
    context->layer()->addChild(view_);
    context->raise();
    // OPENED is posted, so listeners hear of it after show() has returned and the view is in
    // place.
    context->network().post([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->dispatch(eventOf(AdEventType::OPENED));
    });
}

void SimulatedInterstitial::close() {
    // Two taps can queue two closes before the first runs; the second finds no view and sends no
    // second CLOSED.
    if (!view_) return;
    view_->removeFromParent();
    view_.reset();
    close_.reset();
    // Dispatched last, when isOpen() is already false, so a listener sees the finished state.
    dispatch(eventOf(AdEventType::CLOSED));
}

}  // namespace rt::native
