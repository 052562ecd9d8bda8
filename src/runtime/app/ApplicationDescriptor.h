#pragma once
// The installed application's descriptor, handed over as XML text, as an app runtime gives it:
// a root element in the descriptor's namespace with the app's id, file name and version.
#include <optional>
#include <string>

namespace rt {

class ApplicationDescriptor {
public:
    static constexpr const char* NAMESPACE = "urn:purrloft:application:1.0";
    static constexpr const char* VERSION_NUMBER = "1.0.0";

    // The descriptor's XML.
    static std::string xml();
    // Tests: another descriptor; nullopt restores the built-in one.
    static void setXmlForTest(std::optional<std::string> xml);
};

}  // namespace rt
