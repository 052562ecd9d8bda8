#include "tovaro/display/LoadingIconHold.h"

#include <string>

#include "tovaro/JsonRpcService.h"
#include "tovaro/display/LoadingIcon.h"

namespace tovaro {

bool LoadingIconHold::take(JsonRpcService& service) {
    if (held_) return false;
    held_ = true;
    LoadingIcon::show();
    // The connection dies with the hold, so the listener never outlives it.
    fault_ = service.sigFault().addOnce([this](const std::string&, const std::string&) { held_ = false; });
    return true;
}

void LoadingIconHold::release() {
    fault_.disconnect();
    if (!held_) return;
    held_ = false;
    LoadingIcon::hide();
}

}  // namespace tovaro
