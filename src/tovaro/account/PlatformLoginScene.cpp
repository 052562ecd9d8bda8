#include "tovaro/account/PlatformLoginScene.h"

#include "runtime/display/Image.h"
#include "tovaro/Platform.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"

namespace tovaro {

PlatformLoginScene::PlatformLoginScene(std::string explain) : explain_(std::move(explain)) {
    setBackKeyFunction([this] { terminateThisScene(false); });
}

void PlatformLoginScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleLogin());
    title->setPosition(80, 12);
    addChild(title);
    addChild(velvane::TextFieldBuilder::build(explain_, 300, 120)
                 .fontName(Platform::standardFontName())
                 .fontSize(14)
                 .color(0xFFFFFF)
                 .pos(10, 70)
                 .toTextField());
    auto back = UiHelper::createReturnButtonWithoutFunc();
    back->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { terminateThisScene(false); });
    addChild(back);
}

void PlatformLoginScene::terminateThisScene(bool success) {
    if (terminated_) return;
    terminated_ = true;
    velvane::Director::instance().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.2), 1, {success});
}

}  // namespace tovaro
