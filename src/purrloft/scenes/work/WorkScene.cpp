#include "purrloft/scenes/work/WorkScene.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"

namespace purrloft {

void WorkScene::initDisplay() {
    addChild(std::make_shared<rt::Quad>(320, 480, 0xDFF5D8));
    jobButton_ = std::make_shared<GameButton>("バイトする", 18, 200, 80);
    jobButton_->setPosition(60, 200);
    addSubscription(jobButton_->sigPush().add([this](const velvane::SpriteButtonPtr&) { pushButton(); }));
    addChild(jobButton_);
}

void WorkScene::pushButton() {
    const double pay = $g().doWork();
    if (jobButton_) {
        auto text = std::make_shared<rt::TextField>(200, 24, "+" + GoldUtil::createGoldStr(pay) + "G",
                                                    tovaro::Platform::levelScoreFontName(), 16, 0xE8A200);
        text->setHAlign("center");
        text->setTouchable(false);
        text->setPosition(jobButton_->x(), jobButton_->y() - 24);
        addChild(text);
        velvane::TweenBuilder::build(0.6, text)
            .moveTo(text->x(), text->y() - 30)
            .fadeTo(0)
            .onComplete([text] { text->removeFromParent(); })
            .play();
    }
    $d().delayFunc([] { $ud().flags[FlagId::DONE_FIRST_WORK] = true; }, 0.2);
}

}  // namespace purrloft
