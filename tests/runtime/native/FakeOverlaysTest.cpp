/*
 * Checks the rules that text fields follow, using fields that a test types into directly and that
 * need no window or font. Settings pass through NativeTextField, while type, backspace, replaceAll
 * and tap on FakeTextField play the player and throw if the field could not be used on a real
 * screen. A FakeOverlays holds the single focus for its fields and finds fields that are shown.
 */
#include "runtime/native/FakeOverlays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/Error.h"

namespace {

using rt::Rectangle;
using rt::native::FakeOverlays;
using rt::native::FakeTextField;
using rt::native::NativeOverlays;

struct FakeFieldFixture : ::testing::Test {
    FakeOverlays overlays;
    // Sets an area and attaches the field, both of which it needs before it can be tapped or typed
    // into.
    std::shared_ptr<rt::native::NativeTextField> make(bool multiline = false) {
        auto f = overlays.createTextField(multiline);
        f->setViewPort({129, 289, 312, 66});
        f->attach();
        return f;
    }
    FakeTextField& fake(const std::shared_ptr<rt::native::NativeTextField>& f) { return static_cast<FakeTextField&>(*f); }
};

using FakeOverlaysTest = FakeFieldFixture;

TEST_F(FakeOverlaysTest, DefaultsOfANewField) {
    // Created directly and not through make, so nothing has touched the defaults.
    auto f = overlays.createTextField(true);
    EXPECT_TRUE(f->multiline());
    EXPECT_EQ(f->text(), "");
    EXPECT_TRUE(f->editable());
    EXPECT_FALSE(f->displayAsPassword());
    EXPECT_EQ(f->fontSize(), 12);
    EXPECT_EQ(f->color(), 0u);
    EXPECT_EQ(f->fontWeight(), "normal");
    EXPECT_EQ(f->textAlign(), "start");
    EXPECT_TRUE(f->visible());
    EXPECT_FALSE(f->attached());
    EXPECT_FALSE(f->shown());
    EXPECT_EQ(NativeOverlays::current(), &overlays);
}

TEST_F(FakeOverlaysTest, SettingsAreNormalised) {
    auto f = make();
    f->setFontWeight("bold");
    f->setTextAlign("center");
    // Only the lower 24 bits are kept, so the alpha byte 0xFF is dropped.
    f->setColor(0xFF123456);
    f->setFontSize(42);
    EXPECT_EQ(f->fontWeight(), "bold");
    EXPECT_EQ(f->textAlign(), "center");
    EXPECT_EQ(f->color(), 0x123456u);
    EXPECT_EQ(f->fontSize(), 42);
    // Unknown names fall back to the default, "normal" or "start", but a bad size is ignored:
    // after -3 and NaN the field still has its 42.
    f->setFontWeight("heavy");
    f->setTextAlign("justify");
    f->setFontSize(-3);
    f->setFontSize(0.0 / 0.0);
    EXPECT_EQ(f->fontWeight(), "normal");
    EXPECT_EQ(f->textAlign(), "start");
    EXPECT_EQ(f->fontSize(), 42);
}

TEST_F(FakeOverlaysTest, TypingRaisesChangesButProgramWritesDoNot) {
    auto f = make();
    int changes = 0;
    f->sigChange().add([&] { ++changes; });
    f->setText("ぽてまる");
    EXPECT_EQ(changes, 0);
    fake(f).type("ん");
    EXPECT_EQ(f->text(), "ぽてまるん");
    EXPECT_EQ(changes, 1);
    // Counts characters, not bytes, and removing two of them at once raises a single change.
    fake(f).backspace(2);
    EXPECT_EQ(f->text(), "ぽてま");
    // In a one-line field the typed line break turns into a space; the multiline field further
    // down keeps it.
    fake(f).type("a\nb");
    EXPECT_EQ(f->text(), "ぽてまa b");
    fake(f).replaceAll("x");
    EXPECT_EQ(f->text(), "x");
    // One change for each of the four calls that play the player: type, backspace, type and
    // replaceAll.
    EXPECT_EQ(changes, 4);
    auto multi = make(true);
    fake(multi).type("a\nb");
    EXPECT_EQ(multi->text(), "a\nb");
}

TEST_F(FakeOverlaysTest, OnlyShownEditableFieldsCanBeTyped) {
    auto f = overlays.createTextField(false);
    EXPECT_THROW(fake(f).type("x"), rt::IllegalOperationError);  // not attached
    f->attach();
    EXPECT_THROW(fake(f).type("x"), rt::IllegalOperationError);  // no area
    // The last thing lacking was an area; from here the field is blocked first by not being
    // editable and then by being hidden.
    f->setViewPort({0, 0, 10, 10});
    f->setEditable(false);
    EXPECT_THROW(fake(f).tap(), rt::IllegalOperationError);
    f->setEditable(true);
    f->setVisible(false);
    EXPECT_THROW(fake(f).type("x"), rt::IllegalOperationError);
    f->setVisible(true);
    fake(f).type("x");
    EXPECT_EQ(f->text(), "x");
}

TEST_F(FakeOverlaysTest, OneFieldHasTheFocusAndHidingOrDetachingDropsIt) {
    auto a = make(), b = make();
    std::vector<std::string> log;
    a->sigFocusIn().add([&] { log.push_back("a in"); });
    a->sigFocusOut().add([&] { log.push_back("a out"); });
    b->sigFocusIn().add([&] { log.push_back("b in"); });
    b->sigFocusOut().add([&] { log.push_back("b out"); });
    fake(a).tap();
    // Tapping the second field takes the focus from the first, whose focus-out is raised before
    // the other's focus-in.
    fake(b).tap();
    EXPECT_EQ(overlays.focusedField(), b.get());
    EXPECT_FALSE(a->hasFocus());
    b->setVisible(false);
    EXPECT_EQ(overlays.focusedField(), nullptr);
    a->assignFocus();
    a->detach();
    EXPECT_EQ(log, (std::vector<std::string>{"a in", "a out", "b in", "b out", "a in", "a out"}));
    a->attach();
    a->setEditable(false);
    // A field that is not editable refuses the focus without throwing, unlike a tap on it.
    a->assignFocus();
    EXPECT_FALSE(a->hasFocus());
}

TEST_F(FakeOverlaysTest, DisposedFieldsVanishAndIgnoreEverything) {
    auto f = make();
    int events = 0;
    f->sigChange().add([&] { ++events; });
    f->sigFocusOut().add([&] { ++events; });
    fake(f).tap();
    // Disposing of a focused field raises its focus-out once. Everything after that is ignored, a
    // second dispose included.
    f->dispose();
    EXPECT_EQ(events, 1);  // the focus went
    EXPECT_TRUE(f->disposed());
    EXPECT_FALSE(f->shown());
    f->setText("ignored");
    f->attach();
    f->dispose();
    EXPECT_EQ(f->text(), "");
    EXPECT_FALSE(f->attached());
    EXPECT_TRUE(overlays.shownFields().empty());
    // A disposed field stays listed while someone still holds it. The overlays do not keep it
    // alive, so the list is empty once the test lets go, but the number created stays at 1.
    EXPECT_EQ(overlays.fields().size(), 1u);
    f.reset();
    EXPECT_TRUE(overlays.fields().empty());
    EXPECT_EQ(overlays.fieldsCreated(), 1);
}

TEST_F(FakeOverlaysTest, FindsShownFieldsByText) {
    auto a = make();
    a->setText("メールアドレス");
    auto b = make();
    b->setText("hidden");
    b->setVisible(false);
    EXPECT_EQ(overlays.fieldWithText("メールアドレス"), a.get());
    // The text matches, but a hidden field is not found and the result is null.
    EXPECT_EQ(overlays.fieldWithText("hidden"), nullptr);
    EXPECT_EQ(overlays.shownFields().size(), 1u);
}

}  // namespace
