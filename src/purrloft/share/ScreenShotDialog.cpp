/*
 * Lays out the window at fixed positions: the platform window first, then the scaled picture and
 * the two buttons over it. The buttons do no work of their own; each tap is passed on as a signal,
 * and the thread started by show() listens to both.
 */
#include "purrloft/share/ScreenShotDialog.h"

#include "purrloft/share/ShowScreenshotWinThread.h"
#include "runtime/base/Error.h"
#include "runtime/display/Event.h"
#include "tovaro/display/TovaroDisplayHelper.h"

namespace purrloft {

void ScreenShotDialog::show(const std::string& shareSentence, std::function<void()> onClosed) {
    auto thread = std::make_shared<ShowScreenshotWinThread>(shareSentence, std::move(onClosed));
    thread->start();
}

std::shared_ptr<ScreenShotDialog> ScreenShotDialog::createInstance(const rt::TexturePtr& picture) {
    // make_shared needs a public constructor, but Key is private, so outside code cannot name it
    // to get past this method.
    return std::make_shared<ScreenShotDialog>(Key{}, picture);
}

ScreenShotDialog::ScreenShotDialog() { throw rt::IllegalOperationError("直接コンストラクタを呼び出すことはできません"); }

ScreenShotDialog::ScreenShotDialog(Key, const rt::TexturePtr& picture) {
    addChild(tovaro::TovaroDisplayHelper::createPlatfromWin(WIDTH, HEIGHT));
    screenshot_ = std::make_shared<rt::Image>(picture);
    screenshot_->setScale(PICTURE_SCALE);
    screenshot_->setPosition(std::round((WIDTH - screenshot_->width()) / 2), 20);
    addChild(screenshot_);
    saveButton_ = std::make_shared<rt::controls::Button>(SAVE_LABEL);
    saveButton_->setPosition(52, 338);
    // The listener captures a plain this: a shared hold would form a cycle from window to button
    // to listener and back.
    saveButton_->addEventListener(rt::Event::TRIGGERED, [this](rt::Event&) { sigPushSaveImageButton_.dispatch(); });
    addChild(saveButton_);
    shareButton_ = std::make_shared<rt::controls::Button>(SHARE_LABEL);
    shareButton_->setPosition(168, 338);
    shareButton_->addEventListener(rt::Event::TRIGGERED, [this](rt::Event&) { sigPushShare_.dispatch(); });
    addChild(shareButton_);
}

}  // namespace purrloft
