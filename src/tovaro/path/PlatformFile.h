#pragma once
// The platform client's fixed cache and settings files, formed on every access.
#include <string>

namespace tovaro {

class PlatformFile {
public:
    // Construction fails: the class has static members only.
    PlatformFile();

    static std::string SHARE_SETTING();
    static std::string INFO();
    static std::string INFO_STATUS();
    static std::string INFO_STATUS_POPUP();
    static std::string APP();
    static std::string ADS();
    static std::string FLAG();
    static std::string CAMPAIGNS();
    static std::string AD_BALANCE();
    static std::string OPTIONAL();
};

}  // namespace tovaro
