/*
 * Performs one GET and passes its body or its error to a callback. load hooks both listeners
 * before it starts the loader, and each listener closes the loader before it calls out.
 */
#include "tovaro/util/image/ImageFetchHelper.h"

namespace tovaro {

ImageFetchHelper::ImageFetchHelper(std::string url, SuccessCallback onSuccess, FailureCallback onFailure)
    : url_(std::move(url)), onSuccess_(std::move(onSuccess)), onFailure_(std::move(onFailure)) {}

void ImageFetchHelper::load(double seconds) {
    loader_ = std::make_shared<URLLoaderWithTimeout>();
    // The loader's listeners hold the fetch until it ends.
    auto self = shared_from_this();
    loader_->sigComplete().add([self] { self->onComplete(); });
    loader_->sigIOError().add([self](const rt::net::IOErrorEvent& event) { self->onIOError(event); });
    rt::net::Request request;
    request.url = url_;
    loader_->loadWithTimeout(request, seconds);
}

void ImageFetchHelper::onComplete() {
    const std::string& body = loader_->data();
    const std::vector<uint8_t> bytes(body.begin(), body.end());
    // The listeners own the fetch and may go when the loader closes, so this reference keeps
    // onSuccess_ valid for the call below.
    auto keep = shared_from_this();
    loader_->close();
    if (onSuccess_) onSuccess_(bytes);
}

void ImageFetchHelper::onIOError(const rt::net::IOErrorEvent& event) {
    auto keep = shared_from_this();
    // Stops the timer and abandons a transfer the time-out has overtaken.
    loader_->close();
    if (onFailure_) onFailure_(event);
}

}  // namespace tovaro
