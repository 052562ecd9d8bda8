#pragma once
// An RGBA bitmap (straight alpha) with PNG and JPEG codecs.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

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

    // The most pixels a decoded picture may have, and a downloaded one.
    static constexpr int64_t MAX_PIXELS = int64_t(1) << 28;
    static constexpr int64_t MAX_DOWNLOADED_PIXELS = int64_t(4096) * 4096;

    // Decoders throw rt::Error; the name (a file name) goes into the message. The size the
    // picture declares is checked against maxPixels before anything is decoded.
    static Bitmap decode(const std::vector<uint8_t>& bytes, const std::string& name = "image",
                         int64_t maxPixels = MAX_PIXELS);
    static Bitmap readFile(const std::string& path);
    std::vector<uint8_t> encodePng() const;
    std::vector<uint8_t> encodeJpeg(int quality = 80) const;
    void writePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

}  // namespace rt
