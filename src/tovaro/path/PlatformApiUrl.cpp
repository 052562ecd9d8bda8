/*
 * Picks the server root by the development switch at each call and appends the path directly,
 * which relies on the root ending in "/".
 */
#include "tovaro/path/PlatformApiUrl.h"

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"

namespace tovaro {

PlatformApiUrl::PlatformApiUrl() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

std::string PlatformApiUrl::DOMAIN() {
    const ServerRoots& roots = Platform::serverRoots();
    return Platform::isDevelopment() ? roots.developmentRoot : roots.apiRoot;
}

std::string PlatformApiUrl::LOGIN_COMPLETE_URL() { return DOMAIN() + "login/complete"; }

}  // namespace tovaro
