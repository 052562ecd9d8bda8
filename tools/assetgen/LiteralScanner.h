#pragma once
// Finds the string literals of C++ sources and the characters they hold, so the generated
// fonts cover every text the program can draw.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class LiteralScanner {
public:
    // The decoded text of every string literal in a C++ source (ordinary, u8, u, U, L and raw
    // strings, escapes resolved), as code points in source order. Comments and character
    // literals are skipped.
    static std::vector<std::u32string> literals(std::string_view source);
    // Every character of every literal in the .cpp and .h files below dir, control characters
    // left out.
    static std::set<char32_t> scanTree(const std::string& dir);
    // UTF-8 to code points; a malformed byte becomes U+FFFD.
    static std::u32string decodeUtf8(std::string_view bytes);
};

}  // namespace assetgen
