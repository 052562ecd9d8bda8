/*
 * Loads one font face and turns characters into cached coverage masks, which draw() hands to the
 * canvas. The face has a single current size, so measuring and rasterising both go through
 * setSize() first. FreeType reports sizes in 1/64 pixel, and they are rounded to whole pixels
 * here. Glyphs are never evicted, so the cache grows with each new mix of character, size and
 * weight.
 */
#include "runtime/native/SystemFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

#include "runtime/base/Error.h"
#include "runtime/native/OverlayCanvas.h"

namespace rt::native {

namespace {
// The header stores the handles as void*, which keeps FreeType's headers out of its users.
FT_Face faceOf(void* f) { return static_cast<FT_Face>(f); }
constexpr int kMaxPixelSize = 512;
}  // namespace

std::vector<std::string> SystemFont::defaultPaths() {
    return {
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
    };
}

// Tries the paths in order and joins the failures with "; ". On success error is left untouched,
// even if earlier paths failed.
std::shared_ptr<SystemFont> SystemFont::open(const std::vector<std::string>& paths, std::string* error) {
    std::string reasons;
    for (const auto& p : paths) {
        try {
            return std::make_shared<SystemFont>(p);
        } catch (const std::exception& e) {
            reasons += (reasons.empty() ? "" : "; ") + std::string(e.what());
        }
    }
    if (error) *error = reasons.empty() ? "no font given" : reasons;
    return nullptr;
}

SystemFont::SystemFont(const std::string& path) : path_(path) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw IOError("Cannot start FreeType");
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        // A throwing constructor never reaches the destructor, so the library is released by hand.
        FT_Done_FreeType(lib);
        throw IOError("Cannot open the font " + path);
    }
    // Characters are looked up by Unicode code point, which needs the face's Unicode map.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    library_ = lib;
    face_ = face;
}

SystemFont::~SystemFont() {
    // The face belongs to the library, so it goes first.
    FT_Done_Face(faceOf(face_));
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool SystemFont::setSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (pixelSize == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(faceOf(face_), 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Recorded only on success, so a failed size is tried again rather than taken as current.
    currentSize_ = pixelSize;
    return true;
}

SystemFont::LineMetrics SystemFont::lineMetrics(int pixelSize) {
    LineMetrics m;
    if (!setSize(pixelSize)) {
        m.ascent = pixelSize;
        m.height = pixelSize;
        return m;
    }
    const FT_Size_Metrics& sm = faceOf(face_)->size->metrics;
    // Adding 63 before the shift rounds up: 832 gives 13 and 833 gives 14. The descender is
    // negative below the baseline, so -192 becomes 3.
    m.ascent = static_cast<int>((sm.ascender + 63) >> 6);
    m.descent = static_cast<int>((-sm.descender + 63) >> 6);
    // The line is never lower than ascent plus descent, so neighbouring lines do not overlap by
    // these metrics.
    m.height = std::max(static_cast<int>((sm.height + 63) >> 6), m.ascent + m.descent);
    return m;
}

// Index 0 is FreeType's answer for a character the font lacks.
bool SystemFont::hasGlyph(char32_t c) const { return FT_Get_Char_Index(faceOf(face_), c) != 0; }

const SystemFont::Glyph& SystemFont::glyph(char32_t c, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // A code point fits in the low 21 bits, a size up to 512 in the bits from 21, and the weight
    // takes bit 40, so keys cannot collide. 'A' (65) at size 16, not bold, gives 33554497.
    uint64_t key = static_cast<uint64_t>(c) | (static_cast<uint64_t>(pixelSize) << 21) | (bold ? 1ull << 40 : 0);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    FT_Face face = faceOf(face_);
    if (setSize(pixelSize) && FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) {
        if (bold) FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& b = face->glyph->bitmap;
            g.left = face->glyph->bitmap_left;
            g.top = face->glyph->bitmap_top;
            g.width = static_cast<int>(b.width);
            g.height = static_cast<int>(b.rows);
            g.coverage.resize(static_cast<size_t>(g.width) * g.height);
            // Rows in FreeType's bitmap lie pitch bytes apart, which may exceed the width; copying
            // row by row packs them tightly.
            for (int y = 0; y < g.height; ++y)
                std::copy_n(b.buffer + static_cast<long>(y) * b.pitch, g.width, g.coverage.data() + static_cast<size_t>(y) * g.width);
        }
        // Rounds to the nearest pixel: 544 (8.5) gives 9. It is read after emboldening, which can
        // widen the glyph.
        g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    } else {
        // A glyph that fails to load gets half the size as its advance and no coverage, and is
        // cached like the others.
        g.advance = pixelSize / 2;
    }
    // References into an unordered_map survive rehashing, so the result stays valid as more glyphs
    // are added.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

int SystemFont::advance(char32_t c, int pixelSize, bool bold) {
    // A tab is four spaces wide wherever it stands; there are no tab stops.
    if (c == '\t') return glyph(' ', pixelSize, bold).advance * 4;
    return glyph(c, pixelSize, bold).advance;
}

void SystemFont::draw(OverlayCanvas& canvas, char32_t c, int x, int baseline, int pixelSize, bool bold, uint32_t rgb,
                      double alpha) {
    if (c == '\t' || c == ' ' || c == '\n') return;
    const Glyph& g = glyph(c, pixelSize, bold);
    if (g.coverage.empty()) return;
    // The top bearing counts upwards while canvas rows count downwards: baseline 100 with top 12
    // starts at row 88.
    canvas.drawMask(g.coverage.data(), g.width, g.height, x + g.left, baseline - g.top, rgb, alpha);
}

}  // namespace rt::native
