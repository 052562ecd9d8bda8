#pragma once
// Named regions of one sheet texture, read from atlas XML:
//   <TextureAtlas imagePath="..."><SubTexture name="a0000" x=".." y=".." width=".." height=".."
//      [frameX frameY frameWidth frameHeight]/></TextureAtlas>
// Coordinates are sheet pixels. Rotated entries are refused.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

class TextureAtlas {
public:
    // Parses the XML; a malformed description, or an entry with rotated="true", throws rt::Error
    // naming `source` (a file name).
    TextureAtlas(TexturePtr texture, const std::string& xml, const std::string& source = "atlas");
    static std::shared_ptr<TextureAtlas> fromFiles(const std::string& pngPath, const std::string& xmlPath,
                                                   double scale = 2);

    // The region of that name, or null. Every call makes a new Texture over the same sheet.
    TexturePtr getTexture(const std::string& name) const;
    // Every region whose name begins with the prefix, in name order.
    std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    const TexturePtr& texture() const { return texture_; }
    // Releases the sheet texture.
    void dispose();

private:
    struct Region {
        Rectangle region;  // points
        bool hasFrame = false;
        Rectangle frame;  // points
    };
    TexturePtr texture_;
    std::map<std::string, Region> regions_;  // sorted, so prefix lookups come in name order
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace rt
