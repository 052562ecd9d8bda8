/*
 * Checks the dialogs that tests use in place of a device's, and the desktop's, which support none
 * and throw. FakeDialogs records each dialog it shows and keeps the record after it closes. An
 * answer comes either at once, when the test dismisses a dialog, or from a queue filled by
 * answerNext and used up by step.
 */
#include "runtime/native/FakeDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/Error.h"

namespace {

using rt::native::FakeDialogs;
using rt::native::UnsupportedDialogs;

TEST(FakeDialogsTest, TheDesktopHasNone) {
    UnsupportedDialogs desktop;
    EXPECT_FALSE(desktop.isSupported());
    EXPECT_THROW(desktop.showAlert("エラー", "x", "OK", nullptr), rt::IllegalOperationError);
    EXPECT_THROW(desktop.showQuestion("t", "m", "はい", "いいえ", nullptr), rt::IllegalOperationError);
    FakeDialogs fake(false);
    EXPECT_FALSE(fake.isSupported());
    EXPECT_THROW(fake.showAlert("t", "m", "OK", nullptr), rt::IllegalOperationError);
    // The refused call threw before anything was recorded.
    EXPECT_TRUE(fake.shown().empty());
}

TEST(FakeDialogsTest, RecordsAndAnswersWhenTapped) {
    FakeDialogs dialogs;
    std::vector<std::string> answers;
    dialogs.showAlert("再起動してください", "裏モードの準備のため", "OK", [&](const std::string& l) { answers.push_back(l); });
    // Both buttons carry the same label, so the label alone cannot tell them apart;
    // dismissWithButton below picks the second one by its index.
    dialogs.showQuestion("確認", "よろしいですか", "はい", "はい", [&](const std::string& l) { answers.push_back("q:" + l); });
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].kind, "alert");
    EXPECT_EQ(dialogs.shown()[1].labels, (std::vector<std::string>{"はい", "はい"}));
    EXPECT_EQ(dialogs.numOpen(), 2);
    // No open dialog has this label, so the call throws and leaves both dialogs open for the
    // dismissals that follow.
    EXPECT_THROW(dialogs.dismiss("いいえ"), rt::IllegalOperationError);
    dialogs.dismiss("OK");
    dialogs.dismissWithButton(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"OK", "q:はい"}));
    EXPECT_EQ(dialogs.numOpen(), 0);
    EXPECT_THROW(dialogs.dismiss("OK"), rt::IllegalOperationError);
    EXPECT_EQ(dialogs.shown()[1].answer, "はい");
}

TEST(FakeDialogsTest, ScriptedAnswersComeOnTheNextStep) {
    FakeDialogs dialogs;
    // Answers are used in the order they were queued: いいえ goes to the question on the first step,
    // OK to the alert on the second.
    dialogs.answerNext("いいえ");
    dialogs.answerNext("OK");
    std::vector<std::string> answers;
    dialogs.showQuestion("t", "m", "はい", "いいえ", [&](const std::string& l) {
        answers.push_back(l);
        // A dialog opened from a callback waits for the following step.
        dialogs.showAlert("t2", "m2", "OK", [&](const std::string& l2) { answers.push_back(l2); });
    });
    EXPECT_TRUE(answers.empty());
    dialogs.step();
    EXPECT_EQ(answers, (std::vector<std::string>{"いいえ"}));
    dialogs.step();
    EXPECT_EQ(answers, (std::vector<std::string>{"いいえ", "OK"}));
}

}  // namespace
