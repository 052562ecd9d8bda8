/*
 * Runs the same dialog calls with native dialogs available and unavailable. With them, the fake
 * records what is shown and the test dismisses it; without them, a drawn window appears and the
 * test taps its buttons. The two ways differ in how an answer is matched to its callback.
 */
#include "velvane/native_stage/NativeUi.h"

#include <gtest/gtest.h>

#include "runtime/native/FakeDialogs.h"
#include "velvane/DirectorSprite.h"
#include "velvane/display/dialog/DialogTestApp.h"
#include "velvane/display/dialog/PseudoNativeDialogWindow.h"

namespace velvane {
namespace {

class NativeUiTest : public test::DialogTestApp {
protected:
    // The fake is shared with NativeUi, so a test can look at and dismiss what NativeUi shows
    // through it.
    std::shared_ptr<rt::native::FakeDialogs> useNative(bool supported) {
        auto dialogs = std::make_shared<rt::native::FakeDialogs>(supported, &headless->app());
        NativeUi::setNativeDialogs(dialogs);
        return dialogs;
    }
};

TEST_F(NativeUiTest, WithTheExtensionTheChosenLabelDecides) {
    auto dialogs = useNative(true);
    std::vector<std::string> log;
    NativeUi::showQuestionDialog("確認", "本当に？", "はい", "はい", [&] { log.push_back("yes"); },
                                 [&] { log.push_back("no"); });
    // Both buttons carry the same label, so pressing the second still runs the yes callback: the
    // label is compared, not the position.
    dialogs->dismissWithButton(1);
    NativeUi::showQuestionDialog("確認", "本当に？", "はい", "いいえ", [&] { log.push_back("yes"); },
                                 [&] { log.push_back("no"); });
    dialogs->dismiss("いいえ");
    EXPECT_EQ(log, (std::vector<std::string>{"yes", "no"}));
    EXPECT_FALSE(DialogUtil::showing());

    NativeUi::showConfirmDialog("エラー", "失敗しました");
    // Two questions came before, so this is the third. No label was given, and the button falls
    // back to OK.
    ASSERT_EQ(dialogs->shown().size(), 3u);
    EXPECT_EQ(dialogs->shown().back().labels, std::vector<std::string>{"OK"});
    dialogs->dismiss("OK");
}

TEST_F(NativeUiTest, WithoutTheExtensionTheDrawnDialogShowsAndTheIndexDecides) {
    auto dialogs = useNative(false);
    std::vector<std::string> log;
    NativeUi::showQuestionDialog("確認", "", "はい", "はい", [&] { log.push_back("yes"); },
                                 [&] { log.push_back("no"); });
    settle();
    auto window = currentWindow<PseudoNativeDialogWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(dialogs->shown().empty());
    // The same pair of equal labels now gives no, because the drawn dialog goes by the button's
    // position.
    tap(window->buttons()[1]);
    settle();
    EXPECT_EQ(log, std::vector<std::string>{"no"});

    int calls = 0;
    NativeUi::showConfirmDialog("エラー", "", std::nullopt, [&] { ++calls; });
    settle();
    ASSERT_EQ(currentWindow<PseudoNativeDialogWindow>()->buttons().size(), 1u);
    tap(currentWindow<PseudoNativeDialogWindow>()->buttons()[0]);
    // Counted before settling, so the callback does not wait for the frames that settle runs.
    EXPECT_EQ(calls, 1);
    settle();
    // No callback is passed here; the tap must still close the dialog without an error.
    NativeUi::showConfirmDialog("エラー", "", std::string("閉じる"));
    settle();
    tap(currentWindow<PseudoNativeDialogWindow>()->buttons()[0]);
    settle();
    EXPECT_FALSE(DialogUtil::showing());
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(NativeUiTest, ToastShowsTheDisplayRootsLine) {
    NativeUi::toast("ゴールドが足りません", 1);
    EXPECT_NE(director().directorSprite()->getChildByName(Director::NAME_TOAST), nullptr);
}

}  // namespace
}  // namespace velvane
