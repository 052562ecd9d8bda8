/*
 * Turns sound files into XSound objects. An asset accessor made by the macro leads through mp3()
 * to loadOrSilence(), and make() wraps the decoded sound with a name and volume 1. The create
 * functions do this at each call, while the get functions keep their object in shared(). Failures
 * are remembered in reportedSounds(), so a file that is asked for often is logged once.
 */
#include "purrloft/resources/SoundHolder.h"

#include <any>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/sound/Sound.h"
#include "velvane/development/Console.h"
#include "velvane/error/CloudLogger.h"

namespace purrloft {

namespace {

std::set<std::string>& reportedSounds() {
    static std::set<std::string> reported;
    return reported;
}

// A sound file that is missing or damaged plays a second of silence in its place, so that no
// screen, button or music start fails for it; it is reported once a run.
std::shared_ptr<const rt::Sound> loadOrSilence(const std::string& relativePath) {
    const std::string path = velvane::AssetClass::assetPath(relativePath);
    try {
        // Decoding errors must arrive as std::exception to be replaced by silence; another thrown
        // type passes through to the caller.
        return rt::Sound::fromFile(path);
    } catch (const std::exception& e) {
        // insert() gives second = true only when the path was not yet in the set, so the first
        // failure is reported and later ones are skipped.
        if (reportedSounds().insert(relativePath).second) {
            velvane::Console::warning("a sound cannot be played and stays silent: " + std::string(e.what()));
            velvane::CloudLogger::log("sound " + relativePath + " stays silent: " + e.what());
        }
        // Rate times channels gives one second of interleaved samples, all 0.
        return rt::Sound::fromSamples(std::vector<int16_t>(rt::Sound::kSampleRate * rt::Sound::kChannels, 0),
                                      relativePath);
    }
}

velvane::AssetClass mp3(const std::string& relativePath) {
    return velvane::AssetClass(relativePath, [relativePath] { return std::any(loadOrSilence(relativePath)); });
}

SoundHolder::SoundPtr make(const velvane::AssetClass& item, const char* name) {
    // The cast must name exactly the type that mp3() stores, const included, or it throws
    // std::bad_any_cast.
    return std::make_shared<velvane::XSound>(std::any_cast<std::shared_ptr<const rt::Sound>>(item.create()), name, 1);
}

struct Shared {
    SoundHolder::SoundPtr lvup, push, pushStrong;
};

Shared& shared() {
    static Shared s;
    return s;
}

}  // namespace

#define PURRLOFT_SOUND_ITEM(item, file) \
    velvane::AssetClass SoundHolder::item() { return mp3("sounds/" #file ".mp3"); }
PURRLOFT_SOUNDS(PURRLOFT_SOUND_ITEM)
#undef PURRLOFT_SOUND_ITEM

SoundHolder::SoundPtr SoundHolder::createMainBgm() { return make(mainMp3(), "bgm_main"); }
SoundHolder::SoundPtr SoundHolder::createKurageBgm() { return make(kurageMp3(), "bgm_kurage"); }
SoundHolder::SoundPtr SoundHolder::createGetRentSe() { return make(kiranMp3(), "se_get_rent"); }
SoundHolder::SoundPtr SoundHolder::createFeverBgm() { return make(hardrockMp3(), "bgm_fever"); }
SoundHolder::SoundPtr SoundHolder::createEndingBgm() { return make(endingMp3(), "bgm_ending"); }

SoundHolder::SoundPtr SoundHolder::getLvupSe() {
    // A reference to the shared slot, so the assignment below fills the slot itself and the next
    // call finds it.
    auto& s = shared().lvup;
    if (!s) s = make(sysLvupMp3(), "se_lvup");
    return s;
}

SoundHolder::SoundPtr SoundHolder::getPushButton() {
    auto& s = shared().push;
    if (!s) s = make(sysMouseoverMp3(), "se_push_button");
    return s;
}

SoundHolder::SoundPtr SoundHolder::getPushButtonStrong() {
    auto& s = shared().pushStrong;
    if (!s) s = make(sysNextmessageMp3(), "se_push_button_strong");
    return s;
}

void SoundHolder::resetForTest() {
    shared() = {};
    reportedSounds().clear();
}

}  // namespace purrloft
