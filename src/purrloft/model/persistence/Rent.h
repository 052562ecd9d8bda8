#pragma once
// The rent box: the gold accrued and not yet collected, clamped to the box limit.
#include <memory>

#include "runtime/data/ClassTraits.h"
#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"

namespace purrloft {

class Rent {
public:
    static constexpr const char* ALIAS = "purrloft.model.persistence.Rent";

    Rent() = default;
    Rent(const Rent&) = delete;
    Rent& operator=(const Rent&) = delete;

    double currentGold() const { return currentGold_; }
    // Stores the amount, or the limit itself (signalling sigReachLimit) when it is at or above
    // the limit; then signals sigChangeRent when the stored amount changed.
    void setCurrentGold(double value);
    // The limit (GameService::rentLimit) is at most the amount.
    bool isReachLimit() const;
    // A silent set without clamp or signal; the second-game reset empties the box with it.
    void simpleSetCurrentGold(double value) { currentGold_ = value; }

    // (new amount, new amount - old amount)
    rt::Signal<double, double>& sigChangeRent() { return sigChangeRent_; }
    rt::Signal<>& sigReachLimit() { return sigReachLimit_; }

    rt::Value toValue() const;
    static const std::shared_ptr<const rt::ClassTraits>& traits();
    // A box from a stored object, assigned through the clamping setter (so the current player
    // record must be loaded); a missing, non-finite or negative amount reads as 0.
    static std::shared_ptr<Rent> fromValue(const rt::Value& value);

private:
    double currentGold_ = 0;
    rt::Signal<double, double> sigChangeRent_;
    rt::Signal<> sigReachLimit_;
};

}  // namespace purrloft
