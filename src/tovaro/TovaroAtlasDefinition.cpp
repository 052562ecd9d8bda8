/*
 * Ties the id "TovaroUi" to the compressed kind of sheet.
 */
#include "tovaro/TovaroAtlasDefinition.h"

namespace tovaro {

TovaroAtlasDefinition::TovaroAtlasDefinition() : AssetTextureAtlasDefinition(ID, SheetKind::Compressed) {}

}  // namespace tovaro
