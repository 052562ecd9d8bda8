/*
 * Draws the rent box's fill level with two tiled images. The height goes first to the top image,
 * up to 34 points, and the rest to a body image that exists only while needed.
 */
#include "purrloft/scenes/money/CoinPile.h"

#include <algorithm>
#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/resources/TextureUtil_money_scene.h"

namespace purrloft {

CoinPile::CoinPile(int32_t boxWidth, double amount) : imageWidth_(boxWidth - PADDING_LEFT - PADDING_RIGHT) {
    setPosition(PADDING_LEFT, BOX_HEIGHT - TOTAL_HEIGHT);
    setTouchable(false);
    top_ = std::make_shared<rt::controls::TiledImage>(TextureUtil_money_scene::TX_coin_top());
    addChild(top_);
    refreshView(amount);
}

int32_t CoinPile::heightFor(double amount, double limit) {
    if (!(limit > 0) || !std::isfinite(limit)) return 0;
    if (amount >= limit) return TOTAL_HEIGHT;
    // Half full, 500 of 1000, gives 52.5 and so 52: the top takes 34 points at y 53, the body 18
    // at y 87, ending at 105.
    const double h = std::floor(amount * TOTAL_HEIGHT / limit);
    // NaN becomes 0 first, since clamp would let it through to an undefined integer conversion.
    return static_cast<int32_t>(std::clamp(std::isnan(h) ? 0.0 : h, 0.0, static_cast<double>(TOTAL_HEIGHT)));
}

void CoinPile::refreshView(double amount) {
    const int32_t h = heightFor(amount, $g().rentLimit());
    top_->setSize(imageWidth_, std::min(h, TOP_TEXTURE_HEIGHT));
    top_->setY(TOTAL_HEIGHT - h);
    if (h > TOP_TEXTURE_HEIGHT) {
        if (!fill_) {
            fill_ = std::make_shared<rt::controls::TiledImage>(TextureUtil_money_scene::TX_coin_fill());
            addChildAt(fill_, 0);
        }
        fill_->setSize(imageWidth_, h - TOP_TEXTURE_HEIGHT);
        fill_->setY(TOTAL_HEIGHT - h + TOP_TEXTURE_HEIGHT);
    } else if (fill_) {
        fill_->removeFromParent(true);
        fill_.reset();
    }
}

double CoinPile::globalTopY() const { return top_->localToGlobal({0, 0}).y; }

}  // namespace purrloft
