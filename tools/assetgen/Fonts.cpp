// The bitmap fonts: the runtime's default font (every character the program's literals hold,
// kana, ASCII, CJK punctuation and full-width forms, rendered from the system CJK font into one
// glyph sheet) and the game's own five.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "GameFonts.h"
#include "Generators.h"
#include "GlyphRasterizer.h"
#include "Png.h"
#include "RectPacker.h"
#include "runtime/display/DefaultFontFiles.h"

namespace assetgen {
namespace {

// Bump when the output changes for the same inputs.
constexpr const char* kFormatVersion = "font-4";
// Symbols the Japanese faces lack (such as U+2122) come from here when it is installed.
constexpr const char* kSymbolFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char32_t kFallback = 0xFFFD;
constexpr int kMaxSheet = 4096;

const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read " + path);
    return bytes;
}

uint64_t fnv1a(std::string_view bytes, uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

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
    auto range = [&](char32_t from, char32_t to) {
        for (char32_t c = from; c <= to; ++c) chars.insert(c);
    };
    range(0x20, 0x7E);
    range(0x3000, 0x303F);  // CJK symbols and punctuation
    range(0x3041, 0x3096);  // hiragana
    range(0x3099, 0x309F);
    range(0x30A0, 0x30FF);  // katakana, small letters and the long mark included
    range(0xFF01, 0xFF9F);  // full-width forms and half-width katakana
    chars.insert(kFallback);
    return chars;
}

// The fallback glyph when the font has none: a hollow box.
GlyphRasterizer::Glyph boxGlyph(const GlyphRasterizer& font) {
    const int size = font.pixelSize();
    GlyphRasterizer::Glyph g;
    g.id = kFallback;
    g.width = size * 5 / 8;
    g.height = size * 3 / 4;
    g.left = (size - g.width) / 2;
    g.top = font.ascender() - (font.lineHeight() - g.height) / 2;
    g.advance = size;
    const int stroke = std::max(2, size / 16);
    g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (x < stroke || y < stroke || x >= g.width - stroke || y >= g.height - stroke)
                g.coverage[static_cast<size_t>(y) * g.width + x] = 255;
    return g;
}

void generateDefaultFont(const Context& ctx) {
    namespace fs = std::filesystem;
    const std::string fontFile = findFontFile(ctx);
    const std::set<char32_t> chars = fontCharacters(ctx);
    const int size = rt::DefaultFontFiles::SIZE;

    std::string key = std::string(kFormatVersion) + "|" + fontFile + "|" + std::to_string(size) + "|" +
                      hex(fnv1a(readAll(fontFile))) + "|" +
                      (ctx.fontFile.empty() && fs::is_regular_file(kSymbolFace) ? kSymbolFace : "") + "|";
    for (char32_t c : chars) key += std::to_string(static_cast<unsigned>(c)) + ",";
    const std::string stamp = hex(fnv1a(key)) + "\n";

    const fs::path xmlPath = fs::path(ctx.outDir) / rt::DefaultFontFiles::XML;
    const fs::path sheetPath = fs::path(ctx.outDir) / rt::DefaultFontFiles::SHEET;
    const fs::path stampPath = fs::path(xmlPath).replace_extension(".stamp");
    if (fs::is_regular_file(stampPath) && readAll(stampPath.string()) == stamp && fs::is_regular_file(xmlPath) &&
        fs::is_regular_file(sheetPath))
        return;

    GlyphRasterizer font(fontFile, size);
    std::optional<GlyphRasterizer> symbols;
    if (ctx.fontFile.empty() && fs::is_regular_file(kSymbolFace)) symbols.emplace(kSymbolFace, size);
    std::vector<GlyphRasterizer::Glyph> glyphs;
    std::vector<char32_t> missing;
    for (char32_t c : chars) {
        if (font.hasGlyph(c)) glyphs.push_back(font.render(c));
        else if (c == kFallback) glyphs.push_back(boxGlyph(font));
        else if (symbols && symbols->hasGlyph(c)) glyphs.push_back(symbols->render(c));
        else if (ctx.literalChars.count(c)) missing.push_back(c);
    }
    if (!missing.empty()) {
        std::string list;
        for (char32_t c : missing) {
            char buf[16];
            std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
            list += buf;
        }
        std::fprintf(stderr, "assetgen: %s lacks %zu characters, drawn with the fallback glyph:%s\n",
                     fontFile.c_str(), missing.size(), list.c_str());
    }

    // Each glyph sits in its own cell with a clear pixel around it, so smoothing never bleeds
    // a neighbour in.
    std::vector<RectPacker::Size> cells;
    for (const auto& g : glyphs) cells.push_back({g.width > 0 ? g.width + 2 : 0, g.height > 0 ? g.height + 2 : 0});
    std::optional<std::vector<RectPacker::Position>> placed;
    int sheetW = 0, sheetH = 0;
    for (int w = 256; w <= kMaxSheet && !placed; w *= 2) {
        int used = 0;
        placed = RectPacker::packAll(cells, w, w <= 2048 ? w : kMaxSheet, &used);
        sheetW = w;
        sheetH = std::max(used, 1);
    }
    if (!placed) throw std::runtime_error("the default font's glyphs do not fit in one sheet");

    std::vector<uint8_t> rgba(static_cast<size_t>(sheetW) * sheetH * 4, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>((*placed)[i].y + 1 + y) * sheetW + (*placed)[i].x + 1 + x) * 4];
                p[0] = p[1] = p[2] = 255;  // white, tinted when drawn
                p[3] = g.coverage[static_cast<size_t>(y) * g.width + x];
            }
        }
    }

    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto root = doc.append_child("font");
    auto info = root.append_child("info");
    info.append_attribute("face") = rt::DefaultFontFiles::FACE;
    info.append_attribute("size") = size;
    info.append_attribute("unicode") = 1;
    auto common = root.append_child("common");
    common.append_attribute("lineHeight") = font.lineHeight();
    common.append_attribute("base") = font.ascender();
    common.append_attribute("scaleW") = sheetW;
    common.append_attribute("scaleH") = sheetH;
    common.append_attribute("pages") = 1;
    auto page = root.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = fs::path(rt::DefaultFontFiles::SHEET).filename().string().c_str();
    auto charsNode = root.append_child("chars");
    charsNode.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        const bool blank = g.width == 0 || g.height == 0;
        auto c = charsNode.append_child("char");
        c.append_attribute("id") = static_cast<unsigned>(g.id);
        c.append_attribute("x") = blank ? 0 : (*placed)[i].x + 1;
        c.append_attribute("y") = blank ? 0 : (*placed)[i].y + 1;
        c.append_attribute("width") = blank ? 0 : g.width;
        c.append_attribute("height") = blank ? 0 : g.height;
        c.append_attribute("xoffset") = g.left;
        c.append_attribute("yoffset") = font.ascender() - g.top;
        c.append_attribute("xadvance") = g.advance;
        c.append_attribute("page") = 0;
    }
    root.append_child("kernings").append_attribute("count") = 0;
    std::ostringstream xml;
    doc.save(xml, " ");

    writeIfChanged(sheetPath.string(), Png::encode(sheetW, sheetH, rgba));
    writeIfChanged(xmlPath.string(), xml.str());
    writeIfChanged(stampPath.string(), stamp);
}

}  // namespace

void generateFonts(const Context& ctx) {
    generateDefaultFont(ctx);
    GameFonts::generate(ctx);
}

}  // namespace assetgen
