#pragma once
// The sales contract card of the openings (300 x 340): the landlord sells the building to the
// buyer, whose name fills the parties line and the signature once it is known. The card takes
// no touches and is drawn from a render cache.
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class Keiyakusho : public velvane::VelvaneSprite {
public:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 340;
    // Stands for the buyer in the parties line until a name is shown.
    static constexpr const char* NO_NAME = "____________";

    // Reads the date and the game in progress now.
    Keiyakusho();

    // Writes the buyer's name into the parties line and the signature.
    void showPlayerName(const std::string& name);

    const rt::TextFieldPtr& textFirstLine() const { return textFirstLine_; }
    const rt::TextFieldPtr& textPlayerName() const { return textPlayerName_; }
    const rt::TextFieldPtr& textGoods() const { return textGoods_; }

    // The parties line naming that buyer.
    static std::string firstLine(const std::string& buyer);
    // The goods, price and delivery lines of the game in progress, delivered on that date (ms).
    static std::string goodsLines(double date);

private:
    rt::TextFieldPtr addText(const std::string& text, double x, double y, double width, double height,
                             uint32_t fontSize);

    rt::TextFieldPtr textFirstLine_;
    rt::TextFieldPtr textPlayerName_;
    rt::TextFieldPtr textGoods_;
};

using KeiyakushoPtr = std::shared_ptr<Keiyakusho>;

}  // namespace purrloft
