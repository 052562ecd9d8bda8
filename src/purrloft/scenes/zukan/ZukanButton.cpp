/*
 * Builds a picture-book cell as a button with a single skin, made of a panel and an icon, and
 * words the callout for it. Whether the kind has been found decides both, but at different times:
 * the icon's colour is fixed when the cell is built, while the callout text asks anew on each
 * call. The constructor gets the icon back out of the skin by its place among the children.
 */
#include "purrloft/scenes/zukan/ZukanButton.h"

#include "purrloft/model/GameService.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/scenes/zukan/TextureCharaIconHelper.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "runtime/base/Number.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/display/Image.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

namespace {

// The panel and, above it, the icon.
std::shared_ptr<rt::Sprite> skin(const ResidentInfo& info) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->addChild(std::make_shared<rt::controls::Scale9Image>(MyScale9Texture::panelBgTexture(), ZukanButton::SIZE,
                                                                 ZukanButton::SIZE));
    auto icon = std::make_shared<rt::Image>(TextureCharaIconHelper::getTexture(info.englishName + "0000"));
    // Centred, then shifted 1 point left: an icon 60 wide starts at (80 - 60) / 2 - 1 = 9.
    icon->setPosition((ZukanButton::SIZE - icon->width()) / 2 - 1, (ZukanButton::SIZE - icon->height()) / 2);
    // A kind never housed is a silhouette.
    if (!$g().checkFind(info.id)) icon->setColor(0x000000);
    sprite->addChild(icon);
    return sprite;
}

}  // namespace

// The member info is a reference, so the resident data must outlive the cell.
ZukanButton::ZukanButton(const ResidentInfo& residentInfo)
    : SpriteButtonES(skin(residentInfo)), info(residentInfo) {
    skinSprite_ = std::static_pointer_cast<rt::Sprite>(upSprite());
    // Child 0 is the panel and child 1 the icon, in the order skin() adds them. The static cast
    // checks nothing, so a change of that order must be followed here.
    icon_ = std::static_pointer_cast<rt::Image>(skinSprite_->getChildAt(1));
    shrinkWhilePressed();
}

ZukanButton::~ZukanButton() = default;

std::string ZukanButton::calloutText() const {
    const std::string number = "No." + rt::numberToString(info.id);
    if (!$g().checkFind(info.id)) return number + " ？？？？？";
    return number + " " + info.name + "\n" + info.explain;
}

rt::controls::CalloutPtr ZukanButton::showCallout(rt::controls::Callout::Direction direction) {
    auto text = velvane::TextFieldBuilder::build(calloutText(), 200, 120)
                    .fontName(BF_standard_font::name())
                    .fontSize(12)
                    .color(0x000000)
                    .toTextField();
    return rt::controls::Callout::show(text, *this, direction);
}


}  // namespace purrloft
