#pragma once
// The header at the top of the stage: the built and total floors, the rent per second and the
// player's gold over the header strip (whose picture carries the labels), kept up to date by
// the building's and the wallet's signals.
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class GlobalHeader : public velvane::VelvaneSprite {
public:
    static constexpr double HEIGHT = 28;
    static constexpr double HIDE_Y = -29;
    static constexpr double SLIDE_SECONDS = 0.2;
    // The header built last (null once it is gone).
    static GlobalHeader* instance;

    // Reads the current player record and follows its signals.
    GlobalHeader();
    ~GlobalHeader() override;

    // Slides out above the stage.
    void hide();
    // Slides back, when it is above the stage.
    void show();
    // Also stops following the player record.
    void dispose() override;

    const rt::TextFieldPtr& curfloor() const { return curfloor_; }
    const rt::TextFieldPtr& maxFloor() const { return maxFloor_; }
    const rt::TextFieldPtr& rent() const { return rent_; }
    const rt::TextFieldPtr& gold() const { return gold_; }

private:
    rt::TextFieldPtr addField(double width, double x);
    static std::string rentText();

    rt::TextFieldPtr curfloor_, maxFloor_, rent_, gold_;
    rt::ConnectionList connections_;
};

}  // namespace purrloft
