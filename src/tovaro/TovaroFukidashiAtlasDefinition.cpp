/*
 * Ties the id "TovaroFukidashi" to the picture kind of sheet.
 */
#include "tovaro/TovaroFukidashiAtlasDefinition.h"

namespace tovaro {

TovaroFukidashiAtlasDefinition::TovaroFukidashiAtlasDefinition() : AssetTextureAtlasDefinition(ID, SheetKind::Picture) {}

}  // namespace tovaro
