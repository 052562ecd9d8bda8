/*
 * The queries share one path: callInt calls a named function on the context opened at construction
 * and narrows the answer to an int. After dispose they give -1.
 */
#include "ane/statfs/StatFs.h"

#include <cmath>
#include <exception>

#include "runtime/native/ExtensionContext.h"
#include "velvane/util/OsUtil.h"

namespace ane {

StatFs::StatFs() {
    try {
        context_ = rt::native::ExtensionContext::createExtensionContext(EXTENSION_ID, "type");
    } catch (const std::exception&) {
        context_.reset();
    }
}

StatFs::~StatFs() { dispose(); }

bool StatFs::isAndroid() { return velvane::OsUtil::isAndroid(); }

int32_t StatFs::callInt(const char* function) {
    if (!isAndroid() || !context_) return -1;
    const rt::Value result = context_->call(function);
    if (result.isInt()) return result.asInt();
    // A whole number that fits counts as one; anything else as 0.
    if (result.isDouble()) {
        const double d = result.asNumber();
        // 5.0 becomes 5, while 5.5, NaN or 3000000000 ends as 0. The range test must come before
        // the cast, which is undefined for values outside int32_t.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0)
            return static_cast<int32_t>(d);
    }
    return 0;
}

int32_t StatFs::getAvailableInternalMemory() { return callInt("GetAvailableInternalMemory"); }
int32_t StatFs::getAvailableExternalMemory() { return callInt("GetAvailableExternalMemory"); }
int32_t StatFs::getAvailableDownloadCache() { return callInt("GetAvailableDownloadCache"); }

void StatFs::dispose() {
    if (context_) context_->dispose();
    // Dropping the pointer makes a second call, such as the destructor's after an explicit one, do
    // nothing.
    context_.reset();
}

}  // namespace ane
