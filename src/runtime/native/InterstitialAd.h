#pragma once
// A full-screen advert of the ad network. A load is answered by LOADED or FAILED_TO_LOAD; a
// show of a loaded advert by OPENED and, once the player closes it, CLOSED.
#include <string>

#include "runtime/native/AdObject.h"

namespace rt::native {

class InterstitialAd : public AdObject {
public:
    virtual void setAdUnitId(const std::string& adUnitId) = 0;
    virtual const std::string& adUnitId() const = 0;
    // True from the LOADED event until the advert has been shown.
    virtual bool isLoaded() const = 0;
    virtual void load(const AdRequest& request) = 0;
    // Throws IllegalOperationError when no advert is loaded.
    virtual void show() = 0;
};

}  // namespace rt::native
