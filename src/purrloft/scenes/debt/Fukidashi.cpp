/*
 * Draws the balloon from a tail texture and a white rectangle, with the debt figure as its one
 * changing part. The constructor and refresh both read the debt from the user data, so a payment
 * has to be booked before refresh is called.
 */
#include "purrloft/scenes/debt/Fukidashi.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/TextureUtil_debt.h"
#include "purrloft/ui/AddGoldText.h"
#include "purrloft/util/GoldUtil.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

namespace {

rt::TextFieldPtr text(const std::string& value, const std::string& font, uint32_t size, uint32_t color, double x,
                      double y, uint32_t width, uint32_t height) {
    return velvane::TextFieldBuilder::build(value, width, height)
        .fontName(font)
        .fontSize(size)
        .color(color)
        .pos(x, y)
        .toTextField();
}

}  // namespace

std::string Fukidashi::debtText(double debt) { return GoldUtil::createGoldStr(debt) + " G"; }

Fukidashi::Fukidashi() {
    const auto tail = TextureUtil_debt::TX_baloon_tail();
    auto shadow = std::make_shared<rt::Image>(tail);
    const double tailHeight = shadow->height();
    // The tail's own texture tinted black gives a shadow of the same shape, showing 3 below the
    // white tail.
    shadow->setColor(0x000000);
    shadow->setAlpha(0.6);
    shadow->setY(SIZE - tailHeight + 3);
    addChild(shadow);
    auto tailImage = std::make_shared<rt::Image>(tail);
    tailImage->setY(SIZE - tailHeight);
    addChild(tailImage);
    // One unit taller than the space above the tail, so the two overlap without a seam: with a
    // tail of 20 the tail starts at 148 and the rectangle ends at 149.
    addChild(std::make_shared<rt::Quad>(320, SIZE - tailHeight + 1, 0xFFFFFF));
    addChild(text("今のキミの借金は", BF_standard_font::name(), 12, 0x000000, 10, 42, 200, 20));
    textDebt_ = text(debtText($ud().debt), BF_level_font::name(), 28, 0xFFFF00, 0, 68, 320, 56);
    textDebt_->setHAlign("center");
    // Swells about its own centre.
    textDebt_->setPivotX(160);
    textDebt_->setPivotY(28);
    // Setting the pivot to half of 320 by 56 would shift the text, so the position adds the same
    // 160 and 28 to the original 0 and 68.
    textDebt_->setPosition(160, 68 + 28);
    addChild(textDebt_);
    addChild(text("だよ。", BF_standard_font::name(), 12, 0x000000, 280, 106, 40, 20));
}

void Fukidashi::refresh(double paid) {
    textDebt_->setText(debtText($ud().debt));
    velvane::TweenBuilder::build(0.4, textDebt_, "easeIn")
        .scaleTo(1.6)
        .waitCompleteAndNext(0.2, textDebt_, "easeIn")
        .scaleTo(1)
        .play();
    // Negated because the gold is spent: a payment of 500 is passed as -500.
    auto gain = std::make_shared<AddGoldText>(-paid);
    gain->setPosition(160, 62);
    addChild(gain);
}

}  // namespace purrloft
