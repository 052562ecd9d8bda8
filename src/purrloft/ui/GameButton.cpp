#include "purrloft/ui/GameButton.h"

#include <memory>

#include "purrloft/resources/SoundHolder.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "velvane/sound/XSoundManager.h"

namespace purrloft {

namespace {

rt::DisplayObjectPtr face(const std::string& label, int fontSize, int w, int h) {
    auto text = std::make_shared<rt::TextField>(1000, fontSize * 2, label, tovaro::Platform::standardFontName(),
                                                fontSize, 0x4C3A2A);
    const double width = w > 0 ? w : text->textBounds().width + 24;
    const double height = h > 0 ? h : fontSize + 16;
    auto sprite = std::make_shared<rt::Sprite>();
    auto outline = std::make_shared<rt::Quad>(width, height, 0x8A6A4A);
    sprite->addChild(outline);
    auto fill = std::make_shared<rt::Quad>(width - 4, height - 4, 0xFFF3D6);
    fill->setPosition(2, 2);
    sprite->addChild(fill);
    text->setWidth(width);
    text->setHeight(height);
    text->setHAlign("center");
    text->setVAlign("center");
    sprite->addChild(text);
    return sprite;
}

}  // namespace

GameButton::GameButton(const std::string& label, int font_size, int w, int h)
    : SpriteButtonDownDark(face(label, font_size, w, h)), label_(label) {
    setButtonWidth(upSprite()->width());
    setButtonHeight(upSprite()->height());
    // Shrinks about its centre.
    sigDown().add([this](const rt::DisplayObjectPtr& up) {
        up->setScale(0.95);
        up->setPosition(buttonWidth() * 0.025, buttonHeight() * 0.025);
    });
    sigUp().add([](const rt::DisplayObjectPtr& up) {
        up->setScale(1);
        up->setPosition(0, 0);
    });
    sigPush().add([](const velvane::SpriteButtonPtr&) {
        velvane::XSoundManager::instance().playSe(SoundHolder::getPushButton());
    });
}

}  // namespace purrloft
