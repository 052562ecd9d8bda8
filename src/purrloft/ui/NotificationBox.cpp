/*
 * Builds the banner's children and then lives through two update functions: updateShow() counts
 * the time down, and updateClose() fades the box out. A touch or the end of the countdown leads to
 * startClose(), while the end of the fade or any removal from the stage leads to finish(). The
 * flags closing_ and finished_ let each of these steps happen once, so each signal is sent at most
 * once.
 */
#include "purrloft/ui/NotificationBox.h"

#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/ui/MyScale9Texture.h"
#include "purrloft/ui/NotificationType.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/App.h"
#include "runtime/controls/Scale9Image.h"
#include "runtime/display/Image.h"
#include "runtime/display/Touch.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/util/ColorUtil.h"

namespace purrloft {

uint32_t NotificationBox::tintOf(const std::string& type) { return type == NotificationType::ALERT ? 0xFF8C8C : 0xFFFF7F; }

// Darkens the tint to three tenths per channel, cutting off fractions: 0xFFFF7F gives 76, 76 and
// 38, which is 0x4C4C26.
uint32_t NotificationBox::textColorOf(uint32_t tint) {
    using velvane::ColorUtil;
    return ColorUtil::toRgb(static_cast<uint32_t>(ColorUtil::getR(tint) * 0.3),
                            static_cast<uint32_t>(ColorUtil::getG(tint) * 0.3),
                            static_cast<uint32_t>(ColorUtil::getB(tint) * 0.3));
}

NotificationBox::NotificationBox(const std::string& type, const std::string& text) : type_(type), text_(text) {
    const uint32_t tint = tintOf(type);
    const uint32_t ink = textColorOf(tint);
    auto strip = std::make_shared<rt::controls::Scale9Image>(MyScale9Texture::fieldBgTexture(), WIDTH, HEIGHT);
    strip->setColor(tint);
    addChild(strip);
    auto icon = std::make_shared<rt::Image>(type == NotificationType::ALERT ? TextureCommonHelper::TX_icon_alert()
                                                                            : TextureCommonHelper::TX_icon_info());
    icon->setPosition(6, 6);
    addChild(icon);
    textField_ = velvane::TextFieldBuilder::build(text, static_cast<uint32_t>(WIDTH), FONT_SIZE * 4)
                     .fontName(BF_standard_font::name())
                     .fontSize(FONT_SIZE)
                     .color(ink)
                     .pos(26, 4)
                     .touchable(false)
                     .toTextField();
    addChild(textField_);
    auto close = std::make_shared<rt::Image>(TextureCommonHelper::TX_icon_batsu());
    close->setPosition(292, 4);
    close->setColor(ink);
    close->setTouchable(false);
    addChild(close);

    sigRawTouch().add([this](rt::TouchEvent& event) {
        if (!closing_ && event.getTouch(this, rt::TouchPhase::BEGAN)) startClose();
    });
    // Covers a removal from outside, where no fade has run, so that listeners still hear of the
    // end.
    sigRemovedFromStage().add([this](rt::Event&) { finish(); });
    setUpdateFunc([this](double dt) { updateShow(dt); });
}

void NotificationBox::moveIn() {
    velvane::TweenBuilder::build(0.3, selfAs<NotificationBox>(), "easeInOut").moveTo(6, y()).fadeTo(1).play();
}

// showTime is public, so a caller may set another duration while the box still shows.
void NotificationBox::updateShow(double dt) {
    showTime -= dt;
    if (showTime <= 0) startClose();
}

void NotificationBox::startClose() {
    if (closing_) return;
    closing_ = true;
    // A tap during the slide-in: the fade alone decides the opacity from now on.
    stopTween();
    // The countdown is replaced before the signal goes out, so listeners already see a box that is
    // closing.
    setUpdateFunc([this](double dt) { updateClose(dt); });
    sigStartClose_.dispatch(selfAs<NotificationBox>());
}

void NotificationBox::updateClose(double dt) {
    const double next = alpha() - 3 * dt;
    if (next > 0) {
        setAlpha(next);
        return;
    }
    setAlpha(0);
    // Leaving the parent may drop the last other reference, and finish() still needs the object.
    auto keep = selfAs<NotificationBox>();
    removeFromParent();
    // On the stage, the removal has already run finish() through the signal, and this call then
    // returns at once.
    finish();
}

void NotificationBox::finish() {
    if (finished_) return;
    finished_ = true;
    // A box that was taken away without fading must count as closing too, so that a late touch
    // cannot start a fade.
    closing_ = true;
    stopTween();
    setUpdateFunc(noWork);
    sigCompleteClose_.dispatch(selfAs<NotificationBox>());
}

void NotificationBox::stopTween() {
    if (rt::App* app = rt::App::current()) app->juggler().removeTweens(this);
}

}  // namespace purrloft
