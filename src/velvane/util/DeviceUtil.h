#pragma once
// A device name for error reports.
#include <string>

namespace velvane {

class DeviceUtil {
public:
    // Android: the model, "  ver" and the release from the system property file (read once per
    // run), or "unknown android" when it cannot be read; iOS: the operating-system description;
    // elsewhere "unknown".
    static std::string getName();

    // Tests: read the properties from another file, and forget the ones read.
    static void setPropertyFileForTest(const std::string& path);
    static void resetForTest();
};

}  // namespace velvane
