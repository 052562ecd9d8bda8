/*
 * Checks that the buffer holds exactly width × height × 4 bytes, then has stb_image_write encode
 * it into a string in memory.
 */
#include "Png.h"

#include <stdexcept>

#include <stb_image_write.h>

namespace assetgen {

std::string Png::encode(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::runtime_error("PNG: pixel buffer does not match its size");
    std::string out;
    // The lambda captures nothing because stb takes a plain function pointer; the string travels
    // through context.
    auto sink = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(sink, &out, width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("PNG: encoding failed");
    return out;
}

}  // namespace assetgen
