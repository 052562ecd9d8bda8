#include "ane/admobsetvolume/AdmobSetVolume.h"

#include <exception>

#include "runtime/native/ExtensionContext.h"
#include "velvane/development/Console.h"
#include "velvane/util/OsUtil.h"

namespace ane {

void AdmobSetVolume::setVolume(double volume) {
    const std::string os = velvane::OsUtil::os();
    bool listed = false;
    for (const char* system : {"Windows", "Mac", "Linux", "iPhone"})
        if (os.find(system) != std::string::npos) listed = true;
    if (!listed || !context()) return;
    try {
        context()->call("setVolume", {rt::Value(volume)});
    } catch (const std::exception& e) {
        // The volume is a nicety: a native side that refuses it changes nothing else.
        velvane::Console::log(std::string("setVolume: ") + e.what());
    }
}

void AdmobSetVolume::onStatus(const std::string&, const std::string&) {}

}  // namespace ane
