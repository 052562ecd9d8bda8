#pragma once
// The system's Japanese outline fonts the generated text is rendered from: a monospaced and a
// proportional gothic and a mincho, each falling back to another face when not installed.
#include <string>

#include "Generators.h"

namespace assetgen {

class FontFiles {
public:
    // Each throws std::runtime_error naming the packages to install when no face is found.
    // ctx.fontFile, when given, replaces every face.
    static std::string gothic(const Context& ctx);
    static std::string proportionalGothic(const Context& ctx);
    static std::string mincho(const Context& ctx);
};

}  // namespace assetgen
