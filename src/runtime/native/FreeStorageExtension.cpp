/*
 * Answers free-space queries by function name, each mapped to one directory of the current
 * Directories. The factory ignores its argument, so every context gets the same stateless handler.
 */
#include "runtime/native/FreeStorageExtension.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "runtime/base/Error.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"

namespace rt::native {

int32_t FreeStorageExtension::freeMegabytes(const std::string& path) {
    try {
        // Integer division rounds down: 5242879 bytes, one short of 5 MB, give 4.
        const uint64_t megabytes = File::freeSpace(path) / (1024 * 1024);
        // The comparison is made in 64 bits before narrowing; a plain cast could turn a huge
        // volume into a negative number, which callers would read as failure.
        const auto max = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
        return static_cast<int32_t>(megabytes > max ? max : megabytes);
    } catch (const std::exception&) {
        return -1;
    }
}

ExtensionContext::Factory FreeStorageExtension::factory() {
    return [](const std::string&) -> ExtensionContext::Handler {
        return [](const std::string& function, const std::vector<Value>&) -> Value {
            const Directories& dirs = Directories::current();
            if (function == "GetAvailableInternalMemory") return freeMegabytes(dirs.applicationStorageDirectory());
            if (function == "GetAvailableExternalMemory") return freeMegabytes(dirs.userDirectory());
            if (function == "GetAvailableDownloadCache") return freeMegabytes(dirs.cacheDirectory());
            // An unknown name throws to the caller and is not reported as -1.
            throw ArgumentError("The extension has no function " + function);
        };
    };
}

}  // namespace rt::native
