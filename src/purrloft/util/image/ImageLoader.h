#pragma once
// The game's picture cache: the platform's cached image loader over the platform's caches
// directory itself, with a time-out of its own. The notice popups keep their pictures here.
#include <string>

#include "tovaro/util/image/VelvaneImageLoader.h"

namespace purrloft {

class ImageLoader {
public:
    using SuccessCallback = tovaro::VelvaneImageLoader::SuccessCallback;
    using FailureCallback = tovaro::VelvaneImageLoader::FailureCallback;

    // Seconds a fetch may take.
    static double requestTimeOut;

    ImageLoader() = delete;

    // As VelvaneImageLoader::getImage, with the cache file "name" in the caches directory.
    static void getImage(const std::string& name, const std::string& url, SuccessCallback onSuccess,
                         FailureCallback onFailure);
    static bool hasImage(const std::string& name);
    static std::string cacheDirectory();
};

}  // namespace purrloft
