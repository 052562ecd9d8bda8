#pragma once
// The two tests every name the player types must pass: allowed characters and reserved names.
#include <string>

namespace purrloft {

class TextChecker {
public:
    // True when every UTF-16 unit is hiragana, katakana, an ASCII digit or letter, "ー" or "〜";
    // the empty text passes.
    static bool checkHiraganaAndKatana(const std::string& text);
    // True when the text is exactly one of the jellyfish character's reserved names.
    static bool checkKurageMokopi(const std::string& text);
};

}  // namespace purrloft
