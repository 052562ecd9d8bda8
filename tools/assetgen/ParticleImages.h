#pragma once
// The pictures the particle effects make their textures from: the star (particles/star.png):
// white, so the emitters' colours tint it, with a soft glow, 32 x 32 pixels; and the gold coin
// of the collection effect (particles/coin.png), in its own colours, 32 x 32 pixels.
#include "Generators.h"

namespace assetgen {

class ParticleImages {
public:
    static void generate(const Context& ctx);
    static std::string starPng();
    static std::string coinPng();
};

}  // namespace assetgen
