/*
 * Asks Platform for the environment on each call: "volume" gives "volume_Dev" in development and
 * "volume_Pd" otherwise.
 */
#include "tovaro/util/StoreKeyUtil.h"

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"

namespace tovaro {

StoreKeyUtil::StoreKeyUtil() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

std::string StoreKeyUtil::keyName(const std::string& key) {
    return key + (Platform::isDevelopment() ? "_Dev" : "_Pd");
}

}  // namespace tovaro
