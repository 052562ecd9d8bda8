/*
 * Checks which characters a name may contain and which spellings count as reserved.
 */
#include "purrloft/util/TextChecker.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

TEST(TextCheckerTest, AllowedCharacters) {
    // Several cases sit right at the edge of a range: ゔ passes while the next code point, U+3095,
    // fails, and ヺ passes while U+30FB fails. The wave dash 〜 passes but its full-width look-alike
    // does not. An empty text passes, so callers must check for emptiness themselves.
    const struct {
        const char* text;
        bool allowed;
    } cases[] = {
        {"", true},
        {"ぽてまるん", true},
        {"ぁゔァヺ", true},
        {"Mokopi09ーモコ〜", true},
        {"ｶﾀｶﾅ", false},        // half-width katakana
        {"山田", false},        // kanji
        {"もこ ぴ", false},     // space
        {"もこ～", false},      // full-width tilde U+FF5E
        {"もこ・ぴ", false},    // middle dot U+30FB
        {"ゕゖ", false},        // U+3095, U+3096
        {"１２", false},        // full-width digits
        {"🐱", false},          // outside the basic plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextChecker::checkHiraganaAndKatana(c.text), c.allowed);
    }
}

TEST(TextCheckerTest, ReservedNamesMatchExactly) {
    for (const char* name : {"クラゲもこぴ", "くらげもこぴ", "くらげモコピ", "クラゲモコピ", "kuragemokopi"}) {
        EXPECT_TRUE(TextChecker::checkKurageMokopi(name)) << name;
    }
    // Letter case and any space, even a trailing one, break the match.
    for (const char* name : {"クラゲ もこぴ", "Kuragemokopi", "クラゲもこぴ ", "もこぴ"}) {
        EXPECT_FALSE(TextChecker::checkKurageMokopi(name)) << name;
    }
}

}  // namespace
}  // namespace purrloft
