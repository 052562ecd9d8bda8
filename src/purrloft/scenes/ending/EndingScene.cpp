#include "purrloft/scenes/ending/EndingScene.h"

#include <memory>

#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"

namespace purrloft {

void EndingScene::initDisplay() {
    addChild(std::make_shared<rt::Quad>(320, 480, 0xFFD9A8));
    auto title = std::make_shared<rt::TextField>(320, 40, "エンディング", tovaro::Platform::standardFontName(), 20, 0x4C3A5A);
    title->setHAlign("center");
    title->setY(200);
    addChild(title);
}

}  // namespace purrloft
