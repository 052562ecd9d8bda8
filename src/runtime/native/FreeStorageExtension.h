#pragma once
// The simulated free-storage extension of the device: free space, in whole megabytes, of the
// volumes that hold the application storage (internal), the user directory (external) and the
// cache (download cache), read with statvfs; -1 when it cannot tell.
#include "runtime/native/ExtensionContext.h"

namespace rt::native {

class FreeStorageExtension {
public:
    static constexpr const char* ID = "jp.co.orvel.ane.statfs";

    FreeStorageExtension() = delete;

    static ExtensionContext::Factory factory();
    // Megabytes free on the volume of the path, capped to a 32-bit integer; -1 on failure.
    static int32_t freeMegabytes(const std::string& path);
};

}  // namespace rt::native
