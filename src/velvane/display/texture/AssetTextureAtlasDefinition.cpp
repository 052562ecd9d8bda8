/*
 * Maps an atlas id to factories for its sheet and its XML, with the kind deciding only how the PNG
 * is read.
 */
#include "velvane/display/texture/AssetTextureAtlasDefinition.h"

namespace velvane {

// The fallback reads id_ because id has already been moved from, so id_ must stay declared before
// file_.
AssetTextureAtlasDefinition::AssetTextureAtlasDefinition(std::string id, SheetKind kind, std::string file)
    : id_(std::move(id)), kind_(kind), file_(file.empty() ? id_ : std::move(file)) {}

AssetClass AssetTextureAtlasDefinition::spriteSheetClass() const {
    const std::string path = "atlases/" + file_ + ".png";
    return kind_ == SheetKind::Compressed ? AssetClass::compressed(path) : AssetClass::picture(path);
}

AssetClass AssetTextureAtlasDefinition::atxlasXmlClass() const { return AssetClass::text("atlases/" + file_ + ".xml"); }

}  // namespace velvane
