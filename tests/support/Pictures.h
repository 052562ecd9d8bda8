#pragma once
// Picture files made byte by byte for decoder tests: PNGs whose header and pixel data disagree
// as a hostile server's would, and GIFs of several frames.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt::test {

// A PNG of that size (8-bit RGBA) whose image data inflates to `inflatedBytes` zero bytes,
// compressed: a few kilobytes can claim megabytes.
std::vector<uint8_t> pngWithImageData(uint32_t width, uint32_t height, size_t inflatedBytes);
// A GIF of that size with one frame per colour (0xRRGGBB), each frame filled with it.
std::vector<uint8_t> gifOfFrames(uint16_t width, uint16_t height, const std::vector<uint32_t>& colors);

}  // namespace rt::test
