#pragma once
// The star picture the particle effects make their texture from (particles/star.png): white,
// so the emitters' colours tint it, with a soft glow, 32 x 32 pixels.
#include "Generators.h"

namespace assetgen {

class ParticleImages {
public:
    static void generate(const Context& ctx);
    static std::string starPng();
};

}  // namespace assetgen
