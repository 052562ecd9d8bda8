#pragma once
// Shares a message, optionally with an image, on the player's linked networks through the
// platform server; the callback gets one response per network, in the order given. A bitmap
// goes as a PNG data address; one larger than MAX_IMAGE_BYTES is not sent and every network's
// response is a failure.
#include <functional>
#include <string>
#include <vector>

#include "runtime/data/Bitmap.h"
#include "tovaro/sns/ShareResponse.h"

namespace tovaro {

class ShareService {
public:
    using Callback = std::function<void(const std::vector<ShareResponse>&)>;

    // The largest PNG a post may carry.
    static constexpr size_t MAX_IMAGE_BYTES = 3 * 1024 * 1024;
    static constexpr const char* IMAGE_TOO_LARGE = "画像のサイズが大きすぎます";

    // Construction fails: the class has static members only.
    ShareService();

    static void share(const std::string& message, const std::vector<std::string>& providers, Callback callback);
    static void shareImageUrl(const std::string& message, const std::string& imageUrl,
                              const std::vector<std::string>& providers, Callback callback);
    static void shareImage(const std::string& message, const rt::Bitmap& bitmap,
                           const std::vector<std::string>& providers, Callback callback);

    // "data:image/png;base64," and the bitmap's PNG in Base64 (one line).
    static std::string toDataUrl(const std::vector<uint8_t>& png);
};

}  // namespace tovaro
