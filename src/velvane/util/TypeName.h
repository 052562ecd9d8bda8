#pragma once
// The unqualified class name of a dynamic type, as the runtime names classes in "[object Name]".
#include <string>
#include <typeinfo>

namespace velvane {

class TypeName {
public:
    TypeName() = delete;
    // "velvane::LoadingScene" gives "LoadingScene"; template arguments are kept.
    static std::string of(const std::type_info& type);
};

}  // namespace velvane
