#pragma once
// One coin falling into the rent box: it falls at 120 points a second and, once its bottom edge
// has reached the top of the pile, fades out as it goes on falling, then removes itself.
#include <cstdint>
#include <memory>

#include "velvane/display/ActorImage.h"

namespace purrloft {

class CoinPile;

class FallingCoin : public velvane::ActorImage {
public:
    static constexpr double SPEED = 120;
    static constexpr double FADE_PER_SECOND = 3.5;
    static constexpr double coinScale = 0.6;
    // The gold coin's size times coinScale, cut to whole points.
    static int32_t coinWidth();
    static int32_t coinHeight();

    explicit FallingCoin(std::shared_ptr<CoinPile> pile);

    bool isFading() const { return fading_; }

private:
    void fall(double dt);

    std::weak_ptr<CoinPile> pile_;
    bool fading_ = false;
};

}  // namespace purrloft
