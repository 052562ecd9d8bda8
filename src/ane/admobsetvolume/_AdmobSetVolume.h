#pragma once
// The base of the client of the maker's extension that sets the volume of the ad network's
// video adverts: it opens the extension context and listens for its status events. Where the
// extension is missing the context stays absent and nothing fails.
#include <memory>
#include <string>

#include "runtime/signals/Signal.h"

namespace rt::native {
class ExtensionContext;
}

namespace ane {

class _AdmobSetVolume {
public:
    static constexpr const char* EXTENSION_ID = "jp.co.orvel.ane.AdmobSetVolume";
    static constexpr const char* VERSION = "1.0.0-SNAPSHOT";

    _AdmobSetVolume();
    virtual ~_AdmobSetVolume();
    _AdmobSetVolume(const _AdmobSetVolume&) = delete;
    _AdmobSetVolume& operator=(const _AdmobSetVolume&) = delete;

    bool hasContext() const { return context_ != nullptr; }

protected:
    // A status event of the native side.
    virtual void onStatus(const std::string& code, const std::string& level) = 0;
    const std::shared_ptr<rt::native::ExtensionContext>& context() const { return context_; }

private:
    std::shared_ptr<rt::native::ExtensionContext> context_;
    rt::ScopedConnection status_;
};

}  // namespace ane
