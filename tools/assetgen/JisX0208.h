#pragma once
// The characters of the JIS X 0208 set (non-kanji rows and both kanji levels), as Unicode, so
// the standard font can draw the texts the servers send.
#include <vector>

namespace assetgen {

class JisX0208 {
public:
    // In row and cell order; empty when the system's converter has no EUC-JP table.
    static std::vector<char32_t> characters();
};

}  // namespace assetgen
