#include "purrloft/scenes/money/MoneyScene.h"

#include <memory>

#include "runtime/display/Quad.h"

namespace purrloft {

bool MoneyScene::occurWorkFever = false;
bool MoneyScene::needShowAdVideo = false;

void MoneyScene::initDisplay() { addChild(std::make_shared<rt::Quad>(320, 480, 0xFFF4C2)); }

}  // namespace purrloft
