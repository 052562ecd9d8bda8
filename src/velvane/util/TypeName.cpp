/*
 * Demangles the type's name and cuts it behind the last "::" that stands outside angle brackets.
 * If demangling fails, the raw name goes through the same cut.
 */
#include "velvane/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace velvane {

std::string TypeName::of(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Strip the namespaces of the class itself, not those inside template arguments.
    size_t depth = 0, cut = 0;
    // For "a::Box<b::Item>" the cut stays at 3, because the inner "::" lies at depth 1; the result
    // is "Box<b::Item>".
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace velvane
