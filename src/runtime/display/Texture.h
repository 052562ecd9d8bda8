#pragma once
// Textures: a reference-counted pixel sheet (TextureBase) and rectangular views of it (Texture)
// measured in points at a scale. Disposing releases the pixels; anything still holding the
// texture then draws nothing and never touches freed memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/Geom.h"

namespace rt {

class Bitmap;

// RGBA pixels (straight alpha) that the renderers upload on first use. A sheet made from a file
// or from encoded bytes can give its pixels back, so the renderer drops them once uploaded and
// they are decoded again only when something needs them (a lost context, a pixel read).
class TextureBase {
public:
    // Gives the pixels again (the file read or the bytes decoded anew); throws on failure.
    using PixelSource = std::function<std::vector<uint8_t>()>;
    TextureBase(int width, int height, std::vector<uint8_t> rgba, PixelSource source = {});
    int width() const { return width_; }    // pixels
    int height() const { return height_; }  // pixels
    // Restored from the source when released; empty when disposed or when the source fails.
    const std::vector<uint8_t>& pixels() const;
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return !rgba_.empty(); }
    // Drops the pixels when the source can give them back; a sheet without one keeps them.
    void releasePixels();
    // Unique for the process, so renderers can cache their uploaded copy.
    uint64_t id() const { return id_; }
    bool isDisposed() const { return disposed_; }
    void dispose();
    uint32_t pixelAt(int x, int y) const;  // 0xAARRGGBB, 0 outside

private:
    int width_;
    int height_;
    mutable std::vector<uint8_t> rgba_;
    PixelSource source_;
    uint64_t id_;
    bool disposed_ = false;
    mutable bool lost_ = false;  // the source failed: not asked again
};

class Texture {
public:
    // A whole sheet; scale is pixels per point (atlas sheets are 2).
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1);
    // Takes the bitmap's pixels, with a source that gives them again once they are released.
    static std::shared_ptr<Texture> fromBitmap(Bitmap&& bitmap, double scale, TextureBase::PixelSource source);
    // Reads a PNG or JPEG file; failures are rt::Error naming the file.
    static std::shared_ptr<Texture> fromFile(const std::string& path, double scale = 1);
    // Decodes an encoded PNG or JPEG (kept, to decode again once the pixels are released);
    // failures are rt::Error naming the source.
    static std::shared_ptr<Texture> fromBytes(std::vector<uint8_t> bytes, const std::string& name, double scale = 1);
    // Decodes the bytes and lets them go: `again` gives them anew (a file read again) when the
    // pixels are wanted after the renderer released them. Failures as above.
    using ByteSource = std::function<std::vector<uint8_t>()>;
    static std::shared_ptr<Texture> fromBytes(const std::vector<uint8_t>& bytes, const std::string& name, double scale,
                                              ByteSource again);
    // A sheet whose pixels are made only when first wanted (a font page seldom drawn): the size
    // is read from the picture's header now, the picture decoded when drawn; the same failures.
    static std::shared_ptr<Texture> fromFileDeferred(const std::string& path, double scale = 1);
    static std::shared_ptr<Texture> fromBytesDeferred(const std::vector<uint8_t>& bytes, const std::string& name,
                                                      double scale, ByteSource again);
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
