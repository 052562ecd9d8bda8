#include "purrloft/scenes/MyBaseScene.h"

#include "purrloft/tutorial/TutorialManager.h"

namespace purrloft {

void MyBaseScene::activate(const velvane::ScenePtr& prevScene) {
    tovaro::AdScene::activate(prevScene);
    TutorialManager::checkStartTutorial();
}

}  // namespace purrloft
