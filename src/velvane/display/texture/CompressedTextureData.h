#pragma once
// A block of compressed texture data as the renderer takes it: the bytes of an encoded image
// file (PNG or JPEG), decoded when the texture is made.
#include <cstdint>
#include <string>
#include <vector>

namespace velvane {

class AssetClass;

struct CompressedTextureData {
    // What the class makes, which must be compressed texture data; throws rt::Error otherwise.
    static CompressedTextureData of(const AssetClass& assetClass);

    std::vector<uint8_t> bytes;
    // Where the bytes came from, for error messages.
    std::string source;
};

}  // namespace velvane
