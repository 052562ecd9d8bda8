#pragma once
// The game's contact with the system share sheet: a text, a picture and a link handed to it,
// with a future of how the share ended.
#include <string>

#include "async/Future.h"

namespace rt {
class Bitmap;
}

namespace purrloft {

class ShareUtil {
public:
    // A share the sheet never ends fails after this many seconds.
    static constexpr double TIME_OUT_SECONDS = 60;
    // The picture an earlier share left in the extension's folder of the application storage.
    static constexpr const char* ANDROID_TEMP_PICTURE = "share/image.jpg";

    ShareUtil() = delete;

    static bool isSupported();
    // Succeeds when the sheet reports the share complete, fails when it is cancelled, fails or
    // does not end in time (with the kind of ending: "complete", "cancelled", the failure's
    // reason or "timeout").
    static async::FuturePtr share(const std::string& text, const rt::Bitmap* picture, const std::string& link = "");
    // Posting straight to a named network: the share sheets the game runs on offer none.
    static bool sharePost(const std::string& post, const std::string& network);
    static bool isNetworkSupported(const std::string& network);

    static void resetForTest();
};

}  // namespace purrloft
