#pragma once
// One cell of the picture book, 80 x 80: the panel with the kind's icon, in colour once the
// kind has been housed, else as a black silhouette. It shrinks a little while pressed.
#include <memory>

#include "purrloft/model/gamedata/ResidentInfo.h"
#include "runtime/controls/Callout.h"
#include "purrloft/ui/SpriteButtonES.h"

namespace rt {
class Tween;
class Image;
}  // namespace rt

namespace purrloft {

class ZukanButton : public SpriteButtonES {
public:
    static constexpr double SIZE = 80;

    explicit ZukanButton(const ResidentInfo& info);
    ~ZukanButton() override;

    const ResidentInfo& info;

    // A callout pointing that way from the cell: the kind's number, and once found its name and
    // description. Nothing in the game shows it.
    rt::controls::CalloutPtr showCallout(rt::controls::Callout::Direction direction);
    // The callout's text.
    std::string calloutText() const;
    const std::shared_ptr<rt::Sprite>& skinSprite() const { return skinSprite_; }
    const std::shared_ptr<rt::Image>& icon() const { return icon_; }

private:
    std::shared_ptr<rt::Sprite> skinSprite_;
    std::shared_ptr<rt::Image> icon_;
};

using ZukanButtonPtr = std::shared_ptr<ZukanButton>;

}  // namespace purrloft
