#pragma once
// The emitter configurations of the game's four particle effects, in the particle-designer XML
// form (particles/<name>.pex, names from the catalogue): the coins of a rent collection, the
// burst of stars at a fever's start, the stars falling behind the work screen during a fever and
// the sparkles of a resident moving in. Positions, speeds and sizes are in the effect's own
// units, which the game scales (0.8, or 1 for the fever background).
#include <string>

#include "Generators.h"

namespace assetgen {

class ParticleConfigs {
public:
    static void generate(const Context& ctx);
    // The configuration of one catalogued effect; throws std::runtime_error for another name.
    static std::string xml(const std::string& name);
};

}  // namespace assetgen
