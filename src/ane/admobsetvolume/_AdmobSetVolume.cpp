/*
 * Ties the status listener's life to the object's: it is connected only once a context exists and
 * cut before that context is disposed.
 */
#include "ane/admobsetvolume/_AdmobSetVolume.h"

#include <exception>

#include "runtime/native/ExtensionContext.h"

namespace ane {

_AdmobSetVolume::_AdmobSetVolume() {
    try {
        context_ = rt::native::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    } catch (const std::exception&) {
        context_.reset();
        return;
    }
    status_ = context_->sigStatus().add(
        [this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

_AdmobSetVolume::~_AdmobSetVolume() {
    // The listener captures this and calls a virtual method whose derived part is already gone
    // here, so it must go before dispose.
    status_.disconnect();
    if (context_) context_->dispose();
}

}  // namespace ane
