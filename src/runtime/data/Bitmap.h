#pragma once
// An RGBA bitmap (straight alpha) with PNG and JPEG codecs.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Bounds a picture must keep to be decoded; larger ones are refused from their header, before
// any pixel is decoded.
struct DecodeLimits {
    int maxWidth = 1 << 14;
    int maxHeight = 1 << 14;
    int64_t maxPixels = int64_t(1) << 28;
};

// What a picture's header says, without decoding it.
struct ImageHeader {
    std::string format;  // "png", "jpeg", "gif", "other" (another format the reader knows) or empty
    int width = 0;
    int height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t argb = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // 0xAARRGGBB; reads outside give 0.
    uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    void fillRect(int x, int y, int w, int h, uint32_t argb);
    // Copies a source region onto this bitmap (no blending).
    void copyPixels(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy);
    std::vector<uint8_t>& rgba() { return rgba_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }

    // Decoders throw rt::Error; the name (a file name) goes into the message. A GIF gives its
    // first frame.
    static Bitmap decode(const std::vector<uint8_t>& bytes, const std::string& name = "image",
                         const DecodeLimits& limits = {});
    static ImageHeader readHeader(const std::vector<uint8_t>& bytes);
    static Bitmap readFile(const std::string& path);
    // The file's bytes, undecoded; IOError when it cannot be read.
    static std::vector<uint8_t> readFileBytes(const std::string& path);
    std::vector<uint8_t> encodePng() const;
    std::vector<uint8_t> encodeJpeg(int quality = 80) const;
    // Write the file (its folders made on the way) through a temporary beside it; IOError on failure.
    void writePng(const std::string& path) const;
    void writeJpeg(const std::string& path, int quality = 90) const;

private:
    static void writeImageFile(const std::string& path, const std::vector<uint8_t>& bytes);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace rt
