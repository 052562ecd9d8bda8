#include "purrloft/scenes/apart/ApartScene.h"

#include <algorithm>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/SceneConst.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "velvane/animation/TweenBuilder.h"

namespace purrloft {

namespace {

double buildingHeight() {
    return $ud().apartment->maxFloor() * ApartScene::FLOOR_HEIGHT + ApartScene::ROOF_AND_GROUND_HEIGHT;
}

}  // namespace

void ApartScene::initDisplay() {
    addChild(std::make_shared<rt::Quad>(320, 480, 0xBFE6FF));
    building_ = std::make_shared<rt::Sprite>();
    building_->setY(SceneConst::VIEW_Y);
    const int floors = $ud().apartment->maxFloor();
    for (int n = 1; n <= floors; ++n) {
        auto floor = std::make_shared<rt::Quad>(260, FLOOR_HEIGHT - 6, n % 2 ? 0xFFE3C7 : 0xFFD1A8);
        floor->setX(30);
        floor->setY(ROOF_AND_GROUND_HEIGHT / 2 + (floors - n) * FLOOR_HEIGHT);
        building_->addChild(floor);
    }
    addChild(building_);
}

double ApartScene::maxVerticalScrollPosition() const {
    return std::max(0.0, buildingHeight() - SceneConst::VIEW_HEIGHT);
}

void ApartScene::scrollToBottom(double seconds) { scrollTo(maxVerticalScrollPosition(), seconds); }

void ApartScene::scrollToTop(double seconds) { scrollTo(0, seconds); }

void ApartScene::relativeScrollTo(int dy, double seconds) { scrollTo(position_ + dy, seconds); }

void ApartScene::scrollTo(double position, double seconds) {
    position_ = std::clamp(position, 0.0, maxVerticalScrollPosition());
    if (!building_) return;
    const double y = SceneConst::VIEW_Y - position_;
    if (seconds <= 0)
        building_->setY(y);
    else
        velvane::TweenBuilder::build(seconds, building_).moveTo(building_->x(), y).play();
}

}  // namespace purrloft
