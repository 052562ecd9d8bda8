#include "purrloft/scenes/opening/OpeningScene.h"

#include <memory>

#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"

namespace purrloft {

void OpeningScene::initDisplay() {
    addChild(std::make_shared<rt::Quad>(320, 480, 0x9ED8F0));
    auto title = std::make_shared<rt::TextField>(320, 40, "オープニング", tovaro::Platform::standardFontName(), 20, 0x4C3A5A);
    title->setHAlign("center");
    title->setY(200);
    addChild(title);
}

}  // namespace purrloft
