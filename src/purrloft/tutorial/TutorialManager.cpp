#include "purrloft/tutorial/TutorialManager.h"

namespace purrloft {

// No tutorial steps are defined yet, so no condition can hold.
void TutorialManager::checkStartTutorial() {}

}  // namespace purrloft
