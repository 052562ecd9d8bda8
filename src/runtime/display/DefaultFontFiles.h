#pragma once
// Where the generated default bitmap font lies in the asset folder. The asset generator writes
// it there; text fields load it when no font is registered.
namespace rt {

struct DefaultFontFiles {
    static constexpr const char* XML = "fonts/default.xml";
    static constexpr const char* SHEET = "fonts/default.png";  // the XML names it as "default.png"
    static constexpr const char* FACE = "default";
    static constexpr int SIZE = 32;  // native size in pixels
};

}  // namespace rt
