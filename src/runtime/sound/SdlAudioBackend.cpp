/*
 * Plays voices on SDL2_mixer channels, where a voice id is both the channel number and the index
 * into voices_. startVoice wraps the rest of a sound's samples in a chunk and stores the chunk and
 * the sound in a slot, which keeps both until release. stopVoice releases the slot at once, while
 * finishVoice only marks it as draining, and an update releases it once the channel has gone
 * quiet.
 */
#include "runtime/sound/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"

namespace rt {

namespace {
// Rounds to the nearest step of SDL_mixer's scale, whose maximum is 128: 0.3 gives 38.4, so 38.
int toMixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The device takes the sounds' own format; SDL converts if the hardware differs.
    if (Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, Sound::kChannels, 1024, nullptr, 0) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The slots are sized from the count SDL_mixer grants, so every index into voices_ names a
    // real channel.
    int n = Mix_AllocateChannels(kChannels);
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    backend->voices_.resize(static_cast<size_t>(std::max(n, 0)));
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted and chunks freed while the device is still open; closing it comes last.
    Mix_HaltChannel(-1);
    for (size_t i = 0; i < voices_.size(); ++i) release(static_cast<int>(i));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::startVoice(const std::shared_ptr<const Sound>& sound, double startMs, int loops, double volume) {
    // Frees voices that have drained since the last step, so the search below can reuse their
    // channels.
    update();
    // At 44100 frames a second, 500 ms is frame 22050. A start past the end is capped at
    // frameCount, which leaves 0 bytes and returns -1.
    size_t frame = std::min(sound->frameCount(), static_cast<size_t>(std::floor(startMs * Sound::kSampleRate / 1000.0)));
    size_t bytes = (sound->frameCount() - frame) * Sound::kChannels * sizeof(int16_t);
    if (bytes == 0) return -1;
    // The chunk points into the sound's samples; it never frees them.
    auto* mem = reinterpret_cast<Uint8*>(const_cast<int16_t*>(sound->samples().data() + frame * Sound::kChannels));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(mem, static_cast<Uint32>(bytes));
    if (!chunk) return -1;
    chunk->volume = MIX_MAX_VOLUME;
    // SDL_mixer counts the repeats after the first play: loops 3 becomes 2, and -1 repeats
    // forever. Each repeat restarts at the chunk's beginning, which is startMs and not the start
    // of the sound.
    int repeats = loops >= SoundMixer::kEndless ? -1 : std::max(0, loops - 1);
    int channel = -1;
    // A channel still draining a finished voice is busy; Mix_PlayChannel picks a free one.
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        // Both tests matter: a quiet channel whose slot still has a chunk belongs to a voice that
        // has been neither stopped nor finished.
        if (!voices_[i].chunk && !Mix_Playing(i)) {
            channel = i;
            break;
        }
    }
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    Mix_Volume(channel, toMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, repeats) < 0) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    voices_[channel] = Voice{chunk, sound, false};
    return channel;
}

void SdlAudioBackend::setVoiceVolume(int voice, double volume) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].chunk)
        Mix_Volume(voice, toMixVolume(volume));
}

void SdlAudioBackend::stopVoice(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    Mix_HaltChannel(voice);
    release(voice);
}

void SdlAudioBackend::finishVoice(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].chunk) return;
    voices_[voice].draining = true;
    // Releases the slot right away if the channel has already gone quiet.
    update();
}

void SdlAudioBackend::update() {
    for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
        if (voices_[i].chunk && voices_[i].draining && !Mix_Playing(i)) release(i);
}

// The chunk goes before the sound reference, because it points into that sound's samples. An empty
// slot passes through unchanged, so the destructor can call this for every index.
void SdlAudioBackend::release(int channel) {
    auto& v = voices_[channel];
    if (v.chunk) {
        // Freeing a chunk halts any channel still playing it, so the samples are no longer read.
        Mix_FreeChunk(v.chunk);
        v.chunk = nullptr;
    }
    v.sound.reset();
    v.draining = false;
}

}  // namespace rt
