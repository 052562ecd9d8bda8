/*
 * Turns a touch on the video button into sigPushVideoButton and leaves playing the video to
 * MovieFeverWindow, which listens to that signal.
 */
#include "purrloft/scenes/money/MovieFeverWindowView.h"

#include "purrloft/resources/TextureUtil_money_scene.h"
#include "tovaro/Platform.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/display/helper/TextFieldBuilder.h"

namespace purrloft {

MovieFeverWindowView::MovieFeverWindowView() {
    addChild(tovaro::TovaroDisplayHelper::createPlatfromWin(WIDTH, HEIGHT));
    // The field spans y 28 to 64 and so overlaps the button, whose top is at 56; the button is
    // added later and lies above it.
    $(velvane::TextFieldBuilder::build(MESSAGE, WIDTH, 36)
          .fontName(tovaro::Platform::standardFontName())
          .fontSize(14)
          .color(0x000099)
          .center()
          .pos(0, 28)
          .touchable(false)
          .toTextField())
        .addTo(this);
    videoButton_ = std::make_shared<velvane::ImageButton>(
        "watch_video", TextureUtil_money_scene::getTexture("button_watch_movie_occur_fever0000"));
    videoButton_->setPosition(40, 56);
    videoButton_->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { sigPushVideoButton_.dispatch(); });
    addChild(videoButton_);
}

}  // namespace purrloft
