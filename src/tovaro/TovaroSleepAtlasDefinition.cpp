/*
 * Ties the id "TovaroSleep" to the compressed kind of sheet.
 */
#include "tovaro/TovaroSleepAtlasDefinition.h"

namespace tovaro {

TovaroSleepAtlasDefinition::TovaroSleepAtlasDefinition() : AssetTextureAtlasDefinition(ID, SheetKind::Compressed) {}

}  // namespace tovaro
