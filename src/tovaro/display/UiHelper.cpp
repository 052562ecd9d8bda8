/*
 * Builds buttons with their handlers attached and leaves adding them to a page to the caller. The
 * return and pause buttons are pictures whose touch handlers call the Director, while the labelled
 * one is put together from a background and a text field. Its size is estimated first and may be
 * corrected from the measured text; the background is made after that because it needs the final
 * width.
 */
#include "tovaro/display/UiHelper.h"

#include <cmath>
#include <string_view>

#include "runtime/base/Error.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tovaro/Platform.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/button/SpriteButtonDownDark.h"
#include "velvane/display/button/TovaroButtonBackground.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/util/StringUtil.h"

namespace tovaro {

namespace {

// No white space (ASCII or ideographic) between its first and last visible characters.
bool isOneWord(std::string_view label) {
    // Gives the byte length of a blank at this position, or 0. The ideographic space takes three
    // bytes in UTF-8; near the end of the label substr returns a shorter piece, which does not
    // match.
    const auto blank = [](std::string_view s, size_t at) -> size_t {
        if (s[at] == ' ' || s[at] == '\t') return 1;
        if (s.substr(at, 3) == "\u3000") return 3;
        return 0;
    };
    bool seen = false, gap = false;
    for (size_t i = 0; i < label.size();) {
        if (label[i] == '\n') return false;
        if (const size_t n = blank(label, i)) {
            // Leading blanks leave gap false, and trailing ones set it with nothing visible after
            // them. So " OK " passes as one word, while "A B" fails at the B.
            gap = seen;
            i += n;
            continue;
        }
        if (gap) return false;
        seen = true;
        ++i;
    }
    return true;
}

}  // namespace

UiHelper::UiHelper() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

velvane::ImageButtonPtr UiHelper::createReturnButtonWithoutFunc() {
    auto button = std::make_shared<velvane::ImageButton>("return", TovaroResourcesUtil::buttonReturn());
    button->setPosition(5, 7);
    return button;
}

velvane::ImageButtonPtr UiHelper::createReturnButton(rt::TexturePtr texture) {
    velvane::ImageButtonPtr button;
    if (texture) {
        button = std::make_shared<velvane::ImageButton>("return", std::move(texture));
        button->setPosition(0, 0);
    } else {
        button = createReturnButtonWithoutFunc();
    }
    button->sigTouch().add([](const velvane::VelvaneButtonPtr&) {
        velvane::Director::instance().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.2), 1);
    });
    return button;
}

velvane::SpriteButtonPtr UiHelper::createTovaroButton(const std::string& label, uint32_t fontSize, PushHandler onPush,
                                                      const std::optional<std::string>& fontName,
                                                      const std::optional<std::string>& name, int32_t width,
                                                      int32_t height) {
    const double size = fontSize;
    const bool estimated = width == -1;
    // If getLengthIn2byteChar gives 4 and the font size is 16, the width is 4 * 16 / 2 * 1.4 =
    // 44.8, cut to 44.
    if (estimated)
        width = static_cast<int32_t>(std::trunc(velvane::StringUtil::getLengthIn2byteChar(label) * size / 2 * 1.4));
    if (height == -1) height = static_cast<int32_t>(fontSize * 2);

    // The vertical position counts a line as 1.2 times the font size and centres it, so the height
    // must be settled by now: size 16 in a height of 32 gives (32 - 19.2) / 2 = 6.4, cut to 6.
    auto text = velvane::TextFieldBuilder::build(label, width, fontSize * 4)
                    .color(0x000000)
                    .center()
                    .vAlign("top")
                    .pos(0, std::trunc((height - 1.2 * size) / 2))
                    .fontName(fontName ? *fontName : Platform::standardFontName())
                    .fontSize(fontSize)
                    .touchable(false)
                    .toTextField();
    // The width above is an estimate of the label's extent: a one-word label ("OK") may come out
    // wider in a real font, and wrapping would break it inside the word. It stays on one line, and
    // an estimated box grows to hold it with half the font size free on each side.
    if (isOneWord(label)) {
        text->setWordWrap(false);
        const double drawn = text->textBounds().width;
        // A width given by the caller is kept. An estimate of 44 with text drawn 30 wide at size
        // 16 grows to 46, and the field is widened with it so that the text stays centred on the
        // background.
        if (estimated && drawn + size > width) {
            width = static_cast<int32_t>(std::ceil(drawn + size));
            text->setWidth(width);
        }
    }
    auto face = std::make_shared<rt::Sprite>();
    face->addChild(std::make_shared<velvane::TovaroButtonBackground>(width, height));
    face->addChild(text);

    auto button = std::make_shared<velvane::SpriteButtonDownDark>(face);
    // An empty handler is not registered, since calling an empty std::function throws.
    if (onPush) button->sigPush().add(std::move(onPush));
    if (name) button->setName(*name);
    button->setButtonWidth(width);
    button->setButtonHeight(height);
    return button;
}

velvane::ImageButtonPtr UiHelper::createPauseButton(const velvane::SceneClass& titleSceneClass, double x, double y,
                                                    rt::TexturePtr texture) {
    auto button = std::make_shared<velvane::ImageButton>(
        "pause", texture ? std::move(texture) : TovaroResourcesUtil::getTexture("button_stop0000"));
    button->setPosition(x, y);
    // The scene class is captured by value because the handler can outlive the caller's reference.
    button->sigTouch().add([titleSceneClass](const velvane::VelvaneButtonPtr&) {
        velvane::Director::instance().pauseGame(titleSceneClass);
    });
    return button;
}

}  // namespace tovaro
