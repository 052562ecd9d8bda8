#pragma once
// A banner view of the ad network, laid over the stage outside the display tree. A load is
// answered by one LOADED or one FAILED_TO_LOAD event.
#include <string>

#include "runtime/native/AdObject.h"

namespace rt::native {

class BannerView : public AdObject {
public:
    virtual void setAdSize(AdSize size) = 0;
    virtual void setAdUnitId(const std::string& adUnitId) = 0;
    virtual void setPlacement(AdHorizontalAlign horizontal, AdVerticalAlign vertical) = 0;
    virtual void load(const AdRequest& request) = 0;
    // Throws IllegalOperationError when the view cannot be shown (destroyed, no advert).
    virtual void show() = 0;
    virtual void hide() = 0;
    // Releases the view; later calls throw IllegalOperationError.
    virtual void destroy() = 0;
};

}  // namespace rt::native
