#pragma once
// The outcome of one network's post.
#include <cstdint>
#include <string>

namespace tovaro {

struct ShareResponse {
    std::string providerName;  // "twitter", "mixi" or "facebook"
    bool complete = false;     // the post's thread has finished
    bool result = false;       // the server answered with a result
    std::string errorMessage;
    int32_t errorCode = 0;     // the fault's code; 0 when it is not a number (transport faults)
};

}  // namespace tovaro
