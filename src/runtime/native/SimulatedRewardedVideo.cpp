/*
 * Plays a pretend video as a countdown: load() readies it, show() builds the view and starts a
 * one-second ticker, and tick() counts down to the reward. Until then the view has a skip button;
 * at zero it is replaced by a close button. Both lead to close(), so CLOSED follows in either
 * case, and REWARDED comes before it only if the countdown ran out. The view, its buttons and
 * ticker_ belong to one showing and are cleared together.
 */
#include "runtime/native/SimulatedRewardedVideo.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/native/AdNetwork.h"
#include "runtime/native/AdNetworkAssets.h"
#include "runtime/native/AdVolumeExtension.h"
#include "runtime/native/SimulatedAdContext.h"

namespace rt::native {

namespace {
AdEvent eventOf(AdEventType type) {
    AdEvent e;
    e.type = type;
    return e;
}

// Zero switches from the remaining seconds to the message that the reward has been earned.
std::string countdownText(int seconds) {
    return seconds > 0 ? "あと " + std::to_string(seconds) + " 秒で報酬がもらえます" : "報酬を獲得しました";
}
}  // namespace

SimulatedRewardedVideo::SimulatedRewardedVideo(const std::shared_ptr<SimulatedAdContext>& context) : context_(context) {}

// The ticker lives in the context, so it must be cancelled here, and the layer's hold on the view
// is released. Neither step sends an event.
SimulatedRewardedVideo::~SimulatedRewardedVideo() {
    if (auto context = context_.lock()) context->cancel(ticker_);
    if (view_) view_->removeFromParent();
}

void SimulatedRewardedVideo::load(const std::string&, const AdRequest&) {
    auto context = context_.lock();
    if (!context) throw IllegalOperationError("The ad network has gone");
    if (loading_ || loaded_) return;
    loading_ = true;
    context->answerLoad(context->script().video, [weak = weak_from_this()](const AdEvent& e) {
        auto self = weak.lock();
        if (!self) return;
        self->loading_ = false;
        // Set before the dispatch so that a listener can show the video from its LOADED handler.
        self->loaded_ = e.type == AdEventType::LOADED;
        self->dispatch(e);
    });
}

std::shared_ptr<Button> SimulatedRewardedVideo::makeButton(const char* file, int width, int height, const char* name) {
    auto context = context_.lock();
    TexturePtr picture = context ? context->picture(file) : nullptr;
    if (!picture) picture = Texture::fromColor(width, height, 0xFFFFFFFF);
    auto button = std::make_shared<Button>(picture);
    button->setName(name);
    // Closed on the next delivery, so the button is not released inside its own event.
    button->addEventListener(Event::TRIGGERED, [weak = weak_from_this(), ctx = context_](Event&) {
        if (auto c = ctx.lock())
            c->network().post([weak] {
                if (auto self = weak.lock()) self->close();
            });
    });
    return button;
}

void SimulatedRewardedVideo::show() {
    auto context = context_.lock();
    if (!context) throw IllegalOperationError("The ad network has gone");
    if (!loaded_) throw IllegalOperationError("No video is loaded");
    if (context->script().videoShowFails) throw IllegalOperationError("The video cannot be shown");
    // One load pays for one showing. A throw above leaves the video loaded.
    loaded_ = false;
    const Stage& stage = context->app().stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    view_ = std::make_shared<Sprite>();
    view_->setName("adnetwork_video");
    view_->addChild(std::make_shared<Quad>(w, h, 0x000000));
    // The picture sits 20 above the centre, and the countdown line is placed 24 below its lower
    // edge.
    const double videoX = (w - AdNetworkAssets::VIDEO_WIDTH) / 2, videoY = (h - AdNetworkAssets::VIDEO_HEIGHT) / 2 - 20;
    if (TexturePtr picture = context->picture(AdNetworkAssets::VIDEO)) {
        auto image = std::make_shared<Image>(picture);
        image->setPosition(videoX, videoY);
        view_->addChild(image);
    } else {
        auto panel = std::make_shared<Quad>(AdNetworkAssets::VIDEO_WIDTH, AdNetworkAssets::VIDEO_HEIGHT, 0x8EE3C8);
        panel->setPosition(videoX, videoY);
        view_->addChild(panel);
    }
    secondsLeft_ = context->script().videoSeconds;
    countdown_ = std::make_shared<TextField>(w, 30, countdownText(secondsLeft_), context->fontName(), 16, 0xFFFFFF);
    countdown_->setPosition(0, videoY + AdNetworkAssets::VIDEO_HEIGHT + 24);
    view_->addChild(countdown_);
    // The video's sound follows the volume extension.
    auto sound = std::make_shared<TextField>(200, 20, AdVolumeExtension::volume() > 0 ? "音声: オン" : "音声: オフ",
                                             context->fontName(), 12, 0xB8B8C4);
    sound->setHAlign("left");
    sound->setPosition(10, 14);
    view_->addChild(sound);
    skip_ = makeButton(AdNetworkAssets::SKIP, AdNetworkAssets::SKIP_WIDTH, AdNetworkAssets::SKIP_HEIGHT,
                       "adnetwork_skip");
    skip_->setPosition(w - AdNetworkAssets::SKIP_WIDTH - 8, 8);
    view_->addChild(skip_);
    context->layer()->addChild(view_);
    context->raise();
    // The first tick comes after a full interval, so a count of 5 is rewarded on the fifth tick,
    // about five seconds after show(). The weak capture keeps the ticker from prolonging this
    // object's life.
    ticker_ = context->every(1000, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->tick();
    });
    context->network().post([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->dispatch(eventOf(AdEventType::OPENED));
    });
}

void SimulatedRewardedVideo::tick() {
    // A tick that arrives after closing or after the reward does nothing, so one showing is
    // rewarded at most once.
    if (!view_ || secondsLeft_ <= 0) return;
    --secondsLeft_;
    countdown_->setText(countdownText(secondsLeft_));
    if (secondsLeft_ > 0) return;
    auto context = context_.lock();
    if (!context) return;
    // Zero marks that no ticker is running, so close() will not later pass on an id that has
    // ended.
    context->cancel(ticker_);
    ticker_ = 0;
    skip_->removeFromParent();
    skip_.reset();
    // The buttons are exchanged before REWARDED goes out, so a listener already finds
    // closeButton() set and skipButton() null.
    close_ = makeButton(AdNetworkAssets::CLOSE, AdNetworkAssets::CLOSE_SIZE, AdNetworkAssets::CLOSE_SIZE,
                        "adnetwork_close");
    close_->setPosition(context->app().stage().stageWidth() - AdNetworkAssets::CLOSE_SIZE - 6, 6);
    view_->addChild(close_);
    // The type and amount are the same for each reward; neither comes from the script.
    AdEvent reward = eventOf(AdEventType::REWARDED);
    reward.rewardType = "fever";
    reward.rewardAmount = 1;
    dispatch(reward);
}

void SimulatedRewardedVideo::close() {
    // Guards against a second queued tap, which would otherwise send CLOSED twice.
    if (!view_) return;
    // Skipping leaves the ticker running, so it is stopped before the view and countdown text it
    // works on are released.
    if (auto context = context_.lock()) context->cancel(ticker_);
    ticker_ = 0;
    view_->removeFromParent();
    view_.reset();
    countdown_.reset();
    skip_.reset();
    close_.reset();
    dispatch(eventOf(AdEventType::CLOSED));
}

}  // namespace rt::native
