#pragma once
// The advertising pictures outside the atlases: the simulated ad network's creatives and
// buttons, the platform's house banner and the local server's mini banners.
#include "Generators.h"

namespace assetgen {

class AdArt {
public:
    static void generate(const Context& ctx);
};

}  // namespace assetgen
