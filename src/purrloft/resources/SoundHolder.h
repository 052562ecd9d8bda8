#pragma once
// The built-in sounds by role, as framework sound objects: a new object for each music request
// and for the rent-collection effect, one shared object each for the button and level-up
// effects. Volume starts at 1; the sound manager sets it when it plays a sound. A sound file
// that is missing or damaged gives a second of silence under its name, reported once a run.
#include <memory>

#include "purrloft/resources/AssetCatalogue.h"
#include "velvane/display/texture/AssetClass.h"
#include "velvane/sound/XSound.h"

namespace purrloft {

class SoundHolder {
public:
    using SoundPtr = std::shared_ptr<velvane::XSound>;

    SoundHolder() = delete;

    static SoundPtr createMainBgm();
    static SoundPtr createKurageBgm();
    static SoundPtr createGetRentSe();
    static SoundPtr createFeverBgm();
    static SoundPtr createEndingBgm();
    static SoundPtr getLvupSe();
    static SoundPtr getPushButton();
    static SoundPtr getPushButtonStrong();

    // The embedded sounds: each create() decodes a new rt::Sound (shared_ptr<const rt::Sound>).
#define PURRLOFT_SOUND_ITEM(item, file) static velvane::AssetClass item();
    PURRLOFT_SOUNDS(PURRLOFT_SOUND_ITEM)
#undef PURRLOFT_SOUND_ITEM

    // Tests: forget the three shared objects and the sounds reported.
    static void resetForTest();
};

}  // namespace purrloft
