/*
 * Plays a script as a loop of requested steps. updateNextAction converts and runs one entry,
 * showBalloon fades its text in and waits for a tap, and onTap fades it out and requests the next
 * step. Tween callbacks go through whileAlive, because they can fire after the scene has been
 * disposed.
 */
#include "purrloft/scenes/opening/StoryScene.h"

#include <cmath>

#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureUtil_opening.h"
#include "purrloft/ui/NextTapText.h"
#include "purrloft/util/TextConverter.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

StoryScene::StoryScene(std::vector<std::string> script) : script_(std::move(script)) {}

void StoryScene::initDisplay() {
    bgButton_ = std::make_shared<velvane::ImageButton>("bg", TextureUtil_opening::TX_bg());
    // White tint: the background does not darken while pressed.
    bgButton_->setColorWhenDown(0xFFFFFF);
    addChild(bgButton_);
    kurageBody_ = std::make_shared<rt::Image>(TextureUtil_opening::TX_kurage_body());
    kurageBody_->setPosition(106, KURAGE_BODY_Y);
    kurageBody_->setTouchable(false);
    addChild(kurageBody_);
    // Kept off the display list until waitTap adds it.
    nextTapText_ = std::make_shared<NextTapText>();
    nextTapText_->setPosition(std::round((320 - nextTapText_->width()) / 2), 408);
    nextTapText_->setTouchable(false);
}

void StoryScene::disposeScene() {
    // Set before the base disposal, so callbacks fired during it are already ignored.
    sceneDisposed_ = true;
    MyBaseScene::disposeScene();
}

void StoryScene::requestNextStep() {
    setUpdateFunc([this](double dt) { updateNextAction(dt); });
}

void StoryScene::updateNextAction(double) {
    // Cleared before the entry runs, so that a step requested from within the entry is not wiped
    // out afterwards.
    setUpdateFunc(nullptr);
    if (currentSerifuIndex_ >= static_cast<int>(script_.size())) {
        onScriptEnd();
        return;
    }
    // Converted when its turn comes and not up front, so a name typed earlier in the same script
    // appears in later lines.
    const std::string text = TextConverter::convert(script_[static_cast<size_t>(currentSerifuIndex_)]);
    runEntry(text);
    // Moves on only after runEntry, which therefore still sees the index of its own entry.
    ++currentSerifuIndex_;
}

void StoryScene::runEntry(const std::string& text) { showBalloon(text); }

void StoryScene::showBalloon(const std::string& line) {
    fukidashi_ = std::make_shared<KurageFukidashi>(line, FUKIDASHI_HEIGHT);
    fukidashi_->setAlpha(0);
    addChild(fukidashi_);
    velvane::TweenBuilder::build(0.1, fukidashi_).fadeTo(1).onComplete(whileAlive([this] { waitTap(); })).play();
}

void StoryScene::waitTap(std::function<void()> alsoOnTap) {
    waitingTap_ = true;
    nextTapText_->init();
    addChild(nextTapText_);
    // Subscribed for one touch only, so quick repeated taps cannot advance the story twice.
    bgButton_->sigTouch().addOnce([this](const velvane::VelvaneButtonPtr&) { onTap(); });
    if (alsoOnTap) bgButton_->sigTouch().addOnce([fn = std::move(alsoOnTap)](const velvane::VelvaneButtonPtr&) { fn(); });
}

void StoryScene::onTap() {
    waitingTap_ = false;
    velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
    nextTapText_->removeFromParent();
    auto next = whileAlive([this] {
        // The request only sets the update function; the sleep then holds it back. With a balloon,
        // the next step comes about 0.05 + 0.6 = 0.65 seconds after the tap.
        requestNextStep();
        sleep(REST_AFTER_TAP);
    });
    // No balloon has been made yet when the script waits for a tap before its first line, so there
    // is nothing to fade.
    if (!fukidashi_) {
        next();
        return;
    }
    velvane::TweenBuilder::build(0.05, fukidashi_).fadeTo(0).onComplete(next).play();
}

std::function<void()> StoryScene::whileAlive(std::function<void()> fn) {
    // A weak pointer keeps a pending tween from prolonging the scene's life.
    std::weak_ptr<StoryScene> weak = selfAs<StoryScene>();
    return [weak, fn = std::move(fn)] {
        const auto scene = weak.lock();
        if (scene && !scene->sceneDisposed_) fn();
    };
}

}  // namespace purrloft
