/*
 * Adds the tutorial check to the activation signal after the parent's own set-up, which keeps the
 * banner step ahead of it.
 */
#include "purrloft/scenes/MyBaseScene.h"

#include "purrloft/tutorial/TutorialManager.h"

namespace purrloft {

MyBaseScene::MyBaseScene() : tovaro::AdScene(BannerStep::AFTER_DISPLAY) {}

void MyBaseScene::initBaseAfterDisplay() {
    tovaro::AdScene::initBaseAfterDisplay();
    sigSceneActive().add([this](const velvane::ScenePtr&) { checkStartTutorial(); });
}

void MyBaseScene::checkStartTutorial() { TutorialManager::checkStartTutorial(); }

}  // namespace purrloft
