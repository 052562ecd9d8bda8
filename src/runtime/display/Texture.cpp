/*
 * Makes pixel sheets and the rectangular views that draw from them. The factories decode or fill a
 * bitmap, or read only its size, and wrap it in a TextureBase; fromTexture adds views that share
 * the parent's base. Regions are kept in base pixels and divided by the scale when asked for in
 * points. A sheet with a source may drop its pixels through releasePixels, and pixels() then calls
 * the source to refill them.
 */
#include "runtime/display/Texture.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"

namespace rt {

namespace {

uint64_t nextTextureId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

void checkScale(double scale) {
    // Written as a negated test so that NaN, for which scale > 0 is false, is refused along with
    // zero and negatives.
    if (!(scale > 0) || !std::isfinite(scale)) throw ArgumentError("Invalid texture scale");
}

}  // namespace

namespace {

// Widened before multiplying: 30000 x 30000 pixels need 3,600,000,000 bytes, beyond a 32-bit int.
size_t byteSize(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

// Pixels decoded anew, each time they are asked for, from the bytes the source gives.
TextureBase::PixelSource decodingEachTime(Texture::ByteSource bytes, std::string name) {
    return [bytes = std::move(bytes), name = std::move(name)] { return std::move(Bitmap::decode(bytes(), name).rgba()); };
}

}  // namespace

TextureBase::TextureBase(int width, int height, std::vector<uint8_t> rgba, PixelSource source)
    : width_(width), height_(height), rgba_(std::move(rgba)), source_(std::move(source)), id_(nextTextureId()) {
    // Empty pixels with a source: made when first wanted.
    const bool deferred = rgba_.empty() && source_;
    // Negative sizes are tested first, since byteSize would turn them into huge values. A 2 x 3
    // sheet needs exactly 24 bytes, unless a source is there to fill it later.
    if (width < 0 || height < 0 || (rgba_.size() != byteSize(width, height) && !deferred)) {
        throw ArgumentError("Invalid texture data");
    }
}

const std::vector<uint8_t>& TextureBase::pixels() const {
    const size_t size = byteSize(width_, height_);
    if (disposed_ || lost_ || rgba_.size() == size || !source_) return rgba_;
    try {
        std::vector<uint8_t> again = source_();
        // A source that changed under the sheet (a file replaced by another picture) must not
        // hand the renderer fewer bytes than the size it reads.
        if (again.size() != size) throw Error("the picture changed size");
        rgba_ = std::move(again);
    } catch (const std::exception& e) {
        // The failure is logged, not thrown, so a caller gets an empty vector and must check its
        // size as pixelAt does.
        std::fprintf(stderr, "Cannot restore the pixels of texture %llu: %s\n", static_cast<unsigned long long>(id_),
                     e.what());
        lost_ = true;
    }
    return rgba_;
}

void TextureBase::releasePixels() {
    // Swapping with an empty vector frees the memory, where clear() would keep the capacity.
    if (source_ && !disposed_ && !lost_) std::vector<uint8_t>().swap(rgba_);
}

void TextureBase::dispose() {
    disposed_ = true;
    std::vector<uint8_t>().swap(rgba_);
    source_ = nullptr;
}

uint32_t TextureBase::pixelAt(int x, int y) const {
    if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::vector<uint8_t>& rgba = pixels();
    if (rgba.size() != byteSize(width_, height_)) return 0;
    // In a sheet 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Bytes 10 20 30 FF in hex
    // come back as 0xFF102030.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale) {
    // Works on a copy, leaving the caller's bitmap intact; with no source, the sheet keeps its
    // pixels until dispose.
    return fromBitmap(Bitmap(bitmap), scale, {});
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap&& bitmap, double scale, TextureBase::PixelSource source) {
    checkScale(scale);
    auto texture = std::shared_ptr<Texture>(new Texture());
    const int w = bitmap.width(), h = bitmap.height();
    texture->base_ = std::make_shared<TextureBase>(w, h, std::move(bitmap.rgba()), std::move(source));
    texture->region_ = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    texture->scale_ = scale;
    return texture;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale) {
    return fromBitmap(Bitmap::readFile(path), scale, [path] { return std::move(Bitmap::readFile(path).rgba()); });
}

std::shared_ptr<Texture> Texture::fromBytes(std::vector<uint8_t> bytes, const std::string& name, double scale) {
    // Decoded before the move below empties bytes. The shared pointer lets copies of the source
    // function share one buffer.
    Bitmap bitmap = Bitmap::decode(bytes, name);
    auto kept = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    return fromBitmap(std::move(bitmap), scale, decodingEachTime([kept] { return *kept; }, name));
}

std::shared_ptr<Texture> Texture::fromBytes(const std::vector<uint8_t>& bytes, const std::string& name, double scale,
                                            ByteSource again) {
    return fromBitmap(Bitmap::decode(bytes, name), scale, decodingEachTime(std::move(again), name));
}

std::shared_ptr<Texture> Texture::fromFileDeferred(const std::string& path, double scale) {
    return fromBytesDeferred(Bitmap::readFileBytes(path), path, scale, [path] { return Bitmap::readFileBytes(path); });
}

std::shared_ptr<Texture> Texture::fromBytesDeferred(const std::vector<uint8_t>& bytes, const std::string& name,
                                                    double scale, ByteSource again) {
    checkScale(scale);
    const ImageHeader header = Bitmap::readHeader(bytes);
    // The header's size becomes the sheet's fixed size, and pixels() rejects a later decode that
    // differs. Damage past the header shows only then.
    if (header.format.empty() || header.width <= 0 || header.height <= 0)
        throw Error("Cannot decode image " + name + ": " + (bytes.empty() ? "no data" : "unknown format"));
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->base_ = std::make_shared<TextureBase>(header.width, header.height, std::vector<uint8_t>(),
                                                   decodingEachTime(std::move(again), name));
    texture->region_ = {0, 0, static_cast<double>(header.width), static_cast<double>(header.height)};
    texture->scale_ = scale;
    return texture;
}

std::shared_ptr<Texture> Texture::fromColor(int widthPoints, int heightPoints, uint32_t argb, double scale) {
    checkScale(scale);
    if (widthPoints < 0 || heightPoints < 0) throw ArgumentError("Invalid texture size");
    // Rounded up to whole pixels: 5 points at scale 1.5 make 7.5, so 8 pixels, and width() then
    // reports 5.33.
    const int w = static_cast<int>(std::ceil(widthPoints * scale));
    const int h = static_cast<int>(std::ceil(heightPoints * scale));
    return fromBitmap(Bitmap(w, h, argb), scale);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) throw ArgumentError("Texture cannot be null");
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->base_ = parent->base_;
    texture->scale_ = parent->scale_;
    const double s = parent->scale_;
    // Offsets add up through nested views: a parent region at x 100 with scale 2 and region.x 10
    // gives 120 base pixels.
    texture->region_ = {parent->region_.x + region.x * s, parent->region_.y + region.y * s, region.width * s,
                        region.height * s};
    texture->frame_ = frame;
    return texture;
}

double Texture::width() const { return frame_ ? frame_->width : regionWidth(); }

double Texture::height() const { return frame_ ? frame_->height : regionHeight(); }

void Texture::dispose() {
    if (base_) base_->dispose();
}

Point Texture::uv(double fx, double fy) const {
    if (!base_ || base_->width() == 0 || base_->height() == 0) return {fx, fy};
    // A region at x 100, 50 wide, in a base 200 wide maps fx 0.5 to 125 / 200 = 0.625.
    return {(region_.x + fx * region_.width) / base_->width(), (region_.y + fy * region_.height) / base_->height()};
}

}  // namespace rt
