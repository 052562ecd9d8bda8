/*
 * Builds the whole window in its constructor, on the sprite that serves as the button's up state:
 * a shade, the window body, a grid of icons with counts, and the hint. The counts are read once,
 * so an open window does not follow later changes. Closing by a push and leaving the stage in
 * another way both end in disposeHint, which works once.
 */
#include "purrloft/scenes/apart/RoomInfoWindow.h"

#include <string>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/ui/PartsFactory.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "tovaro/Platform.h"
#include "tovaro/display/TovaroDisplayHelper.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/native_stage/XStaticStageText.h"

namespace purrloft {

namespace {

rt::DisplayObjectPtr shade() {
    // Covers the whole view and, unlike the window body and the grid, stays touchable, so it is
    // what receives a push anywhere on the window.
    auto quad = std::make_shared<rt::Quad>(SceneConst::VIEW_WIDTH, SceneConst::VIEW_HEIGHT, 0x000000);
    quad->setY(SceneConst::VIEW_Y);
    quad->setAlpha(0.5);
    return quad;
}

// The light window body needs an outline under the light texts.
rt::DisplayObjectPtr outlined(const rt::TextFieldPtr& field) {
    // The border object wraps the field, so it has to be made untouchable itself, whatever was set
    // on the text.
    auto border = PartsFactory::createBorderTextField(field, 0x333333);
    border->setTouchable(false);
    return border;
}

}  // namespace

RoomInfoWindow::RoomInfoWindow() : velvane::SpriteButton(std::make_shared<rt::Sprite>()) {
    auto content = std::static_pointer_cast<rt::Sprite>(upSprite());
    content->addChild(shade());
    auto win = tovaro::TovaroDisplayHelper::createPlatfromWin(300, 340);
    win->setPosition(10, 38);
    win->setTouchable(false);
    content->addChild(win);

    iconContainer_ = std::make_shared<rt::Sprite>();
    iconContainer_->setTouchable(false);
    content->addChild(iconContainer_);
    textContainer_ = std::make_shared<rt::Sprite>();
    textContainer_->setTouchable(false);
    const std::string font = tovaro::Platform::levelScoreFontName();
    textContainer_->addChild(outlined(velvane::TextFieldBuilder::build("部屋の数", 300, 40)
                                 .fontName(font)
                                 .fontSize(18)
                                 .color(0xFFFF00)
                                 .center()
                                 .pos(10, 60)
                                 .touchable(false)
                                 .toTextField()));

    // The second game has 26 room kinds to show against 18, so it uses four columns, closer
    // spacing, smaller icons and smaller text to fit the same window.
    const bool second = $g().isSecondGame();
    const int columns = second ? 4 : 3;
    const int lastKind = second ? 26 : 18;
    const auto counts = $g().countRoomNums();
    // Starts at 1 because kind 0 is the floor without a room.
    for (int i = 1; i <= lastKind; ++i) {
        // Kinds fill the grid row by row. Kind 5 falls in column 1, row 1 of the three-column
        // grid, at x 126 and y 130; with four columns it falls in column 0, row 1, at x 26 and y
        // 124.
        const int col = (i - 1) % columns;
        const int row = (i - 1) / columns;
        const double x = second ? 26 + 70 * col : 26 + 100 * col;
        const double y = second ? 88 + 36 * row : 88 + 42 * row;
        auto icon = std::make_shared<rt::Image>(RoomInfoHolder::getData(i).iconTexture());
        icon->setPosition(x, y);
        if (second) {
            icon->setWidth(28);
            icon->setHeight(28);
        }
        iconContainer_->addChild(icon);
        // A kind beyond the end of the counts is shown as 0 instead of being read out of range.
        const int count = i < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(i)] : 0;
        textContainer_->addChild(outlined(velvane::TextFieldBuilder::build("× " + std::to_string(count), 60, 40)
                                     .fontName(font)
                                     .fontSize(second ? 12 : 14)
                                     .color(0xFFFFFF)
                                     .pos(second ? x + 30 : x + 38, second ? y + 7 : y + 10)
                                     .touchable(false)
                                     .toTextField()));
    }
    content->addChild(textContainer_);
    // Flattened once all texts are in, so the many outlined fields are drawn as one; a text
    // changed afterwards would not show until it is flattened again.
    textContainer_->flatten();

    xStageText_ = std::make_shared<velvane::XStaticStageText>(HINT, 12, 300, 50);
    xStageText_->setAlign("center");
    xStageText_->setPosition(10, 340);
    content->addChild(xStageText_);

    sigPush().add([this](const velvane::SpriteButtonPtr&) {
        // The hint goes before the window leaves its parent. The removal then calls disposeHint a
        // second time through the listener below, which finds nothing left to do.
        disposeHint();
        removeFromParent();
    });
    sigRemovedFromStage().add([this](rt::Event&) { disposeHint(); });
}

RoomInfoWindow::~RoomInfoWindow() = default;

void RoomInfoWindow::disposeHint() {
    if (!xStageText_) return;
    // Moving the pointer out empties the member before anything else runs, so a call arriving
    // during the disposal returns at the check above, while the local keeps the hint alive to the
    // end.
    auto hint = std::move(xStageText_);
    hint->disposeStageText();
    hint->removeFromParent();
}

}  // namespace purrloft
