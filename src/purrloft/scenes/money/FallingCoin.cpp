/*
 * Moves one coin by elapsed time. fall() tests for contact with the pile until fading_ is set,
 * then lowers the alpha instead.
 */
#include "purrloft/scenes/money/FallingCoin.h"

#include <cmath>

#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/scenes/money/CoinPile.h"

namespace purrloft {

int32_t FallingCoin::coinWidth() {
    return static_cast<int32_t>(TextureCommonHelper::TX_icon_gold()->width() * coinScale);
}

int32_t FallingCoin::coinHeight() {
    return static_cast<int32_t>(TextureCommonHelper::TX_icon_gold()->height() * coinScale);
}

FallingCoin::FallingCoin(std::shared_ptr<CoinPile> pile)
    : velvane::ActorImage(TextureCommonHelper::TX_icon_gold()), pile_(std::move(pile)) {
    setScale(coinScale);
    setTouchable(false);
    setUpdateFunc([this](double dt) { fall(dt); });
}

void FallingCoin::fall(double dt) {
    setY(y() + SPEED * dt);
    if (!fading_) {
        // Held weakly, so a coin does not keep the pile alive.
        const auto pile = pile_.lock();
        if (pile && localToGlobal({0, 0}).y + coinHeight() >= pile->globalTopY()) fading_ = true;
        return;
    }
    // From full alpha the fade lasts about 0.29 seconds, roughly 34 points of further fall.
    setAlpha(alpha() - FADE_PER_SECOND * dt);
    if (alpha() <= 0) removeFromParent();
}

}  // namespace purrloft
