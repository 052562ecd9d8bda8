#pragma once
// Facts of the installed application from its descriptor.
#include <string>

namespace velvane {

class NativeApplicationUtil {
public:
    // The text of the root element's first versionNumber child in the root's own namespace, or
    // "versionNumberを取得できません" when there is none.
    static std::string versionNumber();
    // The same, from a given descriptor.
    static std::string versionNumberOf(const std::string& descriptorXml);
};

}  // namespace velvane
