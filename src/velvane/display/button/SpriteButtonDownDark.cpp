/*
 * Listens to the base button's own sigDown and sigUp: a press lays the cover over the face, and a
 * release or a cancelling drag takes it off.
 */
#include "velvane/display/button/SpriteButtonDownDark.h"

namespace velvane {

SpriteButtonDownDark::SpriteButtonDownDark(rt::DisplayObjectPtr upSprite) : SpriteButton(std::move(upSprite)) {
    sigDown().add([this](const rt::DisplayObjectPtr&) {
        if (!cover_) {
            cover_ = std::make_shared<rt::Quad>(buttonWidth(), buttonHeight(), 0x000000);
            cover_->setAlpha(0.3);
        }
        // Added after the face, so it is drawn above it.
        if (cover_->parent() != this) addChild(cover_);
    });
    sigUp().add([this](const rt::DisplayObjectPtr&) {
        if (cover_ && cover_->parent() == this) removeChild(cover_.get());
    });
}

}  // namespace velvane
