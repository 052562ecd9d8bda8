/*
 * Builds the atlas definition from its ID and adds nothing else.
 */
#include "tovaro/intro/CharaIntroAtlasDefinition.h"

namespace tovaro {

CharaIntroAtlasDefinition::CharaIntroAtlasDefinition() : AssetTextureAtlasDefinition(ID) {}

}  // namespace tovaro
