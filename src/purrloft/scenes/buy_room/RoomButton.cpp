/*
 * Draws one row of the purchase list for a RoomInfo and keeps its changing parts current. The
 * constructor lays out icon, name, price and rent line on the sprite it handed to the base as the
 * up state, then lets refreshBonus add the badge. Later calls of refreshBonus touch only the badge
 * and the rent line, so a changed price or name would need a new row. The row holds a pointer to
 * the RoomInfo, which therefore has to outlive it.
 */
#include "purrloft/scenes/buy_room/RoomButton.h"

#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureUtil_buy_room.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/PartsFactory.h"
#include "purrloft/util/GoldUtil.h"
#include "tovaro/Platform.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

namespace {

constexpr double BADGE_X = 228;
constexpr double BADGE_Y = 2;
constexpr uint32_t PRICE_OUTLINE = 0x7A4A1E;

rt::TextFieldPtr text(const std::string& value, uint32_t w, uint32_t h, const std::string& font, uint32_t size,
                      uint32_t color, double x, double y, bool centred = false) {
    auto builder = velvane::TextFieldBuilder::build(value, w, h);
    builder.fontName(font).fontSize(size).color(color).pos(x, y).touchable(false);
    if (centred) builder.center();
    return builder.toTextField();
}

// For decorations: touches pass through them to the row's background, which stays touchable.
rt::ImagePtr untouchable(const rt::TexturePtr& texture, double x, double y) {
    auto image = std::make_shared<rt::Image>(texture);
    image->setPosition(x, y);
    image->setTouchable(false);
    return image;
}

}  // namespace

std::string RoomButton::rentText(const RoomInfo& info) {
    return "家賃 " + GoldUtil::createGoldStr(info.getRent()) + "G/秒";
}

// The static cast of upSprite relies on the up state being the rt::Sprite created in this
// initialiser.
RoomButton::RoomButton(const RoomInfo& info) : SpriteButtonES(std::make_shared<rt::Sprite>()), info_(&info) {
    content_ = std::static_pointer_cast<rt::Sprite>(upSprite());
    content_->addChild(std::make_shared<rt::Image>(TextureUtil_buy_room::TX_button_bg()));
    content_->addChild(untouchable(info.iconTexture(), 10, 14));
    const std::string body = BF_standard_font::name();
    content_->addChild(text(info.roomName, 170, 22, body, 13, GameButton::TEXT_COLOR, 56, 5));
    tfRent_ = text(rentText(info), 230, 22, body, 12, GameButton::TEXT_COLOR, 56, 23);
    content_->addChild(tfRent_);
    auto gold = untouchable(TextureCommonHelper::TX_icon_gold(), 150, 43);
    gold->setWidth(16);
    gold->setHeight(16);
    content_->addChild(gold);
    // White on the pale row needs an outline to be read.
    auto price = text(GoldUtil::createGoldStr(info.price), 110, 24, tovaro::Platform::levelScoreFontName(), 17,
                      0xFFFFFF, 168, 39, true);
    auto outlined = PartsFactory::createBorderTextField(price, PRICE_OUTLINE);
    outlined->setTouchable(false);
    content_->addChild(outlined);
    // Comes last because it needs content_ and tfRent_, and so that the badge lies above the other
    // parts.
    refreshBonus();

    sigDown().add(
        [](const rt::DisplayObjectPtr&) { velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton()); });
    shrinkWhilePressed();
}

RoomButton::~RoomButton() = default;


void RoomButton::refreshBonus() {
    if (auto texture = info_->getBonusTexture()) {
        if (bonusImage_) {
            bonusImage_->setTexture(texture);
            // Bonus textures may differ in size, so the reused image takes the measure of the new
            // one.
            bonusImage_->readjustSize();
        } else {
            bonusImage_ = std::make_shared<rt::Image>(texture);
            bonusImage_->setPosition(BADGE_X, BADGE_Y);
            content_->addChild(bonusImage_);
        }
    } else if (bonusImage_) {
        bonusImage_->removeFromParent();
        // With the pointer cleared, the next bonus builds and adds a new image instead of changing
        // one that is off the display.
        bonusImage_ = nullptr;
    }
    // Outside the branches, so the rent is rewritten even for a kind without a badge.
    tfRent_->setText(rentText(*info_));
}

}  // namespace purrloft
