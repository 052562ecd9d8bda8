/*
 * Keeps pixels as packed R, G, B, A bytes, row after row, and carries them between memory, PNG or
 * JPEG data and files. Decoding checks the header's size, loads under a temporary allocation
 * limit, checks the loaded size again and then copies the pixels into a Bitmap. Encoding gathers
 * the codec's output in a vector, which writeImageFile puts on disk. The drawing methods clip to
 * the bitmap instead of failing, and they rely on width_, height_ and the length of rgba_
 * agreeing, so code that sets one must set all three.
 */
#include "runtime/data/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>

#include "runtime/base/Error.h"

extern "C" {
// Declared here by hand with C linkage; AllocationBound uses the pair to save, replace and restore
// one limit.
void purrloft_stbi_set_allocation_limit(size_t bytes);
size_t purrloft_stbi_allocation_limit(void);
}

namespace rt {

namespace {

// Larger images than this are refused rather than allocated.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

// The int callers widen to 64 bits, so the product of two large sides cannot overflow. Zero sides
// pass; 16384 x 16384 is exactly 2^28 and passes, while 16385 x 16384 throws.
void checkSize(int64_t w, int64_t h) {
    if (w < 0 || h < 0 || w * h > kMaxPixels) throw ArgumentError("Invalid bitmap size");
}

// Bounds every allocation of the reader while one picture decodes: at most 8 bytes a pixel
// (16-bit RGBA) and a filter byte a row, plus room for the reader's small tables.
class AllocationBound {
public:
    // The old limit is saved in the initializer, before the body replaces it, so nested bounds
    // unwind in order.
    explicit AllocationBound(const DecodeLimits& limits) : before_(purrloft_stbi_allocation_limit()) {
        const int64_t pixels = std::max<int64_t>(0, limits.maxPixels);
        const int64_t rows = std::max(0, limits.maxHeight);
        // The division tests for overflow before multiplying. With the default limits the bound is
        // 2^31 + 16384 + 2^20 = 2148548608 bytes; negative limits count as zero and leave just the
        // 2^20 bytes for tables.
        const int64_t bound = pixels > (INT64_MAX - rows - (1 << 20)) / 8 ? INT64_MAX : pixels * 8 + rows + (1 << 20);
        purrloft_stbi_set_allocation_limit(static_cast<size_t>(bound));
    }
    ~AllocationBound() { purrloft_stbi_set_allocation_limit(before_); }
    // A copy would restore the saved limit a second time, possibly after another bound had been
    // set.
    AllocationBound(const AllocationBound&) = delete;
    AllocationBound& operator=(const AllocationBound&) = delete;

private:
    size_t before_;
};

// The writer may deliver its output in several pieces, so each is appended; context is the vector
// that the encode methods pass in.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Bitmap::Bitmap(int width, int height, uint32_t argb) {
    // Must come before the casts to size_t below, where a negative side would turn into a huge
    // allocation.
    checkSize(width, height);
    width_ = width;
    height_ = height;
    rgba_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Works only after the size and storage are set, since setPixel clips against the members and
    // writes into rgba_.
    fillRect(0, 0, width, height, argb);
}

uint32_t Bitmap::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Widening y first keeps the index out of int arithmetic. In a bitmap 10 wide, (3, 2) starts
    // at byte (2 * 10 + 3) * 4 = 92; stored bytes 11 22 33 44 (hex) come back as 0x44112233.
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
}

void Bitmap::setPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = uint8_t(argb >> 16);
    p[1] = uint8_t(argb >> 8);
    p[2] = uint8_t(argb);
    p[3] = uint8_t(argb >> 24);
}

void Bitmap::fillRect(int x, int y, int w, int h, uint32_t argb) {
    // The far edges are summed in 64 bits because x + w may exceed an int. With x = -5, w = 10 and
    // a bitmap 8 wide, columns 0 to 4 are filled; a zero width or height fills nothing.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t(x) + w, width_));
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t(y) + h, height_));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) setPixel(px, py, argb);
    }
}

void Bitmap::copyPixels(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy) {
    // Clipped against both bitmaps; a copy onto itself goes through a temporary.
    if (&source == this) {
        // Copying in place would read pixels already overwritten: a shift right by one would smear
        // the first column across the row. The copy has another address, so the nested call takes
        // the direct path.
        const Bitmap copy = source;
        copyPixels(copy, sx, sy, w, h, dx, dy);
        return;
    }
    // Clipping is per pixel, so the remaining pixels keep their offsets. With sx = -1 and dx = 0,
    // column 0 is skipped and source column 0 lands in target column 1.
    for (int row = 0; row < h; ++row) {
        const int64_t syy = int64_t(sy) + row, dyy = int64_t(dy) + row;
        if (syy < 0 || dyy < 0 || syy >= source.height_ || dyy >= height_) continue;
        for (int col = 0; col < w; ++col) {
            const int64_t sxx = int64_t(sx) + col, dxx = int64_t(dx) + col;
            if (sxx < 0 || dxx < 0 || sxx >= source.width_ || dxx >= width_) continue;
            const uint8_t* from = &source.rgba_[(size_t(syy) * source.width_ + size_t(sxx)) * 4];
            std::copy(from, from + 4, &rgba_[(size_t(dyy) * width_ + size_t(dxx)) * 4]);
        }
    }
}

ImageHeader Bitmap::readHeader(const std::vector<uint8_t>& bytes) {
    ImageHeader header;
    // An empty format is the sign of failure, not an exception. The size test protects the cast to
    // the int length that the reader takes.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return header;
    int w = 0, h = 0, channels = 0;
    // The reader must accept the header before the signature is looked at, so a matching signature
    // alone does not name a format.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) return header;
    const auto startsWith = [&](std::initializer_list<uint8_t> signature) {
        // The length test comes first so that a tiny input is not read past its end.
        return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (startsWith({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) header.format = "png";
    else if (startsWith({0xFF, 0xD8, 0xFF})) header.format = "jpeg";
    else if (startsWith({'G', 'I', 'F', '8'})) header.format = "gif";
    else header.format = "other";
    header.width = w;
    header.height = h;
    return header;
}

Bitmap Bitmap::decode(const std::vector<uint8_t>& bytes, const std::string& name, const DecodeLimits& limits) {
    if (bytes.empty()) throw Error("Cannot decode image " + name + ": no data");
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw Error("Cannot decode image " + name + ": too large");
    }
    const ImageHeader header = readHeader(bytes);
    // An unreadable header is let through, so that the load below fails and supplies the reason
    // for the message. A caller can tighten the pixel limit but not raise it above kMaxPixels.
    if (!header.format.empty() &&
        (header.width > limits.maxWidth || header.height > limits.maxHeight ||
         int64_t(header.width) * header.height > std::min(limits.maxPixels, kMaxPixels))) {
        throw Error("Cannot decode image " + name + ": " + std::to_string(header.width) + " x " +
                    std::to_string(header.height) + " pixels is too large");
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = nullptr;
    {
        // Confined to this block so that the earlier limit is back as soon as the load returns.
        const AllocationBound bound(limits);
        // The last argument asks for four channels whatever the file holds, which the copy below
        // relies on; channels receives the file's own count.
        pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    }
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        throw Error("Cannot decode image " + name + ": " + (reason ? reason : "unknown format"));
    }
    // The header and the image may disagree (a GIF's frame); the decoded size is checked too.
    if (w > limits.maxWidth || h > limits.maxHeight || int64_t(w) * h > std::min(limits.maxPixels, kMaxPixels)) {
        // The buffer belongs to the reader and has no destructor, so it is released before
        // throwing.
        stbi_image_free(pixels);
        throw Error("Cannot decode image " + name + ": too large");
    }
    // Starts from the default constructor, as the sized one would fill pixels that are replaced at
    // once.
    Bitmap bitmap;
    bitmap.width_ = w;
    bitmap.height_ = h;
    bitmap.rgba_.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return bitmap;
}

std::vector<uint8_t> Bitmap::readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Cannot open image file " + path);
    // Stream buffer iterators take raw bytes, white space included. An empty file gives an empty
    // vector, which decode then refuses.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IOError("Cannot read image file " + path);
    return bytes;
}

Bitmap Bitmap::readFile(const std::string& path) { return decode(readFileBytes(path), path); }

std::vector<uint8_t> Bitmap::encodePng() const {
    if (empty()) throw Error("Cannot encode an empty bitmap");
    std::vector<uint8_t> out;
    // The stride is width_ * 4 because rows have no padding between them.
    if (!stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, rgba_.data(), width_ * 4)) {
        throw Error("PNG encoding failed");
    }
    return out;
}

std::vector<uint8_t> Bitmap::encodeJpeg(int quality) const {
    if (empty()) throw Error("Cannot encode an empty bitmap");
    std::vector<uint8_t> out;
    // Quality is clamped rather than refused: 0 becomes 1 and 250 becomes 100. JPEG has no
    // transparency, so alpha is lost.
    if (!stbi_write_jpg_to_func(appendBytes, &out, width_, height_, 4, rgba_.data(), std::clamp(quality, 1, 100))) {
        throw Error("JPEG encoding failed");
    }
    return out;
}

// Encoding finishes before the file system is touched, so a failed encode leaves an existing file
// alone.
void Bitmap::writePng(const std::string& path) const { writeImageFile(path, encodePng()); }

void Bitmap::writeJpeg(const std::string& path, int quality) const { writeImageFile(path, encodeJpeg(quality)); }

void Bitmap::writeImageFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // The error is not tested here; if the folder is still missing, opening the temporary fails
    // and throws.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Written beside the target and renamed, so a failed write never leaves half a file.
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw IOError("Cannot write image file " + path);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the test below; an error in
        // the destructor would go unnoticed.
        out.flush();
        if (!out) {
            // Closed before removal, since Windows may refuse to delete an open file. The block
            // around the stream closes it before the rename for the same reason.
            out.close();
            fs::remove(temp, ec);
            throw IOError("Cannot write image file " + path);
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // Reusing ec loses the rename's error code, which the exception does not carry.
        fs::remove(temp, ec);
        throw IOError("Cannot write image file " + path);
    }
}

}  // namespace rt
