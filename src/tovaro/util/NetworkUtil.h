#pragma once
// The network probe: how long the probe host takes to answer "check.txt" with "test".
#include "async/Future.h"

namespace tovaro {

class NetworkUtil {
public:
    // Construction fails: the class has static members only.
    NetworkUtil();

    // A future of the elapsed milliseconds by the device clock, or -1 when the answer is not
    // exactly "test", the load fails or nothing has come within timeout_sec seconds (the
    // request is then abandoned). It never fails, and reads at most a few bytes of the answer.
    static async::FuturePtr checkNetworkSpeed(double timeout_sec = 10);

    // The probe address for a random number: the probe root, "check.txt?" and the number.
    static std::string probeUrl(uint32_t random);
    // The most bytes of the answer read.
    static constexpr size_t MAX_BODY_BYTES = 16;
};

}  // namespace tovaro
