/*
 * Places the circle's pivot at its centre, on the view's origin, so that turning the whole view
 * spins it in place; eight steps make a full turn.
 */
#include "tovaro/display/IconView.h"

#include "tovaro/util/TovaroResourcesUtil.h"

namespace tovaro {

IconView::IconView() {
    image_ = std::make_shared<rt::Image>(TovaroResourcesUtil::getTexture("loading_icon_circle0000"));
    image_->setPivotX(image_->width() / 2);
    image_->setPivotY(image_->height() / 2);
    addChild(image_);
    setUpdateFunc([this](double) {
        setRotation(rotation() + rotate_value);
        sleep(0.2);
    });
}

}  // namespace tovaro
