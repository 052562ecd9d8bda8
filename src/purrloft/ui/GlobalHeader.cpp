/*
 * Lays four right-aligned number fields over the header strip, fills them from the current player
 * record, and from then on rewrites a field only when the signal for its value arrives. The
 * handlers use this header directly, so connections_ holds them and dispose() cuts them before the
 * base class is disposed. hide() and show() only move the sprite; the fields go on being updated
 * while it is above the stage.
 */
#include "purrloft/ui/GlobalHeader.h"

#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/base/Number.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

GlobalHeader* GlobalHeader::instance = nullptr;

GlobalHeader::GlobalHeader() {
    Z(TextureCommonHelper::TX_header_bg()).pos(0, 0).untouchable().addTo(this);
    curfloor_ = addField(27, 18);
    maxFloor_ = addField(27, 44);
    rent_ = addField(78, 90);
    gold_ = addField(100, 212);

    UserData& ud = $ud();
    curfloor_->setText(rt::numberToString(ud.apartment->curFloor()));
    maxFloor_->setText(rt::numberToString(ud.apartment->maxFloor()));
    rent_->setText(rentText());
    gold_->setText(GoldUtil::createGoldStr(ud.level ? ud.level->gold() : 0));

    connections_ += ud.apartment->sigChangeCurFloor().add(
        [this](int32_t cur, int32_t) { curfloor_->setText(rt::numberToString(cur)); });
    connections_ += ud.apartment->sigChangeMaxFloor().add(
        [this](int32_t, int32_t max) { maxFloor_->setText(rt::numberToString(max)); });
    connections_ += ud.apartment->sigChangeRentPerSec().add([this](double) { rent_->setText(rentText()); });
    // A record without a level shows 0 gold and has no signal to follow.
    if (ud.level)
        connections_ += ud.level->sigChangeGold().add(
            [this](double gold) { gold_->setText(GoldUtil::createGoldStr(gold)); });
    instance = this;
}

GlobalHeader::~GlobalHeader() {
    // A newer header may have taken the pointer already, and the end of the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

rt::TextFieldPtr GlobalHeader::addField(double width, double x) {
    auto field = velvane::TextFieldBuilder::build("", static_cast<uint32_t>(width), 25)
                     .fontName(BF_slump::name())
                     .fontSize(12)
                     .color(0xFFFFFF)
                     .right()
                     .pos(x, 7)
                     .touchable(false)
                     .toTextField();
    addChild(field);
    return field;
}

// Above 1000 the fraction is dropped before formatting: 1234.5 becomes 1234, while 999.5 keeps its
// half. Both the first fill and the signal handler come through here, so they agree.
std::string GlobalHeader::rentText() {
    double rent = $ud().apartment->rentPerSec();
    if (rent > 1000) rent = std::floor(rent);
    return GoldUtil::createGoldStrForRent(rent);
}

void GlobalHeader::hide() { velvane::TweenBuilder::build(SLIDE_SECONDS, self()).moveTo(0, HIDE_Y).play(); }

void GlobalHeader::show() {
    if (y() < 0) velvane::TweenBuilder::build(SLIDE_SECONDS, self()).moveTo(0, 0).play();
}

void GlobalHeader::dispose() {
    connections_.disconnectAll();
    velvane::VelvaneSprite::dispose();
}

}  // namespace purrloft
