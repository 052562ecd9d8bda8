/*
 * Renders a set of characters into one or two glyph sheets and an XML font description. Each glyph
 * is taken from the main font, the fallback or a drawn box, thickened for bold, and widened again
 * if an outline is wanted. The glyphs are then packed per page, painted and listed with their
 * metrics. The vectors glyphs, pageOf, placedAt and, with an outline, fills share one index, so an
 * entry must be added to or left out of them together. Results are returned in memory; no output
 * file is written here.
 */
#include "BitmapFontWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "GlyphRasterizer.h"
#include "Png.h"
#include "RectPacker.h"

namespace assetgen {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kMaxSheet = 4096;

// Draws a hollow rectangle centred in a square advance and in the line height. At size 32 it is 20
// x 24 with left 6 and a stroke of 2. With a line height of 40 and an ascender of 30, top is 30 -
// 8 = 22, leaving 8 rows above and 8 below.
GlyphRasterizer::Glyph boxGlyph(char32_t id, const GlyphRasterizer& font) {
    const int size = font.pixelSize();
    GlyphRasterizer::Glyph g;
    g.id = id;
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

// Thickens a glyph by `radius` pixels all round: a bold face from a regular one.
GlyphRasterizer::Glyph embolden(const GlyphRasterizer::Glyph& g, double radius) {
    // Blank glyphs come back unchanged, so a space keeps its advance even in a bold or outlined
    // font.
    if (radius <= 0 || g.width == 0 || g.height == 0) return g;
    // The bitmap grows by the rounded-up radius on each side, and left and top move out by as much
    // so the shape stays in place; top counts upwards from the baseline. The advance grows only
    // once, by the rounded radius. Radius 1.5 adds 4 to the width and 2 to the advance.
    const int r = static_cast<int>(std::ceil(radius));
    GlyphRasterizer::Glyph out = g;
    out.width = g.width + 2 * r;
    out.height = g.height + 2 * r;
    out.left = g.left - r;
    out.top = g.top + r;
    out.advance = g.advance + static_cast<int>(std::lround(radius));
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            double v = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x - r + dx, sy = y - r + dy;
                    if (sx < 0 || sy < 0 || sx >= g.width || sy >= g.height) continue;
                    // Weights a source pixel by its distance, giving the disc a soft rim. At
                    // radius 1.5, distances 0 and 1 count fully, a diagonal step of 1.41 counts
                    // about 0.59 and distance 2 counts nothing. Taking the maximum rather than a
                    // sum keeps the value within 255.
                    const double fall = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    v = std::max(v, g.coverage[static_cast<size_t>(sy) * g.width + sx] * fall);
                }
            out.coverage[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(std::lround(v));
        }
    return out;
}

}  // namespace

BitmapFontWriter::Result BitmapFontWriter::write(const Options& o, const std::set<char32_t>& characters,
                                                 const std::set<char32_t>& secondPage) {
    GlyphRasterizer main(o.fontFile, o.pixelSize);
    std::unique_ptr<GlyphRasterizer> fallback;
    if (!o.fallbackFile.empty()) fallback = std::make_unique<GlyphRasterizer>(o.fallbackFile, o.pixelSize);

    Result result;
    std::vector<GlyphRasterizer::Glyph> glyphs;
    std::vector<int> pageOf;
    // The set removes duplicates and yields characters in code point order, which fixes the order
    // of packing and of the XML. A character asked for on both pages stays on the first.
    std::set<char32_t> all = characters;
    all.insert(kReplacement);
    for (char32_t c : secondPage)
        if (!characters.count(c)) all.insert(c);
    for (char32_t c : all) {
        GlyphRasterizer::Glyph g;
        // The replacement character is excluded from both font lookups, so it is the drawn box
        // even when a font has its own glyph for it.
        if (c != kReplacement && main.hasGlyph(c)) {
            g = main.render(c);
        } else if (c != kReplacement && fallback && fallback->hasGlyph(c)) {
            g = fallback->render(c);
        } else if (c == kReplacement) {
            g = boxGlyph(c, main);
        } else {
            // Left out: the runtime draws it with the fallback glyph.
            result.boxed.push_back(c);
            // Skips both push_backs below, keeping glyphs and pageOf the same length.
            continue;
        }
        glyphs.push_back(embolden(g, o.bold));
        pageOf.push_back(c != kReplacement && !characters.count(c) ? 1 : 0);
    }
    // A second page exists only if some glyph landed on it. If none of its characters could be
    // rendered, one page is made and no second file name is needed.
    const int pageCount = std::find(pageOf.begin(), pageOf.end(), 1) != pageOf.end() ? 2 : 1;
    if (pageCount == 2 && o.secondSheetFile.empty())
        throw std::runtime_error("the second page of " + o.face + " has no file name");
    // The outline is a wider copy of each glyph; the fill keeps its own coverage inside it.
    std::vector<GlyphRasterizer::Glyph> fills;
    // Equals the padding embolden() adds for the ring, so it is also the offset of the fill inside
    // its outline.
    const int ringPixels = static_cast<int>(std::ceil(o.ring));
    if (o.ring > 0)
        for (auto& g : glyphs) {
            fills.push_back(embolden(g, o.ring));
            // After the swap glyphs holds the widened outline and fills the original shape.
            // Packing and metrics below read glyphs, so they allow for the outline.
            std::swap(fills.back(), g);
        }

    struct Page {
        std::vector<size_t> glyphs;  // indices into glyphs
        std::vector<RectPacker::Position> placed;
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
    };
    std::vector<Page> pages(static_cast<size_t>(pageCount));
    std::vector<RectPacker::Position> placedAt(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) pages[static_cast<size_t>(pageOf[i])].glyphs.push_back(i);
    for (Page& page : pages) {
        std::vector<RectPacker::Size> cells;
        for (size_t i : page.glyphs) {
            const auto& g = glyphs[i];
            // Two extra pixels leave a clear border of one on each side, so neighbours do not
            // touch. Blank glyphs ask for no space.
            cells.push_back({g.width > 0 ? g.width + 2 : 0, g.height > 0 ? g.height + 2 : 0});
        }
        std::optional<std::vector<RectPacker::Position>> placed;
        // Tries squares of 256, 512 and so on, stopping at the first that fits. The height limit
        // equals the width, and the page is then cut down to the rows used.
        for (int w = 256; w <= kMaxSheet && !placed; w *= 2) {
            int used = 0;
            placed = RectPacker::packAll(cells, w, w < kMaxSheet ? w : kMaxSheet, &used);
            page.width = w;
            page.height = std::max(used, 1);
        }
        if (!placed) throw std::runtime_error("the glyphs of " + o.face + " do not fit in one sheet");
        // Packing results are in page order; this puts them back under the glyph's overall index.
        for (size_t k = 0; k < page.glyphs.size(); ++k) placedAt[page.glyphs[k]] = (*placed)[k];
        page.rgba.assign(static_cast<size_t>(page.width) * page.height * 4, 0);
    }

    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        Page& page = pages[static_cast<size_t>(pageOf[i])];
        const int sheetW = page.width;
        std::vector<uint8_t>& rgba = page.rgba;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(placedAt[i].y + 1 + y) * sheetW + placedAt[i].x + 1 + x) * 4];
                const uint8_t cover = g.coverage[static_cast<size_t>(y) * g.width + x];
                // Without an outline the glyph is plain white and its shape lives in alpha alone.
                if (fills.empty()) {
                    p[0] = p[1] = p[2] = 255;
                    p[3] = cover;
                    continue;
                }
                const auto& fill = fills[i];
                const int fx = x - ringPixels, fy = y - ringPixels;
                // The fill is smaller than the outline bitmap, so pixels in the surrounding margin
                // have no fill coverage to read and count as 0.
                const bool inside = fx >= 0 && fy >= 0 && fx < fill.width && fy < fill.height;
                const double f = inside ? fill.coverage[static_cast<size_t>(fy) * fill.width + fx] / 255.0 : 0.0;
                for (int c = 0; c < 3; ++c) {
                    const double ringChannel = (o.ringColour >> (16 - 8 * c)) & 0xFF;
                    // Goes from the ring colour to white as the fill covers the pixel. A ring
                    // channel of 64 with fill coverage 51 (f = 0.2) gives 64 + 191 * 0.2, rounded
                    // to 102.
                    p[c] = static_cast<uint8_t>(std::lround(ringChannel + (255 - ringChannel) * f));
                }
                p[3] = std::max<uint8_t>(cover, static_cast<uint8_t>(std::lround(f * 255)));
            }
    }

    // The rows that bold and outline add above a glyph. The line height grows by this twice, top
    // and bottom, and the baseline moves down once.
    const int extra = static_cast<int>(std::ceil(o.bold)) + ringPixels;
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto root = doc.append_child("font");
    auto info = root.append_child("info");
    info.append_attribute("face") = o.face.c_str();
    info.append_attribute("size") = o.pixelSize;
    info.append_attribute("unicode") = 1;
    auto common = root.append_child("common");
    common.append_attribute("lineHeight") = main.lineHeight() + 2 * extra;
    common.append_attribute("base") = main.ascender() + extra;
    common.append_attribute("scaleW") = pages[0].width;
    common.append_attribute("scaleH") = pages[0].height;
    common.append_attribute("pages") = pageCount;
    auto pageList = root.append_child("pages");
    for (int id = 0; id < pageCount; ++id) {
        auto page = pageList.append_child("page");
        page.append_attribute("id") = id;
        page.append_attribute("file") = (id == 0 ? o.sheetFile : o.secondSheetFile).c_str();
    }
    auto chars = root.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = glyphs[i];
        const bool blank = g.width == 0 || g.height == 0;
        auto c = chars.append_child("char");
        c.append_attribute("id") = static_cast<unsigned>(g.id);
        // Steps over the clear border to the glyph's first pixel. A blank glyph gets an empty
        // rectangle but still carries its advance.
        c.append_attribute("x") = blank ? 0 : placedAt[i].x + 1;
        c.append_attribute("y") = blank ? 0 : placedAt[i].y + 1;
        c.append_attribute("width") = blank ? 0 : g.width;
        c.append_attribute("height") = blank ? 0 : g.height;
        c.append_attribute("xoffset") = g.left;
        // Distance from the top of the line down to the glyph. With bold 1 and ring 2, extra is 3;
        // a glyph that reached the ascender has its top raised by 3 too, so the offset is 0. The
        // main font's ascender serves fallback glyphs as well, putting both fonts on one baseline.
        c.append_attribute("yoffset") = main.ascender() + extra - g.top;
        c.append_attribute("xadvance") = g.advance;
        c.append_attribute("page") = pageOf[i];
    }
    root.append_child("kernings").append_attribute("count") = 0;
    std::ostringstream xml;
    doc.save(xml, " ");
    result.png = Png::encode(pages[0].width, pages[0].height, pages[0].rgba);
    if (pageCount == 2) result.secondPng = Png::encode(pages[1].width, pages[1].height, pages[1].rgba);
    result.xml = xml.str();
    return result;
}

}  // namespace assetgen
