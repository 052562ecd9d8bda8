/*
 * Loads one font face at a fixed pixel size and turns characters into 8-bit coverage bitmaps. The
 * constructor opens library and face and derives the line metrics; render then copies out of the
 * face's shared glyph slot, so a returned Glyph stays valid after the next call.
 */
#include "GlyphRasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {
namespace {

FT_Face face(void* f) { return static_cast<FT_Face>(f); }

}  // namespace

GlyphRasterizer::GlyphRasterizer(const std::string& fontFile, int pixelSize) : pixelSize_(pixelSize) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType could not start");
    library_ = lib;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &f) != 0) {
        // The destructor does not run when a constructor throws, so each failure path releases
        // what was opened, face before library.
        FT_Done_FreeType(lib);
        library_ = nullptr;
        throw std::runtime_error("cannot open font file " + fontFile);
    }
    face_ = f;
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        FT_Done_Face(f);
        FT_Done_FreeType(lib);
        face_ = library_ = nullptr;
        throw std::runtime_error("font file " + fontFile + " has no scalable outlines");
    }
    // FreeType metrics are in 64ths of a pixel; adding 63 rounds up, so 1000 becomes 16. The
    // descender is negative, hence the sign change.
    ascender_ = static_cast<int>((f->size->metrics.ascender + 63) >> 6);
    const int descender = static_cast<int>((-f->size->metrics.descender + 63) >> 6);
    lineHeight_ = std::max(static_cast<int>((f->size->metrics.height + 63) >> 6), ascender_ + descender);
}

GlyphRasterizer::~GlyphRasterizer() {
    if (face_) FT_Done_Face(face(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool GlyphRasterizer::hasGlyph(char32_t id) const { return FT_Get_Char_Index(face(face_), id) != 0; }

GlyphRasterizer::Glyph GlyphRasterizer::render(char32_t id) const {
    // A character the font lacks loads the missing-glyph box without an error, so ask hasGlyph
    // first.
    FT_Face f = face(face_);
    if (FT_Load_Char(f, id, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) != 0)
        throw std::runtime_error("FreeType could not render U+" + std::to_string(static_cast<unsigned>(id)));
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Glyph g;
    g.id = id;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    for (int y = 0; y < g.height; ++y) {
        // Rows are pitch bytes apart, which may exceed the width.
        const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            uint8_t v;
            // Packed pixels start at the high bit: x = 10 is mask 0x20 of byte 1.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else v = row[x];
            g.coverage[static_cast<size_t>(y) * g.width + x] = v;
        }
    }
    return g;
}

}  // namespace assetgen
