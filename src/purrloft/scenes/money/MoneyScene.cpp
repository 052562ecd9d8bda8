#include "purrloft/scenes/money/MoneyScene.h"

namespace purrloft {

bool MoneyScene::occurWorkFever = false;
bool MoneyScene::needShowAdVideo = false;

}  // namespace purrloft
