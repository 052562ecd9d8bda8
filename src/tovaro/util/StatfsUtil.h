#pragma once
// The start-up check of the device's free internal storage, with a warning dialog when it is
// nearly full (Android through the maker's extension, iOS through the runtime).
namespace tovaro {

class StatfsUtil {
public:
    StatfsUtil() = delete;

    // Android: at most this many units free (the extension's unit) is low.
    static constexpr int ANDROID_LOW_LIMIT = 150;
    // iOS: fewer bytes free than this is low (300 MiB).
    static constexpr double IOS_LOW_LIMIT_BYTES = 314572800;

    // Shows the warning dialog when isLowCapacity(); does not wait for it.
    static void alertLowCapacity();
    // Never throws; false whenever it cannot tell.
    static bool isLowCapacity();
    // Free bytes of the volume of the application storage, or -1 when unknown. Tests replace it.
    static double iosFreeBytes();
    static void setIosFreeBytesForTest(double (*source)());
};

}  // namespace tovaro
