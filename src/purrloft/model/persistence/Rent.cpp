/*
 * Clamps a new amount to the limit GameService reports at that moment, signals what happened and
 * restores a stored amount through the same setter.
 */
#include "purrloft/model/persistence/Rent.h"

#include <cmath>

#include "purrloft/model/GameService.h"

namespace purrloft {

void Rent::setCurrentGold(double value) {
    const double old = currentGold_;
    currentGold_ = value;
    // With limit 5000 and 4900 in the box, setting 5200 stores 5000, sends sigReachLimit, then
    // sigChangeRent(5000, 100); setting 5200 again sends sigReachLimit alone.
    if (isReachLimit()) {
        currentGold_ = GameService::instance().rentLimit();
        sigReachLimit_.dispatch();
    }
    if (currentGold_ != old) sigChangeRent_.dispatch(currentGold_, currentGold_ - old);
}

bool Rent::isReachLimit() const { return GameService::instance().rentLimit() <= currentGold_; }

const std::shared_ptr<const rt::ClassTraits>& Rent::traits() {
    static const auto t = std::make_shared<const rt::ClassTraits>(ALIAS, std::vector<std::string>{"currentGold"}, false);
    return t;
}

rt::Value Rent::toValue() const {
    return std::make_shared<rt::ValueObject>(traits(), std::vector<rt::Value>{currentGold_});
}

std::shared_ptr<Rent> Rent::fromValue(const rt::Value& value) {
    auto rent = std::make_shared<Rent>();
    const rt::Value stored = value.get("currentGold");
    double amount = stored.isNumber() ? stored.asNumber() : 0;
    // Infinity becomes 0 here rather than the limit.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
    rent->setCurrentGold(amount);
    return rent;
}

}  // namespace purrloft
