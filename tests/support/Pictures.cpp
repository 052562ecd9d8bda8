/*
 * Assembles PNG and GIF files in memory for decoder tests. The PNG path wraps each part in a
 * length, a type and a checksum, and takes its compressed data from the image library. The GIF
 * path writes its own LZW stream, using clear codes to keep the code width fixed instead of really
 * compressing.
 */
#include "support/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

// The compressor of the image writer compiled with the reader (cmake/stb_impl.c).
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);

namespace rt::test {

namespace {

// The bitwise form of the CRC that PNG uses. 0u - (crc & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is applied without a branch.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores numbers with the high byte first: 300 becomes 00 00 01 2C.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The checksum covers the type and the data but not the length, hence the joined body. The type
// must have at least four characters.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()));
}

// GIF stores numbers with the low byte first: 300 becomes 2C 01.
void put16le(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

// The sizes are deliberately not compared. A consistent picture needs height * (1 + 4 * width)
// bytes, the 1 being each row's filter byte, so 2 x 2 takes 18; another count makes header and
// data disagree. inflatedBytes must fit in an int.
std::vector<uint8_t> pngWithImageData(uint32_t width, uint32_t height, size_t inflatedBytes) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", header);
    std::vector<uint8_t> raw(inflatedBytes, 0);
    int size = 0;
    unsigned char* z = stbi_zlib_compress(raw.data(), static_cast<int>(raw.size()), &size, 9);
    if (!z) throw std::runtime_error("cannot compress the test picture");
    chunk(out, "IDAT", std::vector<uint8_t>(z, z + size));
    std::free(z);
    chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> gifOfFrames(uint16_t width, uint16_t height, const std::vector<uint32_t>& colors) {
    // Each frame's number is also its index in the four-entry colour table, which sets the limit.
    if (colors.empty() || colors.size() > 4) throw std::runtime_error("one to four frames");
    std::vector<uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    put16le(out, width);
    put16le(out, height);
    out.insert(out.end(), {0x81, 0, 0});  // a global table of four colours
    for (size_t i = 0; i < 4; ++i) {
        const uint32_t c = i < colors.size() ? colors[i] : 0;
        out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
    for (size_t frame = 0; frame < colors.size(); ++frame) {
        out.push_back(0x2C);
        put16le(out, 0);
        put16le(out, 0);
        put16le(out, width);
        put16le(out, height);
        out.push_back(0);
        // LZW with 3-bit codes: a clear code before every second pixel keeps the table, and so
        // the code width, from growing.
        constexpr uint32_t clear = 4, end = 5;
        std::vector<uint32_t> codes;
        for (int p = 0; p < width * height; ++p) {
            if (p % 2 == 0) codes.push_back(clear);
            codes.push_back(static_cast<uint32_t>(frame));
        }
        codes.push_back(end);
        std::vector<uint8_t> packed;
        uint32_t bits = 0;
        int count = 0;
        // Codes are packed from the low bit up. A 2 x 1 frame of colour 1 gives the codes 4, 1, 1,
        // 5 and so the bytes 4C 0A. At most 7 bits are left over before a code is added, so bits
        // never holds more than 10.
        for (uint32_t code : codes) {
            bits |= code << count;
            count += 3;
            while (count >= 8) {
                packed.push_back(static_cast<uint8_t>(bits));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0) packed.push_back(static_cast<uint8_t>(bits));
        out.push_back(2);  // minimum code size
        // Image data goes out in blocks of at most 255 bytes, each after its length: 600 bytes
        // become 255, 255 and 90. The zero written after the loop ends the list.
        for (size_t at = 0; at < packed.size(); at += 255) {
            const size_t n = std::min<size_t>(255, packed.size() - at);
            out.push_back(static_cast<uint8_t>(n));
            out.insert(out.end(), packed.begin() + static_cast<long>(at), packed.begin() + static_cast<long>(at + n));
        }
        out.push_back(0);
    }
    out.push_back(0x3B);
    return out;
}

}  // namespace rt::test
