#include "velvane/sound/XSound.h"

#include <algorithm>
#include <cmath>

#include "runtime/app/App.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundMixer.h"
#include "velvane/sound/XSoundManager.h"

namespace velvane {

namespace {
double clampVolume(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
}  // namespace

XSound::XSound(std::shared_ptr<const rt::Sound> sound, std::string name, double volume, rt::Timers* timers)
    : sound_(std::move(sound)),
      name_(std::move(name)),
      volume_(clampVolume(volume)),
      timers_(timers),
      sigCompletePlay_(std::make_shared<EventSignal>()),
      sigCompleteFadeIn_(std::make_shared<EventSignal>()),
      sigCompleteFadeOut_(std::make_shared<EventSignal>()) {}

XSound::~XSound() {
    // The channel plays on (an effect outlives the object that started it); only our timer and
    // handler go. Timers of an app that has gone are gone with it.
    completeConn_.disconnect();
    if (timerId_ && fadeTimers_ && (!timerApp_ || rt::App::current() == timerApp_)) fadeTimers_->clear(timerId_);
}

void XSound::play(int loops, double startPosition) {
    if (channel_) stop();
    lastPosition_ = -1;
    count_ = loops;
    rt::SoundMixer* mixer = rt::SoundMixer::current();
    if (!mixer || !sound_) return;
    // A start inside the sound plays the rest once; the loops after it start from the beginning.
    const bool split = startPosition != 0 && loops > 1;
    auto channel = mixer->play(sound_, startPosition, split ? 1 : loops, muted() ? 0 : volume_);
    if (!channel) return;
    channel_ = channel;
    completeConn_ = channel->sigSoundComplete().addOnce([this, next = split ? loops - 1 : 0] { onPlayComplete(next); });
}

void XSound::onPlayComplete(int nextLoops) {
    if (nextLoops > 0) {
        play(nextLoops, 0);
        return;
    }
    auto keep = weak_from_this().lock();
    EventSignalPtr signal = sigCompletePlay_;
    if (signal) signal->dispatch(Event{SOUND_COMPLETE, this});
}

void XSound::stop() {
    if (!channel_) return;
    lastPosition_ = channel_->position();
    completeConn_.disconnect();
    auto channel = std::move(channel_);
    channel_.reset();
    channel->stop();
}

void XSound::resume() {
    if (lastPosition_ < 0) return;
    cancelFade();
    const double from = lastPosition_;
    play(count_, from);
}

void XSound::fade(double toVolume, double seconds) {
    if (!channel_) return;
    const double target = clampVolume(toVolume);
    cancelFade();
    toVolume_ = target;
    // Over 0 s the target is reached at the first tick. A fade to the volume the sound already
    // has still runs, so that whoever waits for its end is answered on the next tick.
    stepVolume_ = seconds > 0 ? (target - volume_) / (seconds * (1000.0 / FADE_INTERVAL_MS)) : target - volume_;
    if (!std::isfinite(stepVolume_)) stepVolume_ = 0;
    fadeTimers_ = fadeTimers();
    if (!fadeTimers_) {
        // Nothing can time the steps: arrive at once.
        finishFade();
        return;
    }
    timerId_ = fadeTimers_->setInterval([this] { tick(); }, FADE_INTERVAL_MS);
}

void XSound::tick() {
    volume_ = clampVolume(volume_ + stepVolume_);
    const bool arrived = stepVolume_ > 0 ? volume_ >= toVolume_ : stepVolume_ < 0 ? volume_ <= toVolume_ : true;
    if (!arrived) {
        applyVolume();
        return;
    }
    finishFade();
}

void XSound::finishFade() {
    auto keep = weak_from_this().lock();
    // A fade that had nowhere to go reports as a fade in, unless it was to silence.
    const bool rising = stepVolume_ > 0 || (stepVolume_ == 0 && toVolume_ > 0);
    volume_ = toVolume_;
    applyVolume();
    if (timerId_ && fadeTimers_) fadeTimers_->clear(timerId_);
    timerId_ = 0;
    EventSignalPtr signal = rising ? sigCompleteFadeIn_ : sigCompleteFadeOut_;
    if (signal) signal->dispatch(Event{rising ? COMPLETE_FADE_IN : COMPLETE_FADE_OUT, this});
}

void XSound::cancelFade() {
    if (!timerId_) return;
    if (fadeTimers_) fadeTimers_->clear(timerId_);
    timerId_ = 0;
    if (sigCompleteFadeIn_) sigCompleteFadeIn_->removeAll();
    if (sigCompleteFadeOut_) sigCompleteFadeOut_->removeAll();
}

rt::Timers* XSound::fadeTimers() {
    timerApp_ = nullptr;
    if (timers_) return timers_;
    timerApp_ = rt::App::current();
    return timerApp_ ? &timerApp_->timers() : nullptr;
}

void XSound::setVolume(double volume) {
    volume_ = clampVolume(volume);
    applyVolume();
}

void XSound::recLastPosition(VelvaneInternal) {
    if (channel_) lastPosition_ = channel_->position();
}

void XSound::muteOn(VelvaneInternal) {
    if (channel_) channel_->setVolume(0);
}

void XSound::muteOff(VelvaneInternal) {
    if (channel_) channel_->setVolume(volume_);
}

bool XSound::muted() const {
    const XSoundManager& manager = XSoundManager::instance();
    return isBgm_ ? manager.muteBgm() : manager.muteSe();
}

void XSound::applyVolume() {
    if (channel_) channel_->setVolume(muted() ? 0 : volume_);
}

}  // namespace velvane
