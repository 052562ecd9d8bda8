#pragma once
// What every bitmap-font accessor BF_<name> does: loads its generated glyph sheet and font XML
// once, registers the font with the text fields under its face name, answers that name, and
// releases it again. Static members only; the file comes from the catalogue.
#include <string>

#include "purrloft/resources/AssetCatalogue.h"
#include "purrloft/resources/EmbeddedBitmapFont.h"
#include "runtime/display/BitmapFont.h"

namespace purrloft {

// The generated files of a font accessor: fonts/<file>.png and fonts/<file>.xml.
template <class Accessor>
struct BitmapFontFile;

#define PURRLOFT_FONT_FILE(accessor, file) \
    class accessor;                        \
    template <>                            \
    struct BitmapFontFile<accessor> {      \
        static constexpr const char* value = #file; \
    };
PURRLOFT_BITMAP_FONTS(PURRLOFT_FONT_FILE)
#undef PURRLOFT_FONT_FILE

template <class Self>
class BitmapFontAccessor {
public:
    BitmapFontAccessor() = delete;

    static void load() { shared().load(); }
    static void destory() { shared().destory(); }
    static std::string name() { return shared().name(); }
    // The loaded font, or null.
    static const rt::BitmapFontPtr& font() { return shared().font(); }
    static EmbeddedBitmapFont& shared() {
        static EmbeddedBitmapFont instance(BitmapFontFile<Self>::value);
        return instance;
    }
};

}  // namespace purrloft
