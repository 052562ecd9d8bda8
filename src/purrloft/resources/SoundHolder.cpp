#include "purrloft/resources/SoundHolder.h"

#include <any>

#include "runtime/sound/Sound.h"

namespace purrloft {

namespace {

velvane::AssetClass mp3(const std::string& relativePath) {
    return velvane::AssetClass(relativePath, [relativePath] {
        return std::any(std::shared_ptr<const rt::Sound>(rt::Sound::fromFile(velvane::AssetClass::assetPath(relativePath))));
    });
}

SoundHolder::SoundPtr make(const velvane::AssetClass& item, const char* name) {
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

void SoundHolder::resetForTest() { shared() = {}; }

}  // namespace purrloft
