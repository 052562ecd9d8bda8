/*
 * Builds the offer's curtain, view and close button afresh in show() and drops them in close(), on
 * one shared instance that outlives the showing. The view's push signal leads to
 * onPushVideoButton(), which starts the video and waits for its answer. An answer of true takes
 * the window down and settles the future that show() returned, whereas the close button goes
 * straight to close() and leaves that future alone.
 */
#include "purrloft/scenes/money/MovieFeverWindow.h"

#include "async/Futures.h"
#include "tovaro/util/AdVideoUtil.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/QuadUtil.h"

namespace purrloft {

namespace {

std::shared_ptr<MovieFeverWindow>& slot() {
    static std::shared_ptr<MovieFeverWindow> window;
    return window;
}

MovieFeverWindow::VideoPlayer& videoPlayer() {
    static MovieFeverWindow::VideoPlayer player;
    return player;
}

}  // namespace

void MovieFeverWindow::setVideoPlayerForTest(VideoPlayer player) { videoPlayer() = std::move(player); }

MovieFeverWindow& MovieFeverWindow::instance() {
    if (!slot()) slot() = std::make_shared<MovieFeverWindow>();
    return *slot();
}

void MovieFeverWindow::resetForTest() {
    if (slot() && slot()->isShowing()) slot()->close();
    slot().reset();
    sigCloseWindow().removeAll();
    videoPlayer() = nullptr;
}

rt::Signal<>& MovieFeverWindow::sigCloseWindow() {
    static rt::Signal<> signal;
    return signal;
}

bool MovieFeverWindow::isShowing() const { return view_ && view_->stage(); }

async::FuturePtr MovieFeverWindow::show(const rt::DisplayObjectContainerPtr& container, double y) {
    if (isShowing()) return async::Futures::success(false);
    completer_ = async::Completer();
    curtain_ = velvane::QuadUtil::createStageSizeQuad(0x000000, 0.7);
    addChild(curtain_);
    view_ = std::make_shared<MovieFeverWindowView>();
    // Starts one view height above y 0, so the tween below slides the whole view in from the top.
    view_->setPosition(10, -view_->height());
    view_->sigPushVideoButton().add([this] { onPushVideoButton(); });
    addChild(view_);
    closeButton_ = std::make_shared<velvane::ImageButton>("close", tovaro::TovaroResourcesUtil::buttonClose());
    closeButton_->setPosition(280, 0);
    closeButton_->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { close(); });
    addChild(closeButton_);
    container->addChild(self());
    container_ = container;
    velvane::TweenBuilder::build(SLIDE_SECONDS, view_, "easeOut").moveTo(10, y).play();
    return completer_.future();
}

void MovieFeverWindow::onPushVideoButton() {
    const std::weak_ptr<MovieFeverWindow> weak = selfAs<MovieFeverWindow>();
    const auto view = view_;
    // A later show() replaces completer_, so the one belonging to this video is taken now.
    const async::Completer completer = completer_;
    const auto video = videoPlayer() ? videoPlayer()() : tovaro::AdVideoUtil::playIncentiveAd();
    video->then([weak, view, completer](const async::Any& watched) {
        if (!watched.value().isBool() || !watched.value().asBool()) return;
        // Only the window that asked closes; a later window has a future of its own.
        if (auto window = weak.lock(); window && window->view_ == view) window->close();
        // Comes after close(), so listeners of sigCloseWindow run before the future settles. It is
        // also reached when the window was closed while the video ran.
        completer.complete(true);
    });
}

void MovieFeverWindow::close() {
    // Detaching comes first: the view has then left the stage, and a listener of sigCloseWindow
    // already finds isShowing() false.
    removeChildren();
    removeFromParent();
    container_.reset();
    sigCloseWindow().dispatch();
    if (view_) view_->dispose();
    view_.reset();
    curtain_.reset();
    closeButton_.reset();
}

}  // namespace purrloft
