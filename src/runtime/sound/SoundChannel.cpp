/*
 * Derives a channel's position and end from the runtime clock, without asking the backend. Volume
 * changes and stops go through the mixer; once the channel has ended or the mixer is gone, the
 * frozen position is reported.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"

namespace rt {

// Clamping startMs reads sound_, so sound_ must stay declared before startMs_ in the class.
SoundChannel::SoundChannel(SoundMixer* mixer, std::shared_ptr<const Sound> sound, double startMs, int loops,
                           double volume, double startedAt, int voice)
    : mixer_(mixer),
      sound_(std::move(sound)),
      startMs_(std::clamp(startMs, 0.0, sound_->length())),
      loops_(std::max(1, loops)),
      volume_(std::clamp(volume, 0.0, 1.0)),
      startedAt_(startedAt),
      voice_(voice) {}

double SoundChannel::position() const {
    if (state_ != State::Playing || !mixer_) return frozenPosition_;
    return positionAt(mixer_->clock_.runtimeMs());
}

// Loops wrap to startMs, not to 0: a 1000 ms sound started at 400 has a span of 600, so 700 ms
// after the start it is at 500.
double SoundChannel::positionAt(double now) const {
    double span = sound_->length() - startMs_;
    if (span <= 0 || finishedAt(now)) return sound_->length();
    double elapsed = std::max(0.0, now - startedAt_);
    return startMs_ + std::fmod(elapsed, span);
}

bool SoundChannel::finishedAt(double now) const {
    double span = sound_->length() - startMs_;
    if (span <= 0) return true;
    if (loops_ == SoundMixer::kEndless) return false;
    return now - startedAt_ >= span * loops_;
}

void SoundChannel::setVolume(double volume) {
    // std::clamp would let NaN through unchanged.
    if (std::isnan(volume)) volume = 0;
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (state_ == State::Playing && mixer_) mixer_->setChannelVolume(*this, volume_);
}

void SoundChannel::stop() {
    if (state_ != State::Playing) return;
    // The mixer may hold the last reference.
    auto keep = weak_from_this().lock();
    // Must precede the state change, since position reads the clock only while Playing.
    frozenPosition_ = position();
    state_ = State::Stopped;
    if (mixer_) mixer_->stopChannel(*this);
}

}  // namespace rt
