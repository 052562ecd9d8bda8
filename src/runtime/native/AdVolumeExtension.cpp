/*
 * Answers the extension's single function, setVolume, by storing its number in one process-wide
 * value that volume() reads back and resetForTest() returns to 1.
 */
#include "runtime/native/AdVolumeExtension.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/Error.h"

namespace rt::native {

namespace {
double& current() {
    static double v = 1;
    return v;
}
}  // namespace

ExtensionContext::Factory AdVolumeExtension::factory() {
    return [](const std::string&) -> ExtensionContext::Handler {
        return [](const std::string& function, const std::vector<Value>& args) -> Value {
            if (function != "setVolume") throw ArgumentError("The extension has no function " + function);
            // NaN is refused here because std::clamp would let it through; infinities pass and end
            // as 0 or 1.
            if (args.size() != 1 || !args[0].isNumber() || std::isnan(args[0].asNumber()))
                throw ArgumentError("setVolume expects one number");
            // 1.7 is kept as 1 and -0.2 as 0.
            current() = std::clamp(args[0].asNumber(), 0.0, 1.0);
            return Value();
        };
    };
}

double AdVolumeExtension::volume() { return current(); }

void AdVolumeExtension::resetForTest() { current() = 1; }

}  // namespace rt::native
