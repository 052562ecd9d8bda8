#pragma once
// The client of the maker's free-storage extension "jp.co.orvel.ane.statfs" (Android only):
// each call answers the free amount, or -1 off Android, without a context or when the native
// side cannot tell.
#include <cstdint>
#include <memory>

namespace rt::native {
class ExtensionContext;
}

namespace ane {

class StatFs {
public:
    static constexpr const char* EXTENSION_ID = "jp.co.orvel.ane.statfs";

    // Creates the extension context; a failure leaves it absent.
    StatFs();
    ~StatFs();
    StatFs(const StatFs&) = delete;
    StatFs& operator=(const StatFs&) = delete;

    // The operating-system text contains "Linux".
    static bool isAndroid();

    int32_t getAvailableInternalMemory();
    int32_t getAvailableExternalMemory();
    int32_t getAvailableDownloadCache();
    // Releases the context, if there is one.
    void dispose();

    bool hasContext() const { return context_ != nullptr; }

private:
    int32_t callInt(const char* function);

    std::shared_ptr<rt::native::ExtensionContext> context_;
};

}  // namespace ane
