/*
 * Decodes one picture on a background task and reports the outcome from a frame hook. loadBytes()
 * starts the task and installs the hook, which polls through deliver() until the future is ready.
 * The result or failure text is then stored or signalled there, so the signals and members are not
 * touched by the worker.
 */
#include "runtime/display/ImageDecoder.h"

#include <chrono>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"

namespace rt {

ImageDecoder::~ImageDecoder() {
    hook_.disconnect();
    // The worker reads only its own copy of the bytes; waiting leaves no thread behind.
    if (work_.valid()) work_.wait();
}

Bitmap ImageDecoder::decodeNow(const std::vector<uint8_t>& bytes, const DecodeLimits& limits) {
    const ImageHeader header = Bitmap::readHeader(bytes);
    // Pictures only: nothing the reader knows besides these three is taken from the network.
    if (header.format != "png" && header.format != "jpeg" && header.format != "gif")
        throw Error("Cannot decode the picture: not a PNG, JPEG or GIF image");
    return Bitmap::decode(bytes, header.format + " picture", limits);
}

void ImageDecoder::loadBytes(std::vector<uint8_t> bytes, double textureScale) {
    if (bytes.empty()) throw ArgumentError("The picture has no bytes");
    if (started_) throw IllegalOperationError("a decoder decodes one picture");
    App* app = App::current();
    if (!app) throw IllegalOperationError("no app runs to deliver the decoded picture");
    // All checks come before started_ is set, so a refused call leaves the decoder usable.
    std::weak_ptr<ImageDecoder> weak = weak_from_this();
    if (weak.expired()) throw IllegalOperationError("a decoder must be made with std::make_shared");
    started_ = true;
    decoding_ = true;
    // Zero, negative and NaN scales all fall back to 1.
    scale_ = textureScale > 0 ? textureScale : 1;
    work_ = std::async(std::launch::async, [data = std::move(bytes), limits = limits_] { return decodeNow(data, limits); });
    // The hook holds only a weak reference, so waiting for a frame does not keep the decoder
    // alive.
    hook_ = app->addFrameHook(FramePhase::Deliver, [weak] {
        if (auto self = weak.lock()) self->deliver();
    });
}

void ImageDecoder::finishWork() {
    if (work_.valid()) work_.wait();
}

void ImageDecoder::deliver() {
    if (work_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // A future gives its result once, so the polling must end before get() is called below.
    hook_.disconnect();
    // Listeners may drop the last reference to this decoder.
    auto self = shared_from_this();
    decoding_ = false;
    std::string failure;
    try {
        // get() rethrows whatever the decode threw on the worker, which turns it into the sigError
        // text.
        bitmap_ = std::make_shared<Bitmap>(work_.get());
    } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty()) failure = "Cannot decode the picture";
    }
    if (failure.empty()) sigComplete_.dispatch();
    else sigError_.dispatch(failure);
}

TexturePtr ImageDecoder::texture() {
    if (!texture_ && bitmap_) texture_ = Texture::fromBitmap(*bitmap_, scale_);
    return texture_;
}

}  // namespace rt
