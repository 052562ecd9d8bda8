#pragma once
// Decodes a downloaded picture (PNG, JPEG or a GIF's first frame) off the frame thread and hands
// the result over on the frame thread, in the Deliver phase of the first frame of the current app
// that begins after the decode has finished (never inside loadBytes): sigComplete with bitmap()
// and texture(), or sigError with the reason. Pictures larger than the limits are refused from
// their header, before any pixel is decoded; other formats are refused. Make it with
// std::make_shared; one decoder decodes one picture.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/Bitmap.h"
#include "runtime/display/Texture.h"
#include "runtime/signals/Signal.h"

namespace rt {

class ImageDecoder : public std::enable_shared_from_this<ImageDecoder> {
public:
    // Downloaded pictures: at most 4096 pixels a side and 16 million pixels.
    static DecodeLimits downloadLimits() { return {4096, 4096, int64_t(4096) * 4096}; }

    explicit ImageDecoder(DecodeLimits limits = downloadLimits()) : limits_(limits) {}
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Starts decoding a copy of the bytes; the texture will have that many pixels per point.
    // Throws ArgumentError at once for no bytes, IllegalOperationError when no app runs to
    // deliver the result, when the decoder has been started before or was not made shared.
    void loadBytes(std::vector<uint8_t> bytes, double textureScale = 1);

    Signal<>& sigComplete() { return sigComplete_; }
    Signal<const std::string&>& sigError() { return sigError_; }

    bool isDecoding() const { return decoding_; }
    // After completion: the picture, and a texture of it made on first request.
    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    TexturePtr texture();

    // Blocks until the background work is done; its result still comes in a later frame. Tests
    // call it before stepping the frame that is to deliver.
    void finishWork();

    // The whole check and decode on the calling thread: throws rt::Error as sigError reports.
    static Bitmap decodeNow(const std::vector<uint8_t>& bytes, const DecodeLimits& limits = downloadLimits());

private:
    void deliver();

    DecodeLimits limits_;
    double scale_ = 1;
    std::future<Bitmap> work_;
    ScopedConnection hook_;
    Signal<> sigComplete_;
    Signal<const std::string&> sigError_;
    bool started_ = false;
    bool decoding_ = false;
    std::shared_ptr<Bitmap> bitmap_;
    TexturePtr texture_;
};

using ImageDecoderPtr = std::shared_ptr<ImageDecoder>;

}  // namespace rt
