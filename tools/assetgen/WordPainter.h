#pragma once
// Paints words onto a Canvas for the few images that are themselves a word (tab labels, badges,
// the fever title): glyphs from a system font, optionally bold and ringed by an outline colour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "GlyphRasterizer.h"

namespace assetgen {

class WordPainter {
public:
    struct Style {
        double size = 12;  // points, the font's em
        uint32_t fill = 0xFFFFFFFF;
        uint32_t ring = 0;   // outline colour; 0 for none
        double ringWidth = 0;  // points
        double bold = 0;     // points of extra stroke
        double maxWidth = 1e9;  // shrunk to fit
        double spacing = 0;  // extra points between characters
    };

    explicit WordPainter(std::string fontFile);
    ~WordPainter();

    // Centred on (cx, cy) points: the line box's centre, so any word sits at the same height.
    void draw(Canvas& canvas, const std::string& text, double cx, double cy, const Style& style);
    // The same with a fill gradient from `top` to `bottom` across the line box.
    void drawGradient(Canvas& canvas, const std::string& text, double cx, double cy, const Style& style,
                      uint32_t top, uint32_t bottom);
    // Width in points of the text at that size, before any shrinking.
    double width(const std::string& text, double size, double scale);

private:
    const GlyphRasterizer& rasterizer(int pixelSize);
    void paint(Canvas& canvas, const std::string& text, double cx, double cy, const Style& style, uint32_t top,
               uint32_t bottom);

    std::string fontFile_;
    std::vector<std::unique_ptr<GlyphRasterizer>> fonts_;
};

}  // namespace assetgen
