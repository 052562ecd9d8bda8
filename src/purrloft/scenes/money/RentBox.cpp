/*
 * Layers the pile, the falling coins and the box picture in that order and hands the pile to each
 * coin dropped, while refreshView() passes a new amount straight to the pile.
 */
#include "purrloft/scenes/money/RentBox.h"

#include "purrloft/resources/TextureUtil_money_scene.h"
#include "purrloft/scenes/money/FallingCoin.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

RentBox::RentBox(int32_t boxWidth, double amount) : boxWidth_(boxWidth) {
    setTouchable(false);
    pile_ = std::make_shared<CoinPile>(boxWidth, amount);
    addChild(pile_);
    coinLayer_ = std::make_shared<rt::Sprite>();
    addChild(coinLayer_);
    const rt::TexturePtr texture = TextureUtil_money_scene::TX_box();
    boxHeight_ = texture->height();
    box_ = std::make_shared<rt::controls::Scale3Image>(rt::controls::Scale3Textures(texture, LEFT_WIDTH, MIDDLE_WIDTH),
                                                       boxWidth, boxHeight_);
    addChild(box_);
    setPivotX(boxWidth / 2.0);
    setPivotY(boxHeight_ / 2);
}

void RentBox::refreshView(double amount) { pile_->refreshView(amount); }

void RentBox::addFallCoin() {
    auto coin = std::make_shared<FallingCoin>(pile_);
    // Keeps the coin 4 points off both sides: in a box 200 wide, a coin 20 wide gets a left edge
    // from 4 to 176. The random extra height lets coins dropped together arrive at different
    // times.
    coin->setPosition(velvane::RandomUtil::generateInt(4, boxWidth_ - FallingCoin::coinWidth() - 4),
                      -80 - velvane::RandomUtil::generateInt(0, 90));
    coinLayer_->addChild(coin);
}

}  // namespace purrloft
