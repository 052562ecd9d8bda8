#pragma once
// Addresses of the platform API server, formed on every access from the development switch.
#include <string>

namespace tovaro {

class PlatformApiUrl {
public:
    // Construction fails: the class has static members only.
    PlatformApiUrl();

    // The development root while Platform::isDevelopment(), else the production API root.
    static std::string DOMAIN();
    static std::string LOGIN_COMPLETE_URL();
};

}  // namespace tovaro
