/*
 * Lists the set by trying its 94 by 94 positions through the system's EUC-JP converter and keeping
 * those that decode to one character.
 */
#include "JisX0208.h"

#include <iconv.h>

#include <string>

#include "LiteralScanner.h"

namespace assetgen {

std::vector<char32_t> JisX0208::characters() {
    std::vector<char32_t> out;
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    // EUC-JP writes row r, cell c of the set as the two bytes 0xA0 + r, 0xA0 + c.
    for (int row = 1; row <= 94; ++row) {
        for (int cell = 1; cell <= 94; ++cell) {
            char in[2] = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
            char buf[8];
            char* inPtr = in;
            char* outPtr = buf;
            size_t inLeft = 2, outLeft = sizeof buf;
            // Resets the converter, so a failed pair leaves no state behind for the next.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Unassigned cells fail to convert and are skipped, so the list has no placeholders.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) continue;
            const std::u32string decoded = LiteralScanner::decodeUtf8(std::string(buf, outPtr));
            if (decoded.size() == 1 && decoded[0] != 0xFFFD) out.push_back(decoded[0]);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace assetgen
