#pragma once
// One row of the notice list: the date, "NEW" for a notice newer than the last reading, the
// title and an arrow on the list-row background, drawn once and cached; darkened while pressed.
// A press whose touch a scrolling list takes over is let go without a push.
#include <memory>
#include <optional>

#include "tovaro/infomation/Infomation.h"
#include "velvane/display/button/SpriteButton.h"

namespace tovaro {

class InfomationComponent : public velvane::SpriteButton {
public:
    // lastReadDate: the last reading as the list read it before asking for the notices.
    InfomationComponent(std::shared_ptr<Infomation> infomation, std::optional<double> lastReadDate);

    const std::shared_ptr<Infomation>& infomation() const { return infomation_; }
    // Whether the row shows "NEW".
    bool isNew() const { return isNew_; }

    const char* className() const override { return "InfomationComponent"; }

protected:
    void onTouch(rt::TouchEvent& event) override;

private:
    std::shared_ptr<Infomation> infomation_;
    bool isNew_ = false;
};

using InfomationComponentPtr = std::shared_ptr<InfomationComponent>;

}  // namespace tovaro
