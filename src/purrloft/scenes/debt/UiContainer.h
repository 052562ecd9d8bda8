#pragma once
// The repayment panel of the debt screen: a picker of fifths of the gold in hand and the
// "返済する" button, which asks for the chosen amount to be repaid.
#include <memory>
#include <vector>

#include "runtime/controls/PickerList.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class GameButton;

class UiContainer : public velvane::VelvaneSprite {
public:
    // One amount of the picker.
    struct Entry {
        std::string text;
        double gold;
    };

    // Builds the picker from the current gold.
    UiContainer();

    // A new picker from the gold as it is now, at the same place.
    void refresh();

    // The amounts for that much gold: 20, 40, 60, 80 and 100 percent, floored, without zeros
    // and without repeating the amount before.
    static std::vector<Entry> entriesFor(double gold);

    // The chosen amount, when the player confirms a repayment.
    rt::Signal<double>& sigPush() { return sigPush_; }

    const rt::controls::PickerListPtr& pickerList() const { return pickerList_; }
    const std::shared_ptr<GameButton>& button() const { return button_; }

private:
    void onPush();

    rt::controls::PickerListPtr pickerList_;
    std::shared_ptr<GameButton> button_;
    rt::Signal<double> sigPush_;
};

}  // namespace purrloft
