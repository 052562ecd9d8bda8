#pragma once
// One row of the room purchase list: the room kind's icon, name, rent, price and same-kind
// bonus badge; it shrinks a little while pressed.
#include <memory>

#include "purrloft/ui/SpriteButtonES.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"

namespace rt {
class Tween;
}

namespace purrloft {

class RoomInfo;

class RoomButton : public SpriteButtonES {
public:
    explicit RoomButton(const RoomInfo& info);
    ~RoomButton() override;

    // The badge and the rent line follow the current count of the kind.
    void refreshBonus();

    const RoomInfo& info() const { return *info_; }
    const std::shared_ptr<rt::Sprite>& content() const { return content_; }
    const rt::ImagePtr& bonusImage() const { return bonusImage_; }
    const rt::TextFieldPtr& tfRent() const { return tfRent_; }
    // The rent line for the kind's current rent.
    static std::string rentText(const RoomInfo& info);

private:
    const RoomInfo* info_;
    std::shared_ptr<rt::Sprite> content_;
    rt::ImagePtr bonusImage_;
    rt::TextFieldPtr tfRent_;
};

using RoomButtonPtr = std::shared_ptr<RoomButton>;

}  // namespace purrloft
