#pragma once
// Textures: a reference-counted pixel sheet (TextureBase) and rectangular views of it (Texture)
// measured in points at a scale. Disposing releases the pixels; anything still holding the
// texture then draws nothing and never touches freed memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/Geom.h"

namespace rt {

class Bitmap;

// RGBA pixels (straight alpha) that the renderers upload on first use.
class TextureBase {
public:
    TextureBase(int width, int height, std::vector<uint8_t> rgba);
    int width() const { return width_; }    // pixels
    int height() const { return height_; }  // pixels
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    // Unique for the process, so renderers can cache their uploaded copy.
    uint64_t id() const { return id_; }
    bool isDisposed() const { return disposed_; }
    void dispose();
    uint32_t pixelAt(int x, int y) const;  // 0xAARRGGBB, 0 outside

private:
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
    uint64_t id_;
    bool disposed_ = false;
};

class Texture {
public:
    // A whole sheet; scale is pixels per point (atlas sheets are 2).
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1);
    // Reads a PNG or JPEG file; failures are rt::Error naming the file.
    static std::shared_ptr<Texture> fromFile(const std::string& path, double scale = 1);
    static std::shared_ptr<Texture> fromColor(int widthPoints, int heightPoints, uint32_t argb, double scale = 1);
    // A region of a parent texture, in the parent's points; frame is the trimmed image's
    // position inside its untrimmed size (x, y negative or 0), in points.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    // Size in points: the frame's size when the texture is trimmed.
    double width() const;
    double height() const;
    // Size in points of the stored region, without trimming.
    double regionWidth() const { return region_.width / scale_; }
    double regionHeight() const { return region_.height / scale_; }
    double nativeWidth() const { return region_.width; }  // pixels
    double nativeHeight() const { return region_.height; }
    double scale() const { return scale_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    // Region in base-texture pixels.
    const Rectangle& region() const { return region_; }
    const std::shared_ptr<TextureBase>& base() const { return base_; }
    bool isDisposed() const { return !base_ || base_->isDisposed(); }
    // Releases the sheet's pixels for every texture that shares it.
    void dispose();
    // Texture coordinates (0..1 over the base) of a point given in the region's 0..1 space.
    Point uv(double fx, double fy) const;

private:
    Texture() = default;
    std::shared_ptr<TextureBase> base_;
    Rectangle region_;  // pixels
    std::optional<Rectangle> frame_;
    double scale_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rt
