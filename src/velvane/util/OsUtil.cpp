/*
 * Classifies the platform by case-sensitive substring tests on one description string, fetched
 * anew for each test, so the answers follow the current app. The tests do not exclude each other:
 * "iPhone3,1" satisfies both isIphone and isIPhone4. "Desktop" matches none of them, which leaves
 * isEmulator true.
 */
#include "velvane/util/OsUtil.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"

namespace velvane {

namespace {
bool osContains(const char* part) { return OsUtil::os().find(part) != std::string::npos; }
}  // namespace

OsUtil::OsUtil() { throw rt::IllegalOperationError("インスタンスは生成できません"); }

std::string OsUtil::os() {
    const rt::App* app = rt::App::current();
    return app ? app->os() : "Desktop";
}

bool OsUtil::isAndroid() { return osContains("Linux"); }
bool OsUtil::isIos() { return isIphone() || isIpod() || isIpad(); }
bool OsUtil::isIPhone3GS() { return osContains("iPhone2"); }
bool OsUtil::isIPhone4() { return osContains("iPhone3"); }
bool OsUtil::isIpod3G() { return osContains("iPod touch 3G"); }
bool OsUtil::isIpod4G() { return osContains("iPod touch 4G"); }
bool OsUtil::isIphone() { return osContains("iPhone"); }
bool OsUtil::isIpod() { return osContains("iPod"); }
bool OsUtil::isIpad() { return osContains("iPad"); }
bool OsUtil::isEmulator() { return !isAndroid() && !isIos(); }

}  // namespace velvane
