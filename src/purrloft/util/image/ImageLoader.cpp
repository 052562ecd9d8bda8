/*
 * Forwards picture requests to the shared VelvaneImageLoader, supplying the game's own directory
 * and time-out.
 */
#include "purrloft/util/image/ImageLoader.h"

#include <utility>

#include "tovaro/path/Directories.h"

namespace purrloft {

// Read on each getImage call, so a new value counts from the next request.
double ImageLoader::requestTimeOut = 10;

std::string ImageLoader::cacheDirectory() { return tovaro::Directories::cachesDirectory(); }

void ImageLoader::getImage(const std::string& name, const std::string& url, SuccessCallback onSuccess,
                           FailureCallback onFailure) {
    tovaro::VelvaneImageLoader::getImageIn(cacheDirectory(), requestTimeOut, name, url, std::move(onSuccess),
                                           std::move(onFailure));
}

// Must look in the same directory as getImage, or stored pictures would not be found.
bool ImageLoader::hasImage(const std::string& name) {
    return tovaro::VelvaneImageLoader::hasImageIn(cacheDirectory(), name);
}

}  // namespace purrloft
