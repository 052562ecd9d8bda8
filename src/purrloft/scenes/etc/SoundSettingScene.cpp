/*
 * Presets two switches from the user data and applies a flip at once. Each handler plays the push
 * sound, reads its switch, stores the value and passes the opposite to the sound manager, because
 * the user data records "enabled" while the manager takes "muted".
 */
#include "purrloft/scenes/etc/SoundSettingScene.h"

#include "purrloft/GlobalAccessors.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/ui/PartsFactory.h"
#include "tovaro/util/AdVideoUtil.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

SoundSettingScene::SoundSettingScene() { setEnableBack(true); }

void SoundSettingScene::initDisplay() {
    toggleBgm_ = std::make_shared<rt::controls::ToggleSwitch>();
    // Set before the listeners are added, so loading the stored value cannot run onBgm(), which
    // would play a sound and write the value back.
    toggleBgm_->setIsSelected($ud().enableBgm);
    toggleSe_ = std::make_shared<rt::controls::ToggleSwitch>();
    toggleSe_->setIsSelected($ud().enableSe);
    // Listened to only now: building the screen changes nothing.
    addSubscription(toggleBgm_->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { onBgm(); }));
    addSubscription(toggleSe_->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { onSe(); }));

    list_ = std::make_shared<rt::controls::List>(320, 410);
    list_->setY(EtcScene::TITLE_HEIGHT);
    // The rows have no action of their own; input belongs to the switches inside them.
    list_->setIsSelectable(false);
    list_->setClipContent(true);
    list_->setDataProvider(std::make_shared<rt::controls::ListCollection>(std::vector<rt::controls::ListItem>{
        {"BGM", rt::Value("bgm"), toggleBgm_}, {"SE", rt::Value("se"), toggleSe_}}));
    addChild(list_);
    addChild(EtcScene::createTitleBar("音の設定"));
    addChild(PartsFactory::createReturnButton());
}

void SoundSettingScene::onBgm() {
    auto& sound = velvane::XSoundManager::instance();
    sound.playSe(SoundHolder::getPushButton());
    const bool on = toggleBgm_->isSelected();
    $ud().enableBgm = on;
    // Turning the music off makes on false, so the adverts and the music both receive true for
    // mute.
    tovaro::AdVideoUtil::setVideoMute(!on);
    sound.setMuteBgm(!on);
}

void SoundSettingScene::onSe() {
    auto& sound = velvane::XSoundManager::instance();
    // Before the switch takes effect: turning the effects off still sounds this once.
    sound.playSe(SoundHolder::getPushButton());
    const bool on = toggleSe_->isSelected();
    $ud().enableSe = on;
    sound.setMuteSe(!on);
}

}  // namespace purrloft
