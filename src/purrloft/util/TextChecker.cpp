/*
 * Tests typed names against a character whitelist and a list of reserved spellings, with no state
 * between calls.
 */
#include "purrloft/util/TextChecker.h"

#include "runtime/base/Text.h"

namespace purrloft {

namespace {

bool allowedUnit(char16_t u) {
    return (u >= 0x3041 && u <= 0x3094) ||  // hiragana
           (u >= 0x30A1 && u <= 0x30FA) ||  // katakana
           (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == 0x30FC ||  // long-vowel mark
           u == 0x301C;    // wave dash
}

}  // namespace

bool TextChecker::checkHiraganaAndKatana(const std::string& text) {
    // A character beyond the 16-bit range, such as an emoji, becomes two surrogate units that lie
    // in no allowed range, so it is refused.
    for (char16_t u : rt::utf8ToUtf16(text)) {
        if (!allowedUnit(u)) return false;
    }
    return true;
}

bool TextChecker::checkKurageMokopi(const std::string& text) {
    static const char* const reserved[] = {"クラゲもこぴ", "くらげもこぴ", "くらげモコピ", "クラゲモコピ", "kuragemokopi"};
    for (const char* name : reserved) {
        // The comparison is exact, without case folding or trimming.
        if (text == name) return true;
    }
    return false;
}

}  // namespace purrloft
