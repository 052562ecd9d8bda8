#pragma once
// The header bar at the top of the stage: the building's floors, the rent per second and the
// player's gold, kept up to date by the building's and the wallet's signals.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/signals/Signal.h"

namespace rt {
class TextField;
}

namespace purrloft {

class GlobalHeader : public rt::Sprite {
public:
    static constexpr double HEIGHT = 28;
    // The header built last (null once it is gone).
    static GlobalHeader* instance;

    // Reads the current player record.
    GlobalHeader();
    ~GlobalHeader() override;

    // What the header shows now.
    std::string text() const;

private:
    void refresh();
    std::shared_ptr<rt::TextField> text_;
    rt::ConnectionList connections_;
};

}  // namespace purrloft
