#pragma once
// The platform server's free-form flags ("optional") and the two advert switches they carry:
// the wall and icon adverts are off for exactly the version the server names.
#include <string>

#include "runtime/data/Value.h"

namespace tovaro {

class OptionalManager {
public:
    // The single instance, made on first use with the cached flags applied.
    static OptionalManager& instance();
    // Tests: forget the instance.
    static void resetForTest();

    // Only instance() may construct; any other construction throws IllegalOperationError.
    OptionalManager();

    // Keeps the flags, saves them to the cache "optional" (I/O errors are ignored), applies them.
    void setOptional(const rt::Value& flags);
    bool enableWallAd() const;
    bool enableIconAd() const;

    // Both start as the installed version number.
    std::string disableWallVersion;
    std::string disableIconVersion;
    // The last flags object; null when none is known.
    rt::Value optional = rt::Value::null();

private:
    void apply(const rt::Value& flags);
};

}  // namespace tovaro
