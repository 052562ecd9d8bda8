/*
 * A pay button that tells its listeners of a push and then glides to a random spot, its label
 * taken from the current job.
 */
#include "purrloft/scenes/work/WorkButton.h"

#include "purrloft/model/GameService.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/util/GoldUtil.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

std::string WorkButton::labelText() {
    return $g().currentWorkName() + "\nタップ給 " + GoldUtil::createGoldStr($g().currentWorkSalary()) + "G";
}

WorkButton::WorkButton() {
    button_ = std::make_shared<GameButton>(labelText(), 14, WIDTH, HEIGHT);
    button_->downScale = 0.9;
    addChild(button_);
    // With the pivot in the middle, x and y mean the centre, as jump() expects: x from 90 to 230,
    // y from 97 to 347.
    setPivotX(WIDTH / 2.0);
    setPivotY(HEIGHT / 2.0);
    button_->sigPush().add([this](const velvane::SpriteButtonPtr&) {
        // Keeps the button alive for jump() should a listener drop the last other reference.
        const auto keep = selfAs<WorkButton>();
        sigPush_.dispatch();
        jump();
    });
}

void WorkButton::refresh() { button_->setText(labelText()); }

void WorkButton::jump() {
    const int x = velvane::RandomUtil::generateInt(MIN_X, MAX_X);
    const int y = velvane::RandomUtil::generateInt(MIN_Y, MAX_Y);
    velvane::TweenBuilder::build(0.25, selfAs<WorkButton>(), "easeOut").moveTo(x, y).play();
}

}  // namespace purrloft
