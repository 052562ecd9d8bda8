/*
 * Renders the game's bitmap fonts, one pass per catalogue entry. A table row gives each font its
 * face, size and weight, from which the writer's options are made. The characters are split into a
 * first page and, for a font marked jis, a second page holding the remainder of that set. Options
 * and both pages go into a stamp key, and the writer runs only when the key or an output file is
 * out of date.
 */
#include "GameFonts.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Catalogue.h"
#include "FontFiles.h"
#include "JisX0208.h"
#include "OutputStamp.h"

namespace assetgen {

namespace {

constexpr const char* kFormatVersion = "game-font-1";
constexpr uint32_t kRingColour = 0x4A2A14;
constexpr const char* kFallbackFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One row of the font table. The ring defaults to 0, so rows for fonts without an outline leave it
// out.
struct Style {
    const char* file;
    enum class Face { Gothic, ProportionalGothic, Mincho } face;
    int pixelSize;
    double bold;
    bool jis;
    double ring = 0;  // a dark outline for the fonts drawn in yellow over pictures
};

// Sizes near the largest size each font is drawn at on the 2x screen.
const Style STYLES[] = {
    {"bf_standard_font", Style::Face::ProportionalGothic, 26, 0, true},
    {"bf_level_font", Style::Face::Gothic, 40, 1.5, false, 3},
    {"bf_slump", Style::Face::ProportionalGothic, 32, 1.2, false, 2.5},
    {"bf_ui_font", Style::Face::ProportionalGothic, 24, 0, false},
    {"bf_keiyakusho_font", Style::Face::Mincho, 28, 0, false},
};

// Each font in the catalogue needs a row whose name matches exactly; otherwise generation stops
// here.
const Style& styleOf(const std::string& file) {
    for (const auto& s : STYLES)
        if (file == s.file) return s;
    throw std::runtime_error("no style for the font " + file);
}

// Identifies a font file by path, size and modification time, which avoids reading large files;
// touching a file is enough to render again. The error_code overloads do not throw, so a file that
// cannot be examined yields the library's error values in the text.
std::string fileFacts(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    const auto time = fs::last_write_time(path, ec).time_since_epoch().count();
    return path + ":" + std::to_string(size) + ":" + std::to_string(time);
}

}  // namespace

BitmapFontWriter::Options GameFonts::options(const Context& ctx, const std::string& file) {
    const Style& s = styleOf(file);
    BitmapFontWriter::Options o;
    o.face = file;
    o.fontFile = s.face == Style::Face::Mincho       ? FontFiles::mincho(ctx)
                 : s.face == Style::Face::Gothic     ? FontFiles::gothic(ctx)
                                                     : FontFiles::proportionalGothic(ctx);
    // Stays unset when the face is not installed, which the stamp key records as an empty field.
    // Installing it later therefore renders the fonts again.
    if (std::filesystem::is_regular_file(kFallbackFace)) o.fallbackFile = kFallbackFace;
    o.pixelSize = s.pixelSize;
    o.bold = s.bold;
    o.ring = s.ring;
    o.ringColour = kRingColour;
    o.sheetFile = file + ".png";
    // Named for every font, whether or not it has a second page; generate decides by the
    // characters whether the file is expected.
    o.secondSheetFile = file + "_1.png";
    return o;
}

namespace {

// The characters that must be available at once: whatever the literals use plus fixed ranges, with
// duplicates merged by the set.
std::set<char32_t> firstPage(const Context& ctx) {
    std::set<char32_t> chars = ctx.literalChars;
    auto range = [&](char32_t from, char32_t to) {
        for (char32_t c = from; c <= to; ++c) chars.insert(c);
    };
    range(0x20, 0x7E);
    range(0x3000, 0x303F);  // CJK symbols and punctuation
    range(0x3041, 0x3096);  // hiragana
    range(0x3099, 0x309F);
    range(0x30A0, 0x30FF);  // katakana
    range(0xFF01, 0xFF9F);  // full-width forms and half-width katakana
    for (char32_t c : {U'×', U'÷', U'…', U'※', U'♪', U'★', U'☆', U'♥', U'→', U'←', U'↑', U'↓'}) chars.insert(c);
    return chars;
}

}  // namespace

// The union of both pages, so a caller that wants the first page alone has to take the second away
// again.
std::set<char32_t> GameFonts::characters(const Context& ctx, const std::string& file) {
    std::set<char32_t> chars = firstPage(ctx);
    const std::set<char32_t> second = secondPage(ctx, file);
    chars.insert(second.begin(), second.end());
    return chars;
}

std::set<char32_t> GameFonts::secondPage(const Context& ctx, const std::string& file) {
    if (!styleOf(file).jis) return {};
    const std::vector<char32_t> jis = JisX0208::characters();
    // Without the converter the second page comes out empty and the font is still made, with a
    // warning in place of an error.
    if (jis.empty()) std::fprintf(stderr, "assetgen: no EUC-JP converter, %s lacks the JIS X 0208 kanji\n", file.c_str());
    const std::set<char32_t> first = firstPage(ctx);
    std::set<char32_t> second;
    for (char32_t c : jis)
        if (!first.count(c)) second.insert(c);
    return second;
}

void GameFonts::generate(const Context& ctx) {
    for (const auto& font : Catalogue::fonts()) {
        const BitmapFontWriter::Options o = options(ctx, font.file);
        const std::set<char32_t> second = secondPage(ctx, font.file);
        std::set<char32_t> chars = characters(ctx, font.file);
        for (char32_t c : second) chars.erase(c);
        std::string key = std::string(kFormatVersion) + "|" + o.face + "|" + fileFacts(o.fontFile) + "|" +
                          (o.fallbackFile.empty() ? "" : fileFacts(o.fallbackFile)) + "|" +
                          std::to_string(o.pixelSize) + "|" + std::to_string(o.bold) + "|" +
                          std::to_string(o.ring) + "|" + std::to_string(o.ringColour) + "|";
        for (char32_t c : chars) key += std::to_string(static_cast<unsigned>(c)) + ",";
        // Separates the pages in the key. With it, 1,2,|3, and 1,|2,3, differ, so a character that
        // merely changes page still makes the font stale.
        key += "|";
        for (char32_t c : second) key += std::to_string(static_cast<unsigned>(c)) + ",";
        const std::string png = ctx.outDir + "/fonts/" + font.file + ".png";
        const std::string secondPng = ctx.outDir + "/fonts/" + o.secondSheetFile;
        const std::string xml = ctx.outDir + "/fonts/" + font.file + ".xml";
        const OutputStamp stamp(ctx.outDir, "font_" + font.file, key);
        std::vector<std::string> outputs{png, xml};
        // Expected only when there are characters for it. A font without a second page never gets
        // this file, and listing it would keep the stamp from ever being fresh.
        if (!second.empty()) outputs.push_back(secondPng);
        if (stamp.isFresh(outputs)) continue;
        const auto result = BitmapFontWriter::write(o, chars, second);
        std::string missing;
        for (char32_t c : result.boxed)
            if (ctx.literalChars.count(c)) {
                char buf[16];
                std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
                missing += buf;
            }
        if (!missing.empty())
            std::fprintf(stderr, "assetgen: no face has these characters, %s draws them as a box:%s\n", font.file.c_str(), missing.c_str());
        writeIfChanged(png, result.png);
        if (!result.secondPng.empty()) writeIfChanged(secondPng, result.secondPng);
        writeIfChanged(xml, result.xml);
        // Recorded after the sheets and the XML, so an exception on the way leaves the font to be
        // made again.
        stamp.record();
    }
}

}  // namespace assetgen
