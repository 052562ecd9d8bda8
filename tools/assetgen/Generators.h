#pragma once
// The generators of the built-in assets. Each writes its files under ctx.outDir and returns
// without rewriting a file whose content would not change, so the build stays incremental.
#include <set>
#include <string>

namespace assetgen {

struct Context {
    std::string srcDir;  // the program's sources, scanned for string literals
    std::string outDir;  // the asset folder beside the binary
    std::string fontFile;  // the CJK TrueType/OpenType font glyphs are rendered from
    // Every character that appears in a string literal under srcDir.
    std::set<char32_t> literalChars;
};

// Writes bytes to path unless the file already holds exactly them; creates parent folders.
void writeIfChanged(const std::string& path, const std::string& bytes);

// The default bitmap font (fonts/default.*) and the game's fonts: each re-rendered only when
// its characters, the font file or the parameters change.
void generateFonts(const Context& ctx);
void generateAtlases(const Context& ctx);
void generateSounds(const Context& ctx);
// The platform client's atlases and its placeholder fonts (after generateFonts: they copy it).
void generatePlatformAssets(const Context& ctx);
// The introduction scene's character atlas "CharaIntro".
void generateIntroAssets(const Context& ctx);
// The interface controls' default look (controls/theme.*).
void generateControlsTheme(const Context& ctx);
// The advertising pictures (AdArt).
void generateAdAssets(const Context& ctx);

}  // namespace assetgen
