/*
 * Records voices without playing them: each start appends an entry whose index is the voice id,
 * and entries are never erased, so ids are not reused. Ending a voice clears its active flag,
 * after which find returns null for it and further calls with that id do nothing.
 */
#include "runtime/sound/SilentAudioBackend.h"

#include <algorithm>

#include "runtime/sound/Sound.h"

namespace rt {

int SilentAudioBackend::startVoice(const std::shared_ptr<const Sound>& sound, double startMs, int loops,
                                   double volume) {
    // Only active voices count against the limit, so stopping or finishing one makes room for
    // another.
    if (numActive() >= maxVoices_) return -1;
    voices_.push_back(Voice{sound->name(), startMs, loops, volume});
    return static_cast<int>(voices_.size()) - 1;
}

void SilentAudioBackend::setVoiceVolume(int voice, double volume) {
    if (auto* v = find(voice)) v->volume = volume;
}

void SilentAudioBackend::stopVoice(int voice) {
    if (auto* v = find(voice)) {
        v->active = false;
        v->stopped = true;
    }
}

void SilentAudioBackend::finishVoice(int voice) {
    if (auto* v = find(voice)) {
        v->active = false;
        v->finished = true;
    }
}

int SilentAudioBackend::numActive() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

SilentAudioBackend::Voice* SilentAudioBackend::find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].active) return nullptr;
    return &voices_[voice];
}

}  // namespace rt
