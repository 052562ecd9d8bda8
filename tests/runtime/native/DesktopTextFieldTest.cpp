/*
 * Plays keyboard, mouse and input method events into real desktop text fields and checks the text,
 * the focus, the clipboard and the redraws. Each event goes through the overlays' handleEvent,
 * which passes it to a field and returns true if it was taken or false if the stage may have it. A
 * field has to be attached, visible and given an area, and then clicked, before typing reaches it.
 * Edits by the player raise sigChange, while setText does not.
 */
#include "runtime/native/DesktopTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NativeTestEvents.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/SystemFont.h"
#include "support/HeadlessApp.h"

namespace {

using namespace rt::test;
using rt::native::DesktopOverlays;
using rt::native::DesktopTextField;
using rt::native::NativeTextField;

// Owns the app, the overlays and one attached one-line field. The change counter listens to that
// field only, not to others a test creates with make.
struct DesktopFieldFixture : ::testing::Test {
    HeadlessApp h;
    std::unique_ptr<DesktopOverlays> overlays;
    std::shared_ptr<NativeTextField> field;
    int changes = 0;

    void SetUp() override {
        overlays = std::make_unique<DesktopOverlays>(h.app(), nullptr);
        // Skipping here also skips the test body, but TearDown still runs; the field is then null
        // and resetting it does nothing.
        if (!overlays->font()) GTEST_SKIP() << "no system CJK font";
        field = make(false, {129, 289, 312, 66});
        field->sigChange().add([this] { ++changes; });
    }
    // The field goes before the overlays that made it, and both go before the app they run on.
    void TearDown() override {
        field.reset();
        overlays.reset();
    }
    std::shared_ptr<NativeTextField> make(bool multiline, rt::Rectangle rect) {
        auto f = overlays->createTextField(multiline);
        f->setViewPort(rect);
        f->setFontSize(42);
        f->attach();
        return f;
    }
    // The result matters: true means the event was taken, false means it is left for the stage.
    bool send(const SDL_Event& e) { return overlays->handleEvent(e); }
    void click(double x, double y) {
        send(mouseButton(SDL_MOUSEBUTTONDOWN, int(x), int(y)));
        send(mouseButton(SDL_MOUSEBUTTONUP, int(x), int(y)));
    }
    // Aims 2 pixels inside the right edge at half height, past the end of a short text, so the
    // caret lands behind the last character. For the fixture's field that is (439, 322).
    void clickIn(const NativeTextField& f) {
        click(f.viewPort().x + f.viewPort().width - 2, f.viewPort().y + f.viewPort().height / 2);
    }
    // An unchecked cast, which holds because the fields here come from DesktopOverlays.
    DesktopTextField& desktop(const std::shared_ptr<NativeTextField>& f) { return static_cast<DesktopTextField&>(*f); }
};

using DesktopTextFieldTest = DesktopFieldFixture;

TEST_F(DesktopTextFieldTest, AClickFocusesAndTypingEditsAtTheCaret) {
    field->setText("ぽてまる");
    EXPECT_FALSE(send(textInput("x")));  // no focus yet: the stage may have it
    clickIn(*field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(overlays->focusedField(), field.get());
    EXPECT_TRUE(send(textInput("ん")));
    EXPECT_EQ(field->text(), "ぽてまるん");
    // Two steps left put the caret between ま and る. Backspace then removes ま and Delete removes る,
    // a whole character each although these take three bytes in UTF-8.
    EXPECT_TRUE(send(key(SDLK_LEFT)));
    EXPECT_TRUE(send(key(SDLK_LEFT)));
    send(key(SDLK_BACKSPACE));
    EXPECT_EQ(field->text(), "ぽてるん");
    send(key(SDLK_DELETE));
    EXPECT_EQ(field->text(), "ぽてん");
    send(key(SDLK_HOME));
    send(textInput("【"));
    send(key(SDLK_END));
    send(textInput("】"));
    EXPECT_EQ(field->text(), "【ぽてん】");
    // Five edits by the player: ん, Backspace, Delete and the two brackets. The setText at the
    // start is not counted.
    EXPECT_EQ(changes, 5);
    // Keys that change nothing raise no change.
    send(key(SDLK_LEFT));
    send(key(SDLK_F5));
    EXPECT_EQ(changes, 5);
}

TEST_F(DesktopTextFieldTest, KeysNeverReachTheStageWhileFocused) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a, SDLK_RETURN, SDLK_TAB, SDLK_SPACE}) {
        // Clicked anew in each round, because some of these keys, such as Escape, make the field
        // give up the focus.
        clickIn(*field);
        EXPECT_TRUE(send(key(k))) << k;
        // The release of a key the field took is the field's too, even once it let go.
        EXPECT_TRUE(send(key(k, KMOD_NONE, SDL_KEYUP))) << k;
    }
    // Escape and Enter close the keyboard of a one-line field.
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_RETURN}) {
        clickIn(*field);
        send(key(k));
        EXPECT_FALSE(field->hasFocus()) << k;
        send(key(k, KMOD_NONE, SDL_KEYUP));
    }
    // With no focus and no key still held by the field, both the press and the release are left to
    // the stage.
    EXPECT_FALSE(send(key(SDLK_ESCAPE)));
    EXPECT_FALSE(send(key(SDLK_ESCAPE, KMOD_NONE, SDL_KEYUP)));
}

TEST_F(DesktopTextFieldTest, ClickingElsewhereGivesUpTheFocusAndPassesTheClickOn) {
    clickIn(*field);
    int outs = 0;
    field->sigFocusOut().add([&] { ++outs; });
    EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5)));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(outs, 1);
    // A press on a field is the field's, focused or not.
    field->setEditable(false);
    // A field that is not editable still takes the press inside its area, along with the motion
    // and release that follow, but it does not get the focus.
    EXPECT_TRUE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 300)));
    EXPECT_TRUE(send(mouseMotion(210, 300)));
    EXPECT_TRUE(send(mouseButton(SDL_MOUSEBUTTONUP, 210, 300)));
    EXPECT_FALSE(field->hasFocus());
    // Hidden fields take nothing.
    field->setEditable(true);
    field->setVisible(false);
    EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 300)));
}

TEST_F(DesktopTextFieldTest, TheImeCompositionShowsButOnlyTheCommitEdits) {
    clickIn(*field);
    send(textInput("名前:"));
    EXPECT_TRUE(send(textEditing("にほ", 2)));
    EXPECT_EQ(field->text(), "名前:");
    EXPECT_EQ(desktop(field).compositionText(), "にほ");
    EXPECT_EQ(changes, 1);
    // Keys belong to the IME while it composes.
    send(key(SDLK_BACKSPACE));
    EXPECT_EQ(field->text(), "名前:");
    // An empty composition ends the composing; the chosen text then comes as ordinary input. Only
    // the two commits count as changes, 名前: and 日本.
    send(textEditing("", 0));
    send(textInput("日本"));
    EXPECT_EQ(field->text(), "名前:日本");
    EXPECT_EQ(desktop(field).compositionText(), "");
    EXPECT_EQ(changes, 2);
}

TEST_F(DesktopTextFieldTest, ClipboardSelectionAndPasswords) {
    field->setText("user@example.com");
    clickIn(*field);
    send(key(SDLK_a, KMOD_CTRL));
    send(key(SDLK_c, KMOD_CTRL));
    EXPECT_EQ(overlays->clipboardText(), "user@example.com");
    send(key(SDLK_LEFT, KMOD_SHIFT));
    // End without Shift drops the selection and moves the caret to the end, so the four steps
    // below select exactly ".com". Cutting that and pasting it twice gives ".com.com" after
    // "user@example".
    send(key(SDLK_END));
    for (int i = 0; i < 4; ++i) send(key(SDLK_LEFT, KMOD_SHIFT));
    send(key(SDLK_x, KMOD_CTRL));
    EXPECT_EQ(field->text(), "user@example");
    EXPECT_EQ(overlays->clipboardText(), ".com");
    send(key(SDLK_v, KMOD_CTRL));
    send(key(SDLK_v, KMOD_CTRL));
    EXPECT_EQ(field->text(), "user@example.com.com");

    auto password = make(false, {24, 237, 420, 54});
    password->setDisplayAsPassword(true);
    password->setText("hunter2");
    clickIn(*password);
    send(key(SDLK_a, KMOD_CTRL));
    send(key(SDLK_c, KMOD_CTRL));
    send(key(SDLK_x, KMOD_CTRL));
    // The clipboard still holds the earlier cut: a password field neither copies nor cuts, so its
    // text stays whole as well.
    EXPECT_EQ(overlays->clipboardText(), ".com");
    EXPECT_EQ(password->text(), "hunter2");
    // Pasting a line into a one-line field keeps one line.
    overlays->setClipboardText("a\nb");
    // The whole password is still selected from Ctrl+A above, so the paste replaces it, and the
    // line break becomes a space.
    send(key(SDLK_v, KMOD_CTRL));
    EXPECT_EQ(password->text(), "a b");
}

TEST_F(DesktopTextFieldTest, AMaskedFieldDrawsTheSameForAnyTextOfOneLength) {
    field->setDisplayAsPassword(true);
    field->setText("abc");
    // All three pictures are taken for the same time, so the caret's blinking cannot make them
    // differ.
    rt::Bitmap first = desktop(field).picture(0);
    field->setText("xyz");
    rt::Bitmap second = desktop(field).picture(0);
    field->setDisplayAsPassword(false);
    rt::Bitmap plain = desktop(field).picture(0);
    EXPECT_EQ(first.rgba(), second.rgba());
    EXPECT_NE(first.rgba(), plain.rgba());
    EXPECT_EQ(first.width(), 312);
    EXPECT_EQ(first.height(), 66);
}

TEST_F(DesktopTextFieldTest, EnterBreaksLinesInAMultilineFieldAndTheCaretStaysInView) {
    // Twelve lines at font size 42 need far more than the 120 pixels of height, so the field has
    // to scroll to keep the caret in view.
    auto notes = make(true, {10, 10, 300, 120});
    clickIn(*notes);
    for (int i = 0; i < 12; ++i) {
        send(textInput("行" + std::to_string(i)));
        send(key(SDLK_RETURN));
    }
    EXPECT_TRUE(notes->hasFocus());
    EXPECT_EQ(std::count(notes->text().begin(), notes->text().end(), '\n'), 12);
    rt::Rectangle caret = desktop(notes).caretRect();
    EXPECT_GE(caret.y, notes->viewPort().y);
    // One pixel of slack for rounding.
    EXPECT_LE(caret.y + caret.height, notes->viewPort().bottom() + 1);
    // The caret stands on the empty line after 行11. Two steps up lead to the start of 行10, so the
    // mark goes in front of it.
    send(key(SDLK_UP));
    send(key(SDLK_UP));
    send(textInput("!"));
    EXPECT_NE(notes->text().find("\n!行10\n"), std::string::npos);
    send(key(SDLK_HOME, KMOD_CTRL));
    caret = desktop(notes).caretRect();
    // Ctrl+Home scrolls back to the top, where the first line starts about 2 pixels below the
    // field's edge.
    EXPECT_NEAR(caret.y, notes->viewPort().y + 2, 1);
}

TEST_F(DesktopTextFieldTest, TheCaretBlinksOnTheRuntimeClockAndRedrawsOnlyOnChange) {
    clickIn(*field);
    auto& d = desktop(field);
    // The blink is measured from the click, so the times below are offsets from the runtime's
    // clock at that moment and not from zero.
    double t = h.app().getTimer();
    d.picture(t);
    // The version grows when the picture is drawn anew, not each time it is asked for. The caret
    // is still on at 100 ms and off at 600 and 700, which makes one redraw.
    int v = d.version();
    d.picture(t + 100);
    EXPECT_EQ(d.version(), v);
    d.picture(t + 600);  // the caret went off
    EXPECT_EQ(d.version(), v + 1);
    d.picture(t + 700);
    EXPECT_EQ(d.version(), v + 1);
    field->setColor(0xFF0000);
    // Asked for at the same time as before, so this redraw can come only from the new colour.
    d.picture(t + 700);
    EXPECT_EQ(d.version(), v + 2);
}

}  // namespace
