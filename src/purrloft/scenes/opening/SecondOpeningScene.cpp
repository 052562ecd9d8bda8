/*
 * Runs the second script through the shared opening with its own completion flag, restarting the
 * building's age at the end.
 */
#include "purrloft/scenes/opening/SecondOpeningScene.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/opening/SecondOpeningTexts.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

SecondOpeningScene::SecondOpeningScene()
    : OpeningBaseScene(SecondOpeningTexts::STRINGS(), FlagId::COMPLETE_SECOND_OPENING, true) {}

void SecondOpeningScene::initAfterDisplay() {
    // The base set-up runs first; the music is added on top of it.
    OpeningBaseScene::initAfterDisplay();
    addSubscription(sigSceneActive().add(
        [](const velvane::ScenePtr&) { velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createKurageBgm()); }));
}

// With no stored name, the box opens empty.
std::string SecondOpeningScene::initialName() const { return $ud().playerName.value_or(""); }

}  // namespace purrloft
