#pragma once
// PNG encoding of RGBA pixels (straight alpha) for the generated sheets.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Png {
public:
    // The PNG file bytes; the same pixels always give the same bytes.
    static std::string encode(int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace assetgen
