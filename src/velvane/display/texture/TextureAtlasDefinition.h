#pragma once
// What the texture manager needs to load one atlas: its id and the factories of its sheet
// (an rt::Bitmap or CompressedTextureData) and of its atlas XML (a std::string).
#include <string>

#include "velvane/display/texture/AssetClass.h"

namespace velvane {

class TextureAtlasDefinition {
public:
    virtual ~TextureAtlasDefinition() = default;

    virtual std::string id() const = 0;
    virtual AssetClass spriteSheetClass() const = 0;
    virtual AssetClass atxlasXmlClass() const = 0;
};

}  // namespace velvane
