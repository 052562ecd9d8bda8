/*
 * Exercises the dialog front end: how requests queue, when callbacks run, what happens to the back
 * key, and how a dialog blocks touches. The first request is shown at once and later ones wait on
 * a stack, so the newest waiting request comes next. Tests drive the windows through real taps,
 * and settle() must run before a tap, because a window takes no touches until it has opened, and
 * after it, because most callbacks wait for the closing to end. The queue is static state, which
 * the base fixture resets after each test.
 */
#include "velvane/display/dialog/DialogUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include <filesystem>

#include "runtime/display/Stage.h"
#include "runtime/native/DesktopOverlays.h"
#include "velvane/DirectorSprite.h"
#include "velvane/display/Scene.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/ConfirmDialogWindow.h"
#include "velvane/display/dialog/DialogTestApp.h"
#include "velvane/display/dialog/NavigationDialogWindow.h"
#include "velvane/display/dialog/PseudoNativeDialogWindow.h"

namespace velvane {
namespace {

class DialogUtilTest : public test::DialogTestApp {
protected:
    // Opens the dialog on screen fully, pushes its OK button and lets it close.
    void pushOk() {
        // Lets the 0.2 s opening finish, since a tap on a window still opening would be ignored.
        // The second settle() covers the 0.15 s closing, after which the next waiting dialog may
        // already be on its way in.
        settle();
        auto window = currentWindow<AlertDialogWindow>();
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(window) << currentTitle();
        tap(window->okButton());
        settle();
    }
};

TEST_F(DialogUtilTest, WaitingRequestsAreShownNewestFirst) {
    std::vector<std::string> calls;
    // The lambda copies the title pointer, which stays valid because it points to a string
    // literal.
    for (const char* title : {"1", "2", "3", "4"})
        DialogUtil::alert(title, "メッセージ", [&calls, title] { calls.push_back(title); });
    EXPECT_EQ(currentTitle(), "1");
    // The shown dialog is not counted among the waiting ones: four requests leave three.
    EXPECT_EQ(DialogUtil::symbols().size(), 3u);
    std::vector<std::string> order{currentTitle()};
    for (int i = 0; i < 3; ++i) {
        pushOk();
        order.push_back(currentTitle());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1", "4", "3", "2"}));
    // The loop has closed three dialogs and brought up the last, so a fourth push empties the
    // queue.
    pushOk();
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "4", "3", "2"}));
    EXPECT_FALSE(DialogUtil::showing());
    EXPECT_FALSE(DialogUtil::isShowingDialog());
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(DialogUtilTest, ARequestFromAClosingCallbackGoesBeforeOlderOnes) {
    // B and C are already waiting when A closes. Its callback runs before the next request is
    // taken, so D lands on top of the stack and the order becomes D, C, B.
    DialogUtil::alert("A", "", [] { DialogUtil::alert("D", ""); });
    DialogUtil::alert("B", "");
    DialogUtil::alert("C", "");
    pushOk();
    EXPECT_EQ(currentTitle(), "D");
    pushOk();
    EXPECT_EQ(currentTitle(), "C");
    pushOk();
    EXPECT_EQ(currentTitle(), "B");
}

TEST_F(DialogUtilTest, TheCallbackRunsAfterTheCloseAndTheDialogLeavesTheStage) {
    int calls = 0;
    DialogUtil::alert("お知らせ", "メッセージ", [&] { ++calls; });
    // Held here so that the dialog's parent can still be read after it has left the stage.
    auto dialog = DialogUtil::currentDialog();
    EXPECT_EQ(dialog->parent(), &headless->stage());
    EXPECT_TRUE(DialogUtil::isShowingDialog());
    settle();
    tap(currentWindow<AlertDialogWindow>()->okButton());
    // The push only starts the closing; the callback has to wait for its end.
    EXPECT_EQ(calls, 0);
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_FALSE(DialogUtil::isShowingDialog());
}

TEST_F(DialogUtilTest, BackKeyStaysOffWhileADialogShowsOrWaits) {
    EXPECT_FALSE(director().disableBackKey());
    DialogUtil::alert("1", "");
    DialogUtil::alert("2", "");
    EXPECT_TRUE(director().disableBackKey());
    pushOk();
    // Closing the first dialog brings up the second, so the key is still off. It comes back once
    // nothing shows or waits.
    EXPECT_TRUE(director().disableBackKey());
    pushOk();
    EXPECT_FALSE(director().disableBackKey());
}

TEST_F(DialogUtilTest, PseudoNativeLeavesTheBackKeyAsItWas) {
    director().setDisableBackKey(true);
    int chosen = -1;
    DialogUtil::pseudoNative("確認", "", {"はい", "いいえ"}, [&](int i) { chosen = i; });
    settle();
    tap(currentWindow<PseudoNativeDialogWindow>()->buttons()[1]);
    // Unlike an alert, this dialog reports the chosen index at the push itself, before the closing
    // has run.
    EXPECT_EQ(chosen, 1);
    settle();
    EXPECT_TRUE(director().disableBackKey());
    director().setDisableBackKey(false);
    // The second round starts with the key on and passes a null callback, which the push must
    // tolerate.
    DialogUtil::pseudoNative("確認", "", {"OK"}, nullptr);
    settle();
    tap(currentWindow<PseudoNativeDialogWindow>()->buttons()[0]);
    settle();
    EXPECT_FALSE(director().disableBackKey());
}

TEST_F(DialogUtilTest, ASecondPushWhileClosingRunsNothingAgain) {
    int yes = 0, no = 0;
    DialogUtil::pseudoNative("購入", "", {"はい", "いいえ"}, [&](int i) { ++(i == 0 ? yes : no); });
    settle();
    auto window = currentWindow<PseudoNativeDialogWindow>();
    // The repeated tap falls within the same frame, and the tap on the other button comes one
    // frame later, with the closing under way. Only the first may count.
    tap(window->buttons()[0]);
    tap(window->buttons()[0]);
    headless->stepFrame();
    tap(window->buttons()[1]);
    settle();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);

    int ok = 0, cancel = 0;
    DialogUtil::confirm("購入", "", [&] { ++ok; }, [&] { ++cancel; });
    settle();
    auto confirm = currentWindow<ConfirmDialogWindow>();
    // A press that began before the close and ends after it must not act either.
    const rt::Point c = confirm->cancelButton()->localToGlobal({10, 10});
    // The first touch is held on the cancel button while a separate tap pushes OK. The point was
    // taken while the window still had its full size, so the release comes at the very spot of the
    // press.
    headless->touchBegan(c.x, c.y, 1);
    tap(confirm->okButton());
    headless->touchEnded(c.x, c.y, 1);
    tap(confirm->okButton());
    settle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_FALSE(DialogUtil::showing());
}

TEST_F(DialogUtilTest, ConfirmAndNavigateRunTheirCallbacksAfterTheClose) {
    std::vector<std::string> log;
    DialogUtil::confirm("確認", "", [&] { log.push_back("ok"); }, [&] { log.push_back("cancel"); });
    settle();
    tap(currentWindow<ConfirmDialogWindow>()->cancelButton());
    settle();
    DialogUtil::navigate("お知らせ", "", "https://example.test/page", nullptr, [&] { log.push_back("navigate"); },
                         [&] { log.push_back("close"); });
    settle();
    tap(currentWindow<NavigationDialogWindow>()->navigateButton());
    EXPECT_EQ(browsed, std::vector<std::string>{"https://example.test/page"});
    // The browser opens at the push, but the callback has not run yet: the log still holds just
    // the entry of the confirm dialog.
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
    settle();
    DialogUtil::navigate("お知らせ", "", "https://example.test/other", nullptr, [&] { log.push_back("navigate"); },
                         [&] { log.push_back("close"); });
    settle();
    tap(currentWindow<NavigationDialogWindow>()->closeButton());
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "navigate", "close"}));
    // The close button opens no page, so the earlier address remains the only one.
    EXPECT_EQ(browsed.size(), 1u);
}

TEST_F(DialogUtilTest, DialogsSitAtTheStageCentrePlusTheirOffset) {
    DialogUtil::alert("A", "", nullptr, true, 10, -20);
    auto dialog = DialogUtil::currentDialog();
    // The stage centre is (160, 240), so the offsets 10 and -20 give (170, 220).
    EXPECT_EQ(dialog->x(), 170);
    EXPECT_EQ(dialog->y(), 220);
    // The dialog is the topmost child of the stage, above the director's sprite and thus above the
    // scenes.
    EXPECT_EQ(headless->stage().getChildIndex(dialog.get()), headless->stage().numChildren() - 1);
    EXPECT_GT(headless->stage().getChildIndex(dialog.get()),
              headless->stage().getChildIndex(director().directorSprite()));
}

TEST_F(DialogUtilTest, AModalDialogTakesEveryTouchOutsideItsWindow) {
    auto below = std::make_shared<rt::Quad>(320, 480);
    director().topContainer()->addChild(below);
    int touches = 0;
    below->addEventListener(rt::Event::TOUCH, [&](rt::Event&) { ++touches; });
    DialogUtil::alert("A", "");
    settle();
    ASSERT_NE(DialogUtil::currentDialog()->modalLayer(), nullptr);
    // The layer is fully transparent and still catches touches.
    EXPECT_EQ(DialogUtil::currentDialog()->modalLayer()->alpha(), 0);
    // The 300-point window starts at x = 10, so a tap at (5, 5) falls outside it.
    headless->tap(5, 5);
    EXPECT_EQ(touches, 0);
    pushOk();

    // With the modal flag off no layer is made, and the same tap reaches the quad below, counting
    // twice: once for the press and once for the release.
    DialogUtil::alert("B", "", nullptr, false);
    settle();
    EXPECT_EQ(DialogUtil::currentDialog()->modalLayer(), nullptr);
    headless->tap(5, 5);
    EXPECT_EQ(touches, 2);
}

TEST_F(DialogUtilTest, ErrorShowsTheMessageABlankAndTheErrorText) {
    const std::string message = "不明なエラーが発生したため、データの保存に失敗しました";
    DialogUtil::error(message, rt::IOError("disk full"));
    auto window = currentWindow<AlertDialogWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "エラー");
    // The error text is the class name, a colon and the message, joined to the caller's message by
    // one blank. A standard exception, as in the last check, goes under the plain name Error.
    EXPECT_EQ(window->message(), message + " IOError: disk full");
    EXPECT_EQ(DialogUtil::errorText(std::runtime_error("x")), "Error: x");
}

TEST_F(DialogUtilTest, TitleAndMessageShowOnceOpenAndGoWhenClosing) {
    DialogUtil::alert("お知らせ", "メッセージ");
    EXPECT_TRUE(shownTexts().empty());
    settle();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"お知らせ", "メッセージ"}));
    tap(currentWindow<AlertDialogWindow>()->okButton());
    // There is no settle() before this check: the native texts must go as the closing starts, not
    // when it ends.
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(DialogUtilTest, CannotBeConstructedAndTheSymbolBaseMakesNothing) {
    try {
        DialogUtil d;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "インスタンスを作成することはできません");
    }
    // The base symbol can be constructed, but create() throws until a subclass supplies a window.
    DialogSymbol symbol("t", "m");
    try {
        symbol.create();
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "DialogSymbolは抽象クラスです。サブクラスでshowメソッドを実装してください。");
    }
}

TEST_F(DialogUtilTest, ScreenshotOfAnAlertOverAScene) {
    // Set up before the alert, whose native texts appear during settle(), so that they can be
    // drawn into the picture.
    rt::native::DesktopOverlays desktop(headless->app(), nullptr);
    auto scene = std::make_shared<rt::Quad>(320, 480, 0x8FD3B8);
    director().topContainer()->addChild(scene);
    DialogUtil::alert("エラー", "サーバーとの通信に失敗しました\nもう一度お試しください");
    settle();
    const auto window = currentWindow<AlertDialogWindow>();
    ASSERT_TRUE(window);
    const std::filesystem::path dir = std::filesystem::path(PURRLOFT_BUILD_ASSET_DIR) / ".." / ".." / "test-shots";
    std::filesystem::create_directories(dir);
    // The app's own frame draws the native texts over the stage.
    headless->app().setDrawOnStep(true);
    headless->stepFrame();
    headless->app().writeScreenshot((dir / "alert.png").string());
    // The window lies inside the stage with the button inside the window.
    const rt::Rectangle w = window->view()->getBounds(nullptr);
    const auto& ok = window->okButton();
    const rt::Point b = ok->localToGlobal({0, 0});
    EXPECT_GE(w.x, 0);
    EXPECT_LE(w.right(), 320);
    // The button must start below the 44-point header band and end above the window's bottom edge.
    EXPECT_GT(b.y, w.y + 44);
    EXPECT_LT(b.y + ok->buttonHeight(), w.bottom());
    // Stage points map to two pixels each. With the window at x = 10 this reads pixel column 22,
    // on the left frame line.
    EXPECT_EQ(headless->pixel(static_cast<int>((w.x + 1) * 2), static_cast<int>((w.y + 60) * 2)), 0x666666u);
}

}  // namespace
}  // namespace velvane
