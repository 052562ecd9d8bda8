/*
 * Shows one of two textures and flips between them when a press is released. onTouch() keeps the
 * press in pressed_: began sets it, moving too far clears it, and ended toggles only if it is
 * still set. checked_ is the state that counts, and updateView() derives the picture from it.
 */
#include "tovaro/display/Checkbox.h"

#include "runtime/display/Touch.h"
#include "tovaro/util/TovaroResourcesUtil.h"

namespace tovaro {

namespace {
// The fallback is passed as a function so that the platform texture is fetched only when none was
// given.
rt::TexturePtr orDefault(rt::TexturePtr texture, rt::TexturePtr (*fallback)()) {
    return texture ? std::move(texture) : fallback();
}
}  // namespace

// The base image is initialised before the members, so it gets copies of the textures; moving them
// there would leave the members with the defaults.
Checkbox::Checkbox(const std::optional<std::string>& name, bool checked, rt::TexturePtr onTexture,
                   rt::TexturePtr offTexture)
    : rt::Image(checked ? orDefault(onTexture, &TovaroResourcesUtil::checkboxOn)
                        : orDefault(offTexture, &TovaroResourcesUtil::checkboxOff)),
      checked_(checked),
      onTexture_(orDefault(std::move(onTexture), &TovaroResourcesUtil::checkboxOn)),
      offTexture_(orDefault(std::move(offTexture), &TovaroResourcesUtil::checkboxOff)) {
    if (name) setName(*name);
    addEventListener(rt::Event::TOUCH, [this](rt::Event& event) { onTouch(static_cast<rt::TouchEvent&>(event)); });
}

void Checkbox::setChecked(bool checked) {
    checked_ = checked;
    updateView();
}

void Checkbox::updateView() { setTexture(checked_ ? onTexture_ : offTexture_); }

void Checkbox::onTouch(rt::TouchEvent& event) {
    if (event.touches().empty()) return;
    const rt::Touch touch = event.touches().front();
    switch (touch.phase) {
        case rt::TouchPhase::BEGAN:
            pressed_ = true;
            break;
        // Leaving the widened box cancels the press for good, and coming back does not restore it.
        // With a padding of 10, a box from x 100 to 130 accepts 90 to 140.
        case rt::TouchPhase::MOVED: {
            const rt::Rectangle b = getBounds(nullptr);
            if (touch.globalX < b.left() - paddingWidth || touch.globalX > b.right() + paddingWidth ||
                touch.globalY < b.top() - paddingHeight || touch.globalY > b.bottom() + paddingHeight)
                pressed_ = false;
            break;
        }
        case rt::TouchPhase::ENDED:
            if (pressed_) {
                pressed_ = false;
                checked_ = !checked_;
                // Listeners run before the picture changes but already see the new isChecked(). If
                // one calls setChecked(), updateView() afterwards shows that value, because it
                // reads checked_ again.
                _sigChange.dispatch(checked_);
                updateView();
            }
            break;
        default:
            break;
    }
}

}  // namespace tovaro
