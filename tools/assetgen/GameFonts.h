#pragma once
// The game's five bitmap fonts (fonts/<file>.png and .xml), each covering every character of
// the program's string literals, ASCII, kana, CJK punctuation and full-width forms; the
// standard font also the whole JIS X 0208 set, for texts that come from the servers, the kanji
// no literal uses on a second page that the game loads only when one of them is drawn.
#include <set>
#include <string>

#include "BitmapFontWriter.h"
#include "Generators.h"

namespace assetgen {

class GameFonts {
public:
    static void generate(const Context& ctx);
    // The options and characters of one font by its file base name ("bf_slump").
    static BitmapFontWriter::Options options(const Context& ctx, const std::string& file);
    static std::set<char32_t> characters(const Context& ctx, const std::string& file);
    // Of those, the ones on the font's second page (<file>_1.png): the standard font's JIS kanji
    // that no literal uses, drawn only in texts from the servers or names a player types.
    static std::set<char32_t> secondPage(const Context& ctx, const std::string& file);
};

}  // namespace assetgen
