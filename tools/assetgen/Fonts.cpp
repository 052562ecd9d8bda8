// The bitmap fonts: the runtime's default font (every character the program's literals hold,
// kana, ASCII, CJK punctuation and full-width forms, rendered from the system CJK font into one
// glyph sheet) and the game's own five.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "BitmapFontWriter.h"
#include "GameFonts.h"
#include "Generators.h"
#include "runtime/display/DefaultFontFiles.h"

namespace assetgen {
namespace {

// Bump when the output changes for the same inputs.
constexpr const char* kFormatVersion = "font-5";
// Symbols the Japanese faces lack (such as U+2122) come from here when it is installed.
constexpr const char* kSymbolFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Order is preference: the first path that exists wins, so moving an entry can change the rendered
// font on a machine with several installed.
const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
};

// Opening at the end makes tellg() give the file size, so the buffer is allocated once and filled
// by a single read after seeking back.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A read that comes up short sets the fail state, so a partly filled buffer is never returned.
    if (!in) throw std::runtime_error("cannot read " + path);
    return bytes;
}

// 64-bit FNV-1a. Passing an earlier result as h continues that hash over more bytes.
uint64_t fnv1a(std::string_view bytes, uint64_t h = 1469598103934665603ull) {
    // The bytes must be unsigned: a negative char would sign-extend and flip the upper bits of h
    // as well.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Zero-padded to a fixed 16 digits, so 255 gives 00000000000000ff; the buffer's 17th byte holds
// the terminator.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// A font named by the caller must exist. A wrong path throws here rather than falling back to an
// installed face.
std::string findFontFile(const Context& ctx) {
    if (!ctx.fontFile.empty()) {
        if (!std::filesystem::is_regular_file(ctx.fontFile)) throw std::runtime_error("font file not found: " + ctx.fontFile);
        return ctx.fontFile;
    }
    for (const char* candidate : kFontCandidates)
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    throw std::runtime_error(
        "no Japanese font found (install fonts-ipafont-gothic or fonts-noto-cjk, or pass --font FILE)");
}

std::set<char32_t> fontCharacters(const Context& ctx) {
    std::set<char32_t> chars = ctx.literalChars;
    // Both ends are included, and characters already present from the literals merge in the set.
    auto range = [&](char32_t from, char32_t to) {
        for (char32_t c = from; c <= to; ++c) chars.insert(c);
    };
    range(0x20, 0x7E);
    range(0x3000, 0x303F);  // CJK symbols and punctuation
    range(0x3041, 0x3096);  // hiragana
    // Starts at 0x3099 because U+3097 and U+3098 are unassigned.
    range(0x3099, 0x309F);
    range(0x30A0, 0x30FF);  // katakana, small letters and the long mark included
    range(0xFF01, 0xFF9F);  // full-width forms and half-width katakana
    return chars;
}

void generateDefaultFont(const Context& ctx) {
    namespace fs = std::filesystem;
    const std::string fontFile = findFontFile(ctx);
    const std::set<char32_t> chars = fontCharacters(ctx);
    const int size = rt::DefaultFontFiles::SIZE;

    // The key gathers what the output depends on. The main font enters by path and by a hash of
    // its contents, so replacing the file under the same name renders again. The symbol face
    // enters by path alone, and only under the condition that later sets fallbackFile; the two
    // conditions must stay alike.
    std::string key = std::string(kFormatVersion) + "|" + fontFile + "|" + std::to_string(size) + "|" +
                      hex(fnv1a(readAll(fontFile))) + "|" +
                      (ctx.fontFile.empty() && fs::is_regular_file(kSymbolFace) ? kSymbolFace : "") + "|";
    // The set iterates in code point order, so equal character sets give equal keys.
    for (char32_t c : chars) key += std::to_string(static_cast<unsigned>(c)) + ",";
    const std::string stamp = hex(fnv1a(key)) + "\n";

    const fs::path xmlPath = fs::path(ctx.outDir) / rt::DefaultFontFiles::XML;
    const fs::path sheetPath = fs::path(ctx.outDir) / rt::DefaultFontFiles::SHEET;
    const fs::path stampPath = fs::path(xmlPath).replace_extension(".stamp");
    // readAll throws on a file it cannot open, so the existence test must come first. A matching
    // stamp is not enough: a deleted sheet or XML also forces a new rendering.
    if (fs::is_regular_file(stampPath) && readAll(stampPath.string()) == stamp && fs::is_regular_file(xmlPath) &&
        fs::is_regular_file(sheetPath))
        return;

    BitmapFontWriter::Options o;
    o.face = rt::DefaultFontFiles::FACE;
    o.fontFile = fontFile;
    if (ctx.fontFile.empty() && fs::is_regular_file(kSymbolFace)) o.fallbackFile = kSymbolFace;
    o.pixelSize = size;
    o.sheetFile = fs::path(rt::DefaultFontFiles::SHEET).filename().string();
    const BitmapFontWriter::Result font = BitmapFontWriter::write(o, chars);

    std::string missing;
    size_t count = 0;
    for (char32_t c : font.boxed) {
        // The fixed ranges may hold code points a font has no glyph for; a warning is given just
        // for characters the program's own literals use.
        if (!ctx.literalChars.count(c)) continue;
        char buf[16];
        std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
        missing += buf;
        ++count;
    }
    if (count > 0)
        std::fprintf(stderr, "assetgen: %s lacks %zu characters, drawn with the fallback glyph:%s\n",
                     fontFile.c_str(), count, missing.c_str());

    writeIfChanged(sheetPath.string(), font.png);
    writeIfChanged(xmlPath.string(), font.xml);
    // Written last, so an exception while writing the sheet or the XML leaves the old stamp and
    // the next run tries again.
    writeIfChanged(stampPath.string(), stamp);
}

}  // namespace

void generateFonts(const Context& ctx) {
    generateDefaultFont(ctx);
    GameFonts::generate(ctx);
}

}  // namespace assetgen
