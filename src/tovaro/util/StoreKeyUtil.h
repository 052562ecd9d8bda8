#pragma once
// Storage keys with the environment's suffix, so development and production data never mix.
#include <string>

namespace tovaro {

class StoreKeyUtil {
public:
    // Construction fails: the class has static members only.
    StoreKeyUtil();

    // key + "_Dev" while the development switch is on, else key + "_Pd".
    static std::string keyName(const std::string& key);
};

}  // namespace tovaro
