#pragma once
// The rent box of the money screen: the coin pile, the coins falling into it and the box in
// front of both, its pivot at the box's centre.
#include <cstdint>
#include <memory>

#include "purrloft/scenes/money/CoinPile.h"
#include "runtime/controls/Scale3Image.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class RentBox : public velvane::VelvaneSprite {
public:
    // The box picture's fixed left part and stretched middle, in points.
    static constexpr double LEFT_WIDTH = 47;
    static constexpr double MIDDLE_WIDTH = 14;

    RentBox(int32_t boxWidth, double amount);

    void refreshView(double amount);
    // Drops one coin from above the box at a random x inside it.
    void addFallCoin();

    const std::shared_ptr<CoinPile>& pile() const { return pile_; }
    const std::shared_ptr<rt::Sprite>& coinLayer() const { return coinLayer_; }
    const rt::controls::Scale3ImagePtr& boxImage() const { return box_; }
    int32_t boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }

private:
    std::shared_ptr<CoinPile> pile_;
    std::shared_ptr<rt::Sprite> coinLayer_;
    rt::controls::Scale3ImagePtr box_;
    int32_t boxWidth_;
    double boxHeight_;
};

}  // namespace purrloft
