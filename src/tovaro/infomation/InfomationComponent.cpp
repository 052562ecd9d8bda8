/*
 * Builds a notice row's picture once, at construction, and hands it to the button base as its up
 * state. Whether the notice is new is settled before drawing and does not change afterwards, so a
 * row keeps its label even when the last-read date moves on. Touches pass to the base button
 * unless another object on the stage has claimed them.
 */
#include "tovaro/infomation/InfomationComponent.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Touch.h"
#include "tovaro/infomation/ComponentBg.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace tovaro {

namespace {

rt::DisplayObjectPtr makeFace(const Infomation& info, bool isNew) {
    auto face = std::make_shared<rt::Sprite>();
    face->addChild(std::make_shared<ComponentBg>());
    auto arrow = std::make_shared<rt::Image>(TovaroResourcesUtil::arrowRight());
    arrow->setPosition(297, 19);
    face->addChild(arrow);
    face->addChild(velvane::TextFieldBuilder::build(info.formattedPublicDate, 300, 20)
                       .fontSize(12)
                       .color(0x666666)
                       .pos(8, 5)
                       .toTextField());
    if (isNew) {
        auto label = velvane::TextFieldBuilder::build("NEW", 100, 20).fontSize(12).color(0xFF0000).pos(152, 5).toTextField();
        label->setName("new");
        face->addChild(label);
    }
    face->addChild(velvane::TextFieldBuilder::build(info.title, 320, 30).fontSize(18).color(0x000000).pos(8, 21).toTextField());
    // Comes after the last addChild, so that the cached drawing holds the whole row.
    face->flatten();
    return face;
}

}  // namespace

InfomationComponent::InfomationComponent(std::shared_ptr<Infomation> infomation, std::optional<double> lastReadDate)
    : SpriteButton(nullptr), infomation_(std::move(infomation)) {
    // An unreadable date is never later than a reading, so it is new only before any reading.
    isNew_ = !lastReadDate || *lastReadDate < infomation_->publicDate;
    replaceUpState(makeFace(*infomation_, isNew_));
    ComponentBg::darkenWhilePressed(*this);
}

void InfomationComponent::onTouch(rt::TouchEvent& event) {
    const rt::Touch* touch = event.getTouch(this);
    const rt::Stage* stage = this->stage();
    if (touch && stage) {
        // A claimant other than this row ends the press: a held row is reset and the base does not
        // see the event. With no claimant, or with this row as claimant, the base handles the
        // touch as usual.
        const rt::DisplayObject* claimant = stage->touchClaimant(touch->id);
        if (claimant && claimant != this) {
            if (_isDown) reset();
            return;
        }
    }
    SpriteButton::onTouch(event);
}

}  // namespace tovaro
