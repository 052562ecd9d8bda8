/*
 * Checks how the dialog windows work out their height, place their texts, picture and buttons, and
 * go through opening and closing. Layout tests open a concrete window with zero duration on a
 * sprite at the stage centre and compare its geometry with sums worked out by hand. The timing
 * tests let the headless clock run instead and watch the scale, the native texts and the
 * completion signals. Native title and message fields appear when the opening ends and go when the
 * closing starts, so the order of open, advance and close decides what can be checked.
 */
#include "velvane/display/dialog/AbstractDialogWindow.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/ConfirmDialogWindow.h"
#include "velvane/display/dialog/DialogTestApp.h"
#include "velvane/display/dialog/NavigationDialogWindow.h"
#include "velvane/display/dialog/PseudoNativeDialogWindow.h"
#include "velvane/native_stage/NativeStageUtil.h"

namespace velvane {
namespace {

class AbstractDialogWindowTest : public test::DialogTestApp {
protected:
    // The window opened at once at the stage centre, as a dialog places it.
    template <class W>
    std::shared_ptr<W> openAtCentre(std::shared_ptr<W> window) {
        auto holder = std::make_shared<rt::Sprite>();
        holder->setPosition(160, 240);
        headless->stage().addChild(holder);
        // A zero duration finishes the opening inside this call, so callers can measure the window
        // and its native texts without stepping a frame.
        window->open(holder.get(), 0);
        return window;
    }
};

TEST_F(AbstractDialogWindowTest, HeightFollowsMessagePictureAndButtons) {
    struct Case {
        const char* message;
        double picture;
        double buttons;
        uint32_t height;
    };
    const std::string twentyWide(20 * 3, 'x');
    // The parts simply add up. With no text and a 30-point button area the height is 110, and one
    // line of text adds 27. The second case is 110 + 27 + 100 for the picture + (86 - 30) for the
    // taller button area = 293.
    const Case cases[] = {
        {"一行だけ", 0, 30, 137},
        {"一行だけ", 100, 86, 293},
        {"", 0, 30, 110},
    };
    for (const Case& c : cases) EXPECT_EQ(AbstractDialogWindow::heightFor(c.message, c.picture, c.buttons), c.height);
    // 20 full-width characters, a line feed and 5 more: three lines of 27.2.
    const std::string threeLines = "あいうえおかきくけこさしすせそたちつてと\nなにぬねの";
    // The first part wraps once, and 3 x 27.2 = 81.6 is cut to 81 rather than rounded up, giving
    // 191 in all.
    EXPECT_EQ(AbstractDialogWindow::heightFor(threeLines, 0, 30), 44 + 12 + 81 + 14 + 30 + 10u);
}

TEST_F(AbstractDialogWindowTest, AlertWindowLayout) {
    auto window = openAtCentre(std::make_shared<AlertDialogWindow>("お知らせ", "一行だけ"));
    EXPECT_EQ(window->dialogWidth(), 300u);
    EXPECT_EQ(window->dialogHeight(), 137u);
    EXPECT_EQ(window->winHeight(), 137);
    const rt::Rectangle b = window->view()->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x, 10);
    EXPECT_DOUBLE_EQ(b.width, 300);
    // The window's centre lies 25 points above its holder: 240 - 25 = 215, so a height of 137 puts
    // the top edge at 146.5.
    EXPECT_DOUBLE_EQ(b.y, 215 - 137 / 2.0);
    EXPECT_DOUBLE_EQ(b.height, 137);
    EXPECT_EQ(window->textRect().y, 54);
    EXPECT_EQ(window->textRect().x, 10);
    EXPECT_EQ(window->textRect().width, 280);
    EXPECT_EQ(window->textRect().height, 27);
    const auto& ok = window->okButton();
    EXPECT_EQ(ok->buttonWidth(), 123);
    // Centred across the window, the button starts at x = 88.5. Its 30-point height ends 10 points
    // above the bottom edge.
    EXPECT_DOUBLE_EQ(ok->x(), (300 - 123) / 2.0);
    EXPECT_DOUBLE_EQ(ok->y(), 137 - 10 - 30);
}

TEST_F(AbstractDialogWindowTest, NoticeWithAPictureStartsItsMessageBelowIt) {
    auto picture = rt::Texture::fromColor(100, 100, 0xFFFF0000);
    auto window = openAtCentre(std::make_shared<NavigationDialogWindow>("お知らせ", "一行だけ", "https://example.test/",
                                                                        nullptr, nullptr, picture));
    EXPECT_EQ(window->dialogHeight(), 293u);
    // The 100-point picture pushes the message down from 54 to 154, and centring it gives x = (300
    // - 100) / 2 = 100.
    EXPECT_EQ(window->textRect().y, 154);
    EXPECT_EQ(window->texturePos().x, 100);
    auto banner = window->getChildByName("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->x(), 100);
    for (const auto& button : {window->navigateButton(), window->closeButton()}) {
        EXPECT_EQ(button->x(), 10);
        EXPECT_EQ(button->buttonWidth(), 280);
        EXPECT_EQ(button->buttonHeight(), 38);
    }
    // The 86-point button area begins at y = 197, which puts the second button at 247.
    EXPECT_EQ(window->navigateButton()->y(), 293 - 10 - 86);
    EXPECT_EQ(window->closeButton()->y(), window->navigateButton()->y() + 50);
    // Closing with zero duration takes the picture off within the call.
    window->close(0);
    EXPECT_EQ(window->getChildByName("banner"), nullptr);
}

TEST_F(AbstractDialogWindowTest, ConfirmAndPseudoNativeButtonRows) {
    auto confirm = openAtCentre(std::make_shared<ConfirmDialogWindow>("確認", "", nullptr, nullptr));
    // The two buttons are centred on the quarter points of the 300-point width, 75 and 225, so
    // their different widths do not shift the row.
    EXPECT_DOUBLE_EQ(confirm->okButton()->x() + confirm->okButton()->buttonWidth() / 2, 75);
    EXPECT_DOUBLE_EQ(confirm->cancelButton()->x() + confirm->cancelButton()->buttonWidth() / 2, 225);
    EXPECT_EQ(confirm->okButton()->y(), confirm->cancelButton()->y());
    EXPECT_EQ(confirm->okButton()->buttonWidth(), 100);
    EXPECT_EQ(confirm->cancelButton()->buttonWidth(), 112);

    // The buttons exist as soon as the window is constructed, so this one is never opened.
    auto pseudo = std::make_shared<PseudoNativeDialogWindow>("確認", "", std::vector<std::string>{"はい", "いいえ", "あとで"});
    const auto& buttons = pseudo->buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->x(), 20);
    EXPECT_EQ(buttons[1]->x(), 160);
    EXPECT_EQ(buttons[0]->y(), buttons[1]->y());
    // Buttons fill rows of two: the third returns to the left column, 50 points lower, and carries
    // its zero-based index for the callback.
    EXPECT_EQ(buttons[2]->x(), 20);
    EXPECT_EQ(buttons[2]->y(), buttons[0]->y() + 50);
    EXPECT_EQ(buttons[2]->data.getInt("index", -1), 2);
}

TEST_F(AbstractDialogWindowTest, OpeningAtOnceShowsTheTextsInTheirBands) {
    auto window = std::make_shared<AlertDialogWindow>("お知らせ", "一行だけ");
    int opened = 0;
    // The listener has to be in place before the opening, because with zero duration the signal
    // fires inside open().
    window->sigCompleteOpen(velvane_internal).add([&](Window&) { ++opened; });
    EXPECT_FALSE(window->visible());
    EXPECT_FALSE(window->touchable());
    openAtCentre(window);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(window->touchable());
    ASSERT_NE(window->stTitle(), nullptr);
    // The window's top edge in stage points. The native fields are placed on the stage and not
    // inside the window, so the expected rectangles add this offset before the conversion to
    // native coordinates.
    const double top = 215 - 137 / 2.0;
    EXPECT_EQ(window->stTitle()->viewPort(), NativeStageUtil::stageToNativeRect({0, top + 11, 320, 35}));
    EXPECT_EQ(window->stTitle()->fontWeight(), "bold");
    EXPECT_EQ(window->stTitle()->color(), 0x802000u);
    EXPECT_EQ(window->stTitle()->textAlign(), "center");
    ASSERT_NE(window->messageText(), nullptr);
    EXPECT_EQ(window->messageText()->viewPort(), NativeStageUtil::stageToNativeRect({20, top + 54, 280, 27}));
    EXPECT_TRUE(window->messageText()->multiline());
    EXPECT_FALSE(window->messageText()->editable());
}

TEST_F(AbstractDialogWindowTest, WindowGrowsOverItsOpeningTimeAndSignalsItsCloseOnce) {
    auto holder = std::make_shared<rt::Sprite>();
    headless->stage().addChild(holder);
    auto window = std::make_shared<AlertDialogWindow>("お知らせ", "");
    int closed = 0;
    window->sigCompleteClose(velvane_internal).add([&](Window&) { ++closed; });
    window->open(holder.get(), 0.2);
    EXPECT_EQ(window->parent(), holder.get());
    EXPECT_EQ(window->scaleX(), 0);
    headless->advanceSeconds(0.1);
    // Half of the 0.2 s has passed. The tolerance allows for the steps of whole frames.
    EXPECT_NEAR(window->scaleX(), 0.5, 0.1);
    EXPECT_EQ(window->stTitle(), nullptr);
    headless->advanceSeconds(0.15);
    EXPECT_EQ(window->scaleX(), 1);
    EXPECT_NE(window->stTitle(), nullptr);
    window->close(0.15);
    // A second close during the closing must neither restart it nor signal again.
    window->close(0.15);
    EXPECT_EQ(window->stTitle(), nullptr);
    EXPECT_FALSE(window->touchable());
    headless->advanceSeconds(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(window->scaleX(), 0);
}

TEST_F(AbstractDialogWindowTest, ClosingDuringTheOpeningNeverShowsTheTexts) {
    auto holder = std::make_shared<rt::Sprite>();
    headless->stage().addChild(holder);
    auto window = std::make_shared<AlertDialogWindow>("お知らせ", "メッセージ");
    window->open(holder.get(), 0.2);
    headless->advanceSeconds(0.05);
    // The close comes a quarter of the way into the opening. The long advance that follows
    // outlasts both durations, so a leftover end of the opening would show the texts.
    window->close(0.15);
    headless->advanceSeconds(0.5);
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_FALSE(window->isOpened());
}

// Leaves placeButton() as the base class has it and exposes the call through place(). Constructing
// it is fine, since the base constructor does not place buttons.
class NoButtons : public AbstractDialogWindow {
public:
    NoButtons() : AbstractDialogWindow("t", "m") {}
    void place() { placeButton(firstButtonY()); }
};

TEST_F(AbstractDialogWindowTest, PlaceButtonIsAbstract) {
    NoButtons window;
    try {
        window.place();
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "placeButtonは抽象メソッドです");
    }
}

}  // namespace
}  // namespace velvane
