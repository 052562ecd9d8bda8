#pragma once
// The pile of coins in the rent box: a tiled top of coins over a tiled body, as high as the box
// is full (105 points for a full box).
#include <cstdint>

#include "runtime/controls/TiledImage.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class CoinPile : public velvane::VelvaneSprite {
public:
    static constexpr int32_t PADDING_LEFT = 4;
    static constexpr int32_t PADDING_RIGHT = 4;
    static constexpr int32_t TOTAL_HEIGHT = 105;
    static constexpr int32_t BOX_HEIGHT = 100;
    static constexpr int32_t TOP_TEXTURE_HEIGHT = 34;

    CoinPile(int32_t boxWidth, double amount);

    // Redraws the pile for the amount against the box limit of the moment.
    void refreshView(double amount);
    // The stage y of the pile's top edge.
    double globalTopY() const;

    // The pile's height in whole points for an amount and a limit: full height for a full box,
    // else the share of 105 cut toward zero; 0 for a limit that is not positive and finite.
    static int32_t heightFor(double amount, double limit);

    const rt::controls::TiledImagePtr& topImage() const { return top_; }
    // Null while the pile is no higher than its top part.
    const rt::controls::TiledImagePtr& fillImage() const { return fill_; }

private:
    rt::controls::TiledImagePtr top_;
    rt::controls::TiledImagePtr fill_;
    double imageWidth_;
};

}  // namespace purrloft
