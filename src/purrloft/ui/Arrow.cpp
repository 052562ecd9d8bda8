/*
 * Keeps a bounce going by letting each finished tween start the next, a round of 0.4 + 0.3 = 0.7
 * s, from arrival on the stage until removal.
 */
#include "purrloft/ui/Arrow.h"

#include "purrloft/resources/TextureCommonHelper.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/App.h"
#include "velvane/animation/TweenBuilder.h"

namespace purrloft {

Arrow::Arrow() {
    img_ = std::make_shared<rt::Image>(TextureCommonHelper::TX_arrow());
    // The pivot sits at the middle of the bottom edge, so the squash keeps the tip in place.
    img_->setPivotX(img_->width() / 2);
    img_->setPivotY(img_->height());
    addChild(img_);
    setTouchable(false);
    sigAddedToStage().add([this](rt::Event&) {
        onStage_ = true;
        // Leaving in mid-bounce can freeze the image squashed and shifted, so each arrival starts
        // again from rest.
        stop();
        img_->setAlpha(1);
        img_->setScale(1);
        img_->setPosition(0, 0);
        bounce();
    });
    sigRemovedFromStage().add([this](rt::Event&) {
        onStage_ = false;
        stop();
    });
}

void Arrow::bounce() {
    std::weak_ptr<Arrow> weak = selfAs<Arrow>();
    velvane::TweenBuilder::build(DOWN_SECONDS, img_, "easeOut")
        .moveTo(0, 3)
        .animate("scaleY", 0.9)
        .animate("scaleX", 1.1)
        .waitCompleteAndNext(UP_SECONDS, img_, "easeOut")
        .moveTo(0, 0)
        .scaleTo(1)
        .onComplete([weak] {
            // The weak pointer keeps the tween from owning the arrow, and onStage_ ends the loop.
            if (auto arrow = weak.lock(); arrow && arrow->onStage_) arrow->bounce();
        })
        .play();
}

void Arrow::stop() {
    if (rt::App* app = rt::App::current()) app->juggler().removeTweens(img_.get());
}

}  // namespace purrloft
