#pragma once
// The definition of a generated atlas of the asset folder: "atlases/<file>.png" as a picture
// or as compressed texture data, with "atlases/<file>.xml".
#include <string>

#include "velvane/display/texture/TextureAtlasDefinition.h"

namespace velvane {

class AssetTextureAtlasDefinition : public TextureAtlasDefinition {
public:
    enum class SheetKind { Picture, Compressed };

    // file: the base name of the generated files; empty means the id.
    explicit AssetTextureAtlasDefinition(std::string id, SheetKind kind = SheetKind::Picture, std::string file = "");

    std::string id() const override { return id_; }
    AssetClass spriteSheetClass() const override;
    AssetClass atxlasXmlClass() const override;

private:
    std::string id_;
    SheetKind kind_;
    std::string file_;
};

}  // namespace velvane
