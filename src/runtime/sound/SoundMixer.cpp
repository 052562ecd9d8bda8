/*
 * Keeps the list of playing channels and decides by the clock when each one ends. play starts a
 * backend voice and adds the channel; step removes finished channels and then raises their
 * completions; stop and volume calls on a channel come back here to reach its voice. A voice of -1
 * means the channel has no backend voice.
 */
#include "runtime/sound/SoundMixer.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/sound/SdlAudioBackend.h"
#include "runtime/sound/SilentAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"

namespace rt {

namespace {
SoundMixer* currentMixer = nullptr;
}

SoundMixer::SoundMixer(const TimeSource& clock, std::unique_ptr<AudioBackend> backend)
    : clock_(clock), backend_(std::move(backend)) {
    if (!backend_) throw ArgumentError("A sound mixer needs a backend");
    currentMixer = this;
}

SoundMixer::SoundMixer(App& app, std::unique_ptr<AudioBackend> backend) : SoundMixer(app.clock(), std::move(backend)) {
    app_ = &app;
    hook_ = app.addFrameHook(FramePhase::Deliver, [this] { step(); });
}

// The frame hook goes first, so no step can run during teardown. Callers may still hold channels,
// so each gets its position frozen while it still counts as playing, and then loses its pointer to
// this mixer. No completion is raised for them.
SoundMixer::~SoundMixer() {
    hook_.disconnect();
    for (auto& ch : channels_) {
        ch->frozenPosition_ = ch->position();
        ch->state_ = SoundChannel::State::Stopped;
        if (ch->voice_ >= 0) backend_->stopVoice(ch->voice_);
        ch->mixer_ = nullptr;
    }
    channels_.clear();
    if (currentMixer == this) currentMixer = nullptr;
}

SoundMixer* SoundMixer::current() { return currentMixer; }

std::unique_ptr<AudioBackend> SoundMixer::createDefaultBackend(App& app) {
    if (app.options().headless || app.options().setting("audio") == "off")
        return std::make_unique<SilentAudioBackend>();
    std::string error;
    if (auto sdl = SdlAudioBackend::open(&error)) return sdl;
    std::fprintf(stderr, "audio: no device (%s); playing silently\n", error.c_str());
    return std::make_unique<SilentAudioBackend>();
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::shared_ptr<const Sound>& sound, double startMs, int loops,
                                               double volume) {
    if (!sound) throw ArgumentError("Cannot play a null sound");
    auto channel = std::shared_ptr<SoundChannel>(
        new SoundChannel(this, sound, startMs, loops, volume, clock_.runtimeMs(), -1));
    // Nothing left to hear (a start at or past the end) still completes, on the next step.
    if (!channel->finishedAt(clock_.runtimeMs())) {
        // Passes the values the channel has clamped, so the voice and the clock-based position
        // agree on start and loops.
        int voice = backend_->startVoice(sound, channel->startMs_, channel->loops_, channel->volume_);
        if (voice < 0) return nullptr;
        channel->voice_ = voice;
    }
    // This reference keeps a sound playing to its end even if the caller drops the returned
    // channel.
    channels_.push_back(channel);
    return channel;
}

void SoundMixer::step() {
    backend_->update();
    double now = clock_.runtimeMs();
    // Completions wait until the loop is over, because a listener may play or stop sounds and so
    // change channels_. This list also keeps the finished channels alive until their listeners
    // have run.
    std::vector<std::shared_ptr<SoundChannel>> done;
    for (auto it = channels_.begin(); it != channels_.end();) {
        auto& ch = *it;
        if (ch->finishedAt(now)) {
            ch->frozenPosition_ = ch->sound_->length();
            ch->state_ = SoundChannel::State::Completed;
            if (ch->voice_ >= 0) backend_->finishVoice(ch->voice_);
            // The backend may give the id to a later voice, so the channel must not keep it.
            ch->voice_ = -1;
            done.push_back(ch);
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
    std::exception_ptr firstError;
    for (auto& ch : done) {
        if (app_) {
            app_->guard([&] { ch->sigSoundComplete().dispatch(); });
            continue;
        }
        // Without an app the first error goes to the caller once every completion is raised.
        try {
            ch->sigSoundComplete().dispatch();
        } catch (...) {
            // An exception skips the remaining listeners of that channel only; the other finished
            // channels still raise theirs.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void SoundMixer::stopChannel(SoundChannel& channel) {
    if (channel.voice_ >= 0) backend_->stopVoice(channel.voice_);
    channel.voice_ = -1;
    // This may drop the mixer's last reference to the channel, so it comes last;
    // SoundChannel::stop holds its own reference meanwhile.
    forget(&channel);
}

void SoundMixer::setChannelVolume(SoundChannel& channel, double volume) {
    if (channel.voice_ >= 0) backend_->setVoiceVolume(channel.voice_, volume);
}

// Compares addresses, and does nothing if the channel is no longer listed.
void SoundMixer::forget(SoundChannel* channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& p) { return p.get() == channel; });
    if (it != channels_.end()) channels_.erase(it);
}

}  // namespace rt
