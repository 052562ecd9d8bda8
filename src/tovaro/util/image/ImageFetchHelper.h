#pragma once
// One fetch of the cached image loader: a plain GET of the address, taken as raw bytes, with a
// time-out. Exactly one of the two callbacks runs, on a later frame. A time-out that wins
// abandons the transfer, so a late answer is never read. The fetch keeps itself alive until
// it ends; the caller need hold no reference.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/net/IOErrorEvent.h"
#include "tovaro/util/URLLoaderWithTimeout.h"

namespace tovaro {

class ImageFetchHelper : public std::enable_shared_from_this<ImageFetchHelper> {
public:
    using SuccessCallback = std::function<void(const std::vector<uint8_t>& bytes)>;
    using FailureCallback = std::function<void(const rt::net::IOErrorEvent& event)>;

    ImageFetchHelper(std::string url, SuccessCallback onSuccess, FailureCallback onFailure);

    // Starts the fetch with a time-out of that many seconds. Make the helper with
    // std::make_shared first.
    void load(double seconds);

    const std::string& url() const { return url_; }

private:
    void onComplete();
    void onIOError(const rt::net::IOErrorEvent& event);

    std::string url_;
    SuccessCallback onSuccess_;
    FailureCallback onFailure_;
    URLLoaderWithTimeoutPtr loader_;
};

}  // namespace tovaro
