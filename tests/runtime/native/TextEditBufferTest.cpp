/*
 * Runs an edit buffer through typing, deleting, caret moves and selection, and compares the text,
 * caret and selection that result. The first test is a table in which each row gets a fresh buffer
 * holding "abc"; the second follows one buffer through a chain of selections, so its steps depend
 * on their order. Caret positions count characters, not UTF-8 bytes: typing "日本" after "abc" puts
 * the caret at 5.
 */
#include "runtime/native/TextEditBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using rt::native::TextEditBuffer;

TEST(TextEditBufferTest, EditsAtTheCaret) {
    struct Case {
        const char* name;
        bool multiline;
        std::function<void(TextEditBuffer&)> edit;
        std::string text;
        // A CR LF pair counts as one break: "x\r\ny\nz\rw" adds seven characters to "abc", so the
        // caret ends at 10.
        size_t caret;
        bool selection;
    };
    const Case cases[] = {
        {"type at the end", false, [](auto& b) { b.insert("日本"); }, "abc日本", 5, false},
        {"backspace a kanji", false, [](auto& b) { b.insert("日本"); b.backspace(); }, "abc日", 4, false},
        {"left then type", false, [](auto& b) { b.moveLeft(false); b.insert("X"); }, "abXc", 3, false},
        {"delete forward at the end does nothing", false, [](auto& b) { b.deleteForward(); }, "abc", 3, false},
        {"delete forward", false, [](auto& b) { b.setCaret(0); b.deleteForward(); }, "bc", 0, false},
        {"backspace at the start", false, [](auto& b) { b.setCaret(0); b.backspace(); }, "abc", 0, false},
        {"select all and type", false, [](auto& b) { b.selectAll(); b.insert("z"); }, "z", 1, false},
        {"shift-left selection deleted", false, [](auto& b) { b.moveLeft(true); b.moveLeft(true); b.backspace(); }, "a", 1, false},
        {"selection stays", false, [](auto& b) { b.setCaret(1); b.moveRight(true); }, "abc", 2, true},
        {"line breaks in one line become spaces", false, [](auto& b) { b.insert("x\r\ny\nz\rw"); }, "abcx y z w", 10, false},
        {"line breaks kept in multiline", true, [](auto& b) { b.insert("x\r\ny\rz"); }, "abcx\ny\nz", 8, false},
        {"control characters dropped", false, [](auto& b) { b.insert(std::string("a\x01\x7F\tb", 5)); }, "abca\tb", 6, false},
        {"word left", false, [](auto& b) { b.setText("one two  three"); b.moveWordLeft(false); b.moveWordLeft(false); }, "one two  three", 4, false},
        {"word delete", false, [](auto& b) { b.setText("one two"); b.deleteWordBackward(); }, "one ", 4, false},
        {"caret clamps", false, [](auto& b) { b.setCaret(99); }, "abc", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextEditBuffer b(c.multiline);
        // setText leaves the caret at the end, here 3, and rows that type or delete without moving
        // it first rely on that.
        b.setText("abc");
        c.edit(b);
        EXPECT_EQ(b.text(), c.text);
        EXPECT_EQ(b.caret(), c.caret);
        EXPECT_EQ(b.hasSelection(), c.selection);
    }
}

TEST(TextEditBufferTest, SelectionTextAndCollapse) {
    TextEditBuffer b;
    b.setText("家賃MAX");
    b.setCaret(1);
    // true keeps the other end of the selection at 1, so the range is 1 to 4.
    b.setCaret(4, true);
    EXPECT_EQ(b.selectedText(), "賃MA");
    EXPECT_EQ(b.selectionStart(), 1u);
    EXPECT_EQ(b.selectionEnd(), 4u);
    // An arrow without shift collapses the selection to its side.
    b.moveLeft(false);
    EXPECT_EQ(b.caret(), 1u);
    EXPECT_FALSE(b.hasSelection());
    // This selection runs backwards, from 4 to a caret at 2. An unshifted right arrow goes to its
    // higher end, 4, not to 3.
    b.setCaret(4);
    b.setCaret(2, true);
    b.moveRight(false);
    EXPECT_EQ(b.caret(), 4u);
    EXPECT_FALSE(b.insert(""));
    EXPECT_EQ(b.text(), "家賃MAX");
}

}  // namespace
