#pragma once
// The debt screen's balloon: how much of the debt is left, in large yellow figures that swell
// for a moment after each repayment, with the amount paid floating up.
#include <memory>

#include "runtime/display/TextField.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class Fukidashi : public velvane::VelvaneSprite {
public:
    // The balloon's height, tail included.
    static constexpr double SIZE = 168;

    // Shows the current debt.
    Fukidashi();

    // Shows the debt as it is now and the payment rising from it.
    void refresh(double paid);

    const rt::TextFieldPtr& textDebt() const { return textDebt_; }

    // The debt as the balloon writes it.
    static std::string debtText(double debt);

private:
    rt::TextFieldPtr textDebt_;
};

}  // namespace purrloft
