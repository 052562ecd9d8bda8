/*
 * Runs the window as a chain of steps, each queueing the following one with next(), so no step
 * blocks. The capture fills picture_, which the window shows and which saving and sharing both
 * read. The last step queues itself again until close() sets closed_, and finalize() then gives
 * back what the steps and the constructor took. Slide, save and share finish through callbacks
 * outside this chain, so they test a weak hold on the thread before touching its members.
 */
#include "purrloft/share/ShowScreenshotWinThread.h"

#include <algorithm>
#include <cmath>

#include "purrloft/resources/TextureUtil_share.h"
#include "purrloft/share/SaveImageHelper.h"
#include "purrloft/share/ScreenShotDialog.h"
#include "purrloft/share/ShareUtil.h"
#include "purrloft/ui/GlobalTab.h"
#include "runtime/app/App.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

ShowScreenshotWinThread::ShowScreenshotWinThread(std::string shareSentence, std::function<void()> onClosed)
    : rt::threads::Thread("ShowScreenshotWinThread"),
      shareSentence_(std::move(shareSentence)),
      onClosed_(std::move(onClosed)) {
    velvane::Director& d = $d();
    if (d.isRunningScene()) {
        const auto scene = d.runningScene();
        // Held weakly, so the thread does not keep a scene alive that is left meanwhile.
        scene_ = scene;
        // Remembered before the change, so that finalize() restores it: a scene that was already
        // untouchable stays so.
        sceneWasTouchable_ = scene->touchable();
        scene->setTouchable(false);
    }
}

ShowScreenshotWinThread::Crop ShowScreenshotWinThread::cropFor(double contentScaleFactor, int fullWidth,
                                                               int fullHeight) {
    // Points become whole pixels, cut to the full capture. At scale 2 a 640 by 960 capture gives
    // 640 by 860, as 430 * 2 = 860.
    const auto pixels = [](double points, double scale, int limit) {
        const double value = std::round(points * scale);
        // Written as a negation so that a NaN, which fails every comparison, also ends as 0.
        if (!(value > 0)) return 0;
        return static_cast<int>(std::min(value, static_cast<double>(limit)));
    };
    return {pixels(CAPTURE_WIDTH, contentScaleFactor, fullWidth), pixels(CAPTURE_HEIGHT, contentScaleFactor, fullHeight)};
}

void ShowScreenshotWinThread::run() { capture(); }

void ShowScreenshotWinThread::capture() {
    rt::App* app = rt::App::current();
    rt::Renderer* renderer = app ? app->renderer() : nullptr;
    rt::Bitmap full;
    if (renderer) {
        full = renderer->drawToBitmap(app->stage());
        contentScale_ = renderer->contentScaleFactor();
    } else {
        // Without a renderer an opaque black picture at scale 1 takes the capture's place, so the
        // steps after it still have something to work on.
        full = rt::Bitmap(static_cast<int>(CAPTURE_WIDTH), 480, 0xFF000000);
        contentScale_ = 1;
    }
    const Crop crop = cropFor(contentScale_, full.width(), full.height());
    // A crop of 0 still makes a bitmap one pixel wide or high, while the copy below uses the crop
    // as it is.
    picture_ = rt::Bitmap(std::max(crop.width, 1), std::max(crop.height, 1), 0xFF000000);
    picture_.copyPixels(full, 0, 0, crop.width, crop.height, 0, 0);
    // The picture is opaque, whatever the stage's alpha.
    auto& rgba = picture_.rgba();
    // The alpha is the last of each pixel's four bytes: 3, 7, 11 and so on.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0xFF;
    full = rt::Bitmap();
    // Added only after the stage has been drawn, so the darkening is not in the picture.
    darkQuad_ = velvane::QuadUtil::createStageSizeQuad(0x000000, 0.5);
    $d().topContainer()->addChild(darkQuad_);
    next([this] { loadAtlas(); });
}

void ShowScreenshotWinThread::loadAtlas() {
    TextureUtil_share::load();
    next([this] { showWindow(); });
}

void ShowScreenshotWinThread::showWindow() {
    window_ = ScreenShotDialog::createInstance(rt::Texture::fromBitmap(picture_, contentScale_));
    window_->setName(ScreenShotDialog::NAME);
    window_->setPosition(WINDOW_X, WINDOW_START_Y);
    // No button may react during the slide; onSlidIn() turns touches on.
    window_->setTouchable(false);
    window_->sigPushSaveImageButton().add([this] { save(); });
    window_->sigPushShare().add([this] { share(); });
    $d().topContainer()->addChild(window_);
    if (GlobalTab* tab = GlobalTab::instance) tab->lock(shared_from_this());
    const std::weak_ptr<Thread> weak = weak_from_this();
    velvane::TweenBuilder::build(SLIDE_SECONDS, window_, "easeOut")
        .moveTo(WINDOW_X, WINDOW_Y)
        .onComplete([this, weak] {
            if (!weak.expired()) onSlidIn();
        })
        .play();
    next([this] { waitForClose(); });
}

// Once closed_ is set nothing more is queued, and that ends the chain.
void ShowScreenshotWinThread::waitForClose() {
    if (!closed_) next([this] { waitForClose(); });
}

void ShowScreenshotWinThread::onSlidIn() {
    // A window taken off the stage during the slide gets no close button.
    if (!window_ || !window_->parent()) return;
    closeButton_ = std::make_shared<velvane::ImageButton>("close", tovaro::TovaroResourcesUtil::buttonClose());
    closeButton_->setPosition(280, 0);
    closeButton_->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { close(); });
    // The button is a child of the top container, not of the window, so close() and finalize()
    // must remove it separately.
    $d().topContainer()->addChild(closeButton_);
    window_->setTouchable(true);
}

void ShowScreenshotWinThread::save() {
    if (savePending_) return;
    savePending_ = true;
    // Window and close button stay untouchable until the save has ended, so the player cannot
    // close the window halfway through.
    window_->setTouchable(false);
    if (closeButton_) closeButton_->setTouchable(false);
    const std::weak_ptr<Thread> weak = weak_from_this();
    const auto restore = [this, weak](const async::Any&) {
        if (weak.expired()) return;
        savePending_ = false;
        if (window_) window_->setTouchable(true);
        if (closeButton_) closeButton_->setTouchable(true);
    };
    // The same function serves success and failure, since the touches must come back either way.
    SaveImageHelper::save(picture_)->then(restore, restore);
}

void ShowScreenshotWinThread::share() {
    if (!ShareUtil::isSupported()) {
        velvane::NativeUi::showConfirmDialog("", ScreenShotDialog::NO_SHARE_MESSAGE, std::string("OK"));
        return;
    }
    // One share at a time: the sheet's answer, or its time-out, ends the one under way.
    if (sharePending_) return;
    sharePending_ = true;
    const std::weak_ptr<Thread> weak = weak_from_this();
    const auto done = [this, weak](const async::Any&) {
        // The window stays touchable during a share, so the player may have closed it and the
        // thread may be gone when the answer comes.
        if (!weak.expired()) sharePending_ = false;
    };
    ShareUtil::share(shareSentence_, &picture_)->then(done, done);
}

void ShowScreenshotWinThread::close() {
    // Only taken off the stage here, because this call comes from the button's own touch signal;
    // finalize() drops the references.
    if (closeButton_) closeButton_->removeFromParent();
    if (window_) window_->removeFromParent();
    if (darkQuad_) darkQuad_->removeFromParent();
    closed_ = true;
}

void ShowScreenshotWinThread::finalize() {
    // Also after a step has failed: nothing of the window may stay behind.
    if (closeButton_) closeButton_->removeFromParent();
    if (window_) window_->removeFromParent();
    if (darkQuad_) darkQuad_->removeFromParent();
    closeButton_.reset();
    window_.reset();
    darkQuad_.reset();
    TextureUtil_share::destroy();
    picture_ = rt::Bitmap();
    if (const auto scene = scene_.lock()) scene->setTouchable(sceneWasTouchable_);
    if (GlobalTab* tab = GlobalTab::instance) tab->unlock(shared_from_this());
    // Moved into a local and run last, when the scene and the tab bar are free again; an empty
    // callback is skipped.
    if (auto callback = std::move(onClosed_)) callback();
}

}  // namespace purrloft
