// The platform client's three atlases ("TovaroUi", "TovaroFukidashi", "TovaroSleep") and its two
// placeholder bitmap fonts ("standard_font", "level_font", copies of the default font until the
// game's own fonts arrive).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AtlasWriter.h"
#include "Canvas.h"
#include "Generators.h"
#include "GlyphRasterizer.h"
#include "runtime/display/DefaultFontFiles.h"

namespace assetgen {
namespace {

using Paint = Canvas::Paint;
using Vec2 = Canvas::Vec2;

// The house palette: pastel fills, one dark outline colour.
constexpr uint32_t OUTLINE = 0xFF3B3350;
// Colours are 0xAARRGGBB, so the leading FF means opaque; composite() and lighter() below take
// them apart in this order.
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t LIGHT_BLUE = 0xFF65B6FF;
constexpr uint32_t BLUE = 0xFF339CFF;
constexpr uint32_t DARK_BLUE = 0xFF1A1A71;
constexpr uint32_t PINK = 0xFFFF349A;
constexpr uint32_t SOFT_PINK = 0xFFFFB3D6;
constexpr uint32_t CREAM = 0xFFFFF6D5;
constexpr uint32_t YELLOW = 0xFFFFDA67;
constexpr uint32_t ORANGE = 0xFFFF9A3C;
constexpr uint32_t MINT = 0xFF8EE3C8;
constexpr uint32_t LAVENDER = 0xFFC9B6FF;
constexpr uint32_t GREY = 0xFFB8B8C4;

const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
};

std::string findFontFile(const Context& ctx) {
    // A font named by the caller is taken without a check that it exists; the search and its error
    // apply only when none is given.
    if (!ctx.fontFile.empty()) return ctx.fontFile;
    for (const char* candidate : kFontCandidates)
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    throw std::runtime_error("no Japanese font found for the platform atlases");
}

// Expects well-formed UTF-8: the lead byte alone sets how many bytes follow, and each of those
// adds six bits. E3 81 8A has a lead below F0, so two follow: 3, then 3 * 64 + 1 = 193, then 193 *
// 64 + 10 = 12362, which is U+304A.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// A picture being made: a canvas for shapes, then words laid over its pixels.
class Picture {
public:
    Picture(double w, double h) : canvas(w, h) {}
    Canvas canvas;

    // Freezes the shapes; text goes onto the pixels from here on.
    std::vector<uint8_t>& pixels() {
        // Rendered once and then kept, so a shape drawn on the canvas after the first word is
        // lost. The pictures below therefore draw their shapes before their text.
        if (rgba_.empty()) rgba_ = canvas.rgba();
        return rgba_;
    }
    void addTo(AtlasWriter& atlas, const std::string& name, bool trim = true) {
        atlas.add(name, canvas.pixelWidth(), canvas.pixelHeight(), pixels(), trim);
    }

private:
    std::vector<uint8_t> rgba_;
};

// Words drawn with the system CJK font, optionally ringed by the outline colour.
class TextPainter {
public:
    explicit TextPainter(std::string fontFile) : fontFile_(std::move(fontFile)) {}

    // Centred on (cx, cy) points; shrunk to fit maxWidth points.
    void draw(Picture& picture, const std::string& text, double cx, double cy, double sizePoints, uint32_t fill,
              uint32_t ringColor = 0, double ringPoints = 0, double maxWidth = 1e9) {
        const double scale = picture.canvas.scale();
        int px = std::max(6, static_cast<int>(std::lround(sizePoints * scale)));
        const std::vector<char32_t> chars = decodeUtf8(text);
        // Takes a tenth off the size until the words fit or 8 pixels are reached: 20, 18, 16, 14,
        // 12, 10, 9, 8. Text that is still too wide at 8 is drawn anyway, and a start below 8 is
        // left as it is.
        for (;;) {
            const GlyphRasterizer& font = rasterizer(px);
            int width = 0;
            // Both passes skip characters the font lacks, so the width measured here equals the
            // width drawn below.
            for (char32_t c : chars)
                if (font.hasGlyph(c)) width += font.render(c).advance;
            if (width <= maxWidth * scale || px <= 8) break;
            px = std::max(8, px * 9 / 10);
        }
        const GlyphRasterizer& font = rasterizer(px);
        std::vector<GlyphRasterizer::Glyph> glyphs;
        int width = 0;
        for (char32_t c : chars) {
            if (!font.hasGlyph(c)) continue;
            glyphs.push_back(font.render(c));
            width += glyphs.back().advance;
        }
        const int ring = static_cast<int>(std::lround(ringPoints * scale));
        // The mask is the text box with room for the ring and one spare pixel on each side: a
        // width of 40 and a ring of 3 give 40 + 6 + 2 = 48.
        const int mw = width + 2 * ring + 2, mh = font.lineHeight() + 2 * ring + 2;
        std::vector<float> mask(static_cast<size_t>(mw) * mh, 0.f);
        int pen = ring + 1;
        for (const auto& g : glyphs) {
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    // Glyphs stand on a common baseline, ascender() rows below the mask's inner
                    // top; g.top is how far a glyph rises above it. Subtracting it makes a tall
                    // letter start higher than a flat one.
                    const int mx = pen + g.left + x, my = ring + 1 + font.ascender() - g.top + y;
                    // Glyphs may overhang their advance, so pixels outside the mask are dropped.
                    // Where two neighbours overlap the stronger coverage counts, which keeps the
                    // mask within 1.
                    if (mx >= 0 && my >= 0 && mx < mw && my < mh)
                        mask[static_cast<size_t>(my) * mw + mx] =
                            std::max(mask[static_cast<size_t>(my) * mw + mx],
                                     g.coverage[static_cast<size_t>(y) * g.width + x] / 255.f);
                }
            pen += g.advance;
        }
        const int ox = static_cast<int>(std::lround(cx * scale)) - mw / 2;
        const int oy = static_cast<int>(std::lround(cy * scale)) - mh / 2;
        // The ring goes first because the widened mask also covers the letters themselves; painted
        // second it would hide them.
        if (ring > 0) composite(picture, dilate(mask, mw, mh, ring), mw, mh, ox, oy, ringColor);
        composite(picture, mask, mw, mh, ox, oy, fill);
    }

private:
    // One rasterizer for each pixel size, made on first use and kept. The unique_ptr keeps each
    // object at its address when the vector grows, so references handed out earlier stay valid.
    const GlyphRasterizer& rasterizer(int px) {
        for (auto& r : fonts_)
            if (r->pixelSize() == px) return *r;
        fonts_.push_back(std::make_unique<GlyphRasterizer>(fontFile_, px));
        return *fonts_.back();
    }

    // Widens the mask by radius pixels in a round shape. Each pixel looks at (2 * radius + 1)
    // squared neighbours, 49 for a radius of 3, so the cost grows fast with the ring.
    static std::vector<float> dilate(const std::vector<float>& mask, int w, int h, int radius) {
        std::vector<float> out(mask.size(), 0.f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float v = 0;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        const double d = std::hypot(dx, dy);
                        if (d > radius + 0.5) continue;
                        // Soft rim: with a radius of 3, a neighbour up to 2.5 pixels away counts
                        // in full, one at 3 counts half and one at 3.5 not at all. Taking the
                        // maximum, not the sum, keeps the result within 1.
                        const float fall = static_cast<float>(std::clamp(radius + 0.5 - d, 0.0, 1.0));
                        v = std::max(v, mask[static_cast<size_t>(sy) * w + sx] * fall);
                    }
                out[static_cast<size_t>(y) * w + x] = v;
            }
        return out;
    }

    // Paints colour over the picture's straight-alpha pixels with the mask as coverage.
    static void composite(Picture& picture, const std::vector<float>& mask, int mw, int mh, int ox, int oy,
                          uint32_t argb) {
        std::vector<uint8_t>& px = picture.pixels();
        const int pw = picture.canvas.pixelWidth(), ph = picture.canvas.pixelHeight();
        const float sr = ((argb >> 16) & 0xFF) / 255.f, sg = ((argb >> 8) & 0xFF) / 255.f, sb = (argb & 0xFF) / 255.f;
        const float sa0 = ((argb >> 24) & 0xFF) / 255.f;
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x) {
                const int tx = ox + x, ty = oy + y;
                if (tx < 0 || ty < 0 || tx >= pw || ty >= ph) continue;
                const float a = mask[static_cast<size_t>(y) * mw + x] * sa0;
                if (a <= 0) continue;
                uint8_t* p = &px[(static_cast<size_t>(ty) * pw + tx) * 4];
                const float da = p[3] / 255.f;
                // Source over destination. The colour is divided by the result's alpha because the
                // pixels are not premultiplied: white at coverage 0.5 on an empty pixel stays full
                // white with alpha 0.5, where a plain mix would turn it grey.
                const float oa = a + da * (1 - a);
                auto ch = [&](int i, float s) {
                    const float d = p[i] / 255.f;
                    const float v = oa > 0 ? (s * a + d * da * (1 - a)) / oa : 0;
                    p[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
                };
                ch(0, sr);
                ch(1, sg);
                ch(2, sb);
                p[3] = static_cast<uint8_t>(std::lround(std::clamp(oa, 0.f, 1.f) * 255));
            }
    }

    std::string fontFile_;
    std::vector<std::unique_ptr<GlyphRasterizer>> fonts_;
};

// Moves each channel towards white by t and leaves alpha alone: 0xFFFF349A at 0.5 takes 52 to 154
// and 154 to 205, so 0xFFFF9ACD. t must stay within 0 to 1, or a channel would spill into its
// neighbour.
uint32_t lighter(uint32_t argb, double t) {
    uint32_t out = argb & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const double v = ((argb >> shift) & 0xFF) * (1 - t) + 255 * t;
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

uint32_t darker(uint32_t argb, double t) {
    uint32_t out = argb & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const double v = ((argb >> shift) & 0xFF) * (1 - t);
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

// A rounded button: outline, soft vertical gradient, a gloss band and a centred word.
void pillButton(AtlasWriter& atlas, TextPainter& text, const std::string& name, double w, double h,
                const std::string& label, uint32_t base, uint32_t ink = WHITE) {
    Picture p(w, h);
    const double r = std::min(h / 2, 14.0);
    // Back to front: a shadow 2 points lower, the outline, the face set in by 2 and the gloss. The
    // mask cuts the shadow's alpha to 0x66, which is 40 percent, and the other layers stop at
    // least 2 points short of the bottom so that it shows.
    p.canvas.fillRoundRect(0, 2, w, h - 2, r, Paint::solid(darker(OUTLINE, 0.2) & 0x66FFFFFF));
    p.canvas.fillRoundRect(0, 0, w, h - 2, r, Paint::solid(OUTLINE));
    p.canvas.fillRoundRect(2, 2, w - 4, h - 6, r - 2, Paint::vertical(lighter(base, 0.35), base, 2, h - 4));
    p.canvas.fillRoundRect(6, 4, w - 12, (h - 6) * 0.38, r - 4, Paint::solid(0x55FFFFFF));
    // The outlined button ends 2 points above the picture's bottom, hence the centre at (h - 2) /
    // 2. Letters in another ink than white get no ring, which would run together with dark ones. A
    // height of 52 asks for 21.8 points and is held to 20; 30 gives 12.6.
    text.draw(p, label, w / 2, (h - 2) / 2, std::min(h * 0.42, 20.0), ink, OUTLINE, ink == WHITE ? 1.5 : 0, w - 20);
    p.addTo(atlas, name);
}

// A headline word on the platform's blue band: white letters ringed in dark blue.
void titleWord(AtlasWriter& atlas, TextPainter& text, const std::string& name, double w, double h,
               const std::string& label) {
    Picture p(w, h);
    // The width limit counts letters without their ring, so 4 points are kept back, 2 for the ring
    // on each side. At height 26 the letters are 19.5 points; seven full-width ones take about 137
    // of the 140 points that a width of 144 leaves.
    text.draw(p, label, w / 2, h / 2, h * 0.75, WHITE, DARK_BLUE, 2, w - 4);
    p.addTo(atlas, name, false);
}

// A caption word, dark on the light body.
void caption(AtlasWriter& atlas, TextPainter& text, const std::string& name, double w, double h,
             const std::string& label, uint32_t ink = OUTLINE) {
    Picture p(w, h);
    text.draw(p, label, w / 2, h / 2, h * 0.8, ink, 0, 0, w);
    p.addTo(atlas, name, false);
}

// The two flap lines run from the top corners to a point 55 percent down the middle; for the 16 x
// 12 envelope at (8, 10) they meet at (16, 16.6).
void envelope(Canvas& c, double x, double y, double w, double h, uint32_t fill) {
    c.fillRoundRect(x, y, w, h, 2, Paint::solid(OUTLINE));
    c.fillRoundRect(x + 1.5, y + 1.5, w - 3, h - 3, 1.5, Paint::solid(fill));
    c.drawLine(x + 2, y + 2, x + w / 2, y + h * 0.55, 1.5, Paint::solid(OUTLINE));
    c.drawLine(x + w - 2, y + 2, x + w / 2, y + h * 0.55, 1.5, Paint::solid(OUTLINE));
}

// A round provider icon: coloured when active, grey when not.
void providerIcon(AtlasWriter& atlas, TextPainter& text, const std::string& name, const std::string& mark,
                  uint32_t color, bool active, bool mail = false) {
    Picture p(32, 32);
    const uint32_t fill = active ? color : GREY;
    p.canvas.fillCircle(16, 16, 15.5, Paint::solid(OUTLINE));
    p.canvas.fillCircle(16, 16, 13.5, Paint::radial(lighter(fill, 0.4), fill, 12, 10, 16));
    // A mail icon ignores mark. Otherwise the size goes by the mark's bytes, which equal its
    // letters only for ASCII: "f" gets 18 points and "mi" 11.
    if (mail)
        envelope(p.canvas, 8, 10, 16, 12, WHITE);
    else
        text.draw(p, mark, 16, 16, mark.size() > 1 ? 11 : 18, WHITE, 0, 0, 24);
    p.addTo(atlas, name);
}

// A small jellyfish, the platform's mascot, bobbing by phase (0..1).
void jellyfish(Canvas& c, double cx, double cy, double size, double phase, uint32_t body = SOFT_PINK) {
    // A full sine turn over phase 0 to 1, so phase 1 equals phase 0 and a series of frames loops.
    // At size 38 the body moves up to 2.3 points each way.
    const double bob = std::sin(phase * 2 * M_PI) * size * 0.06;
    const double r = size * 0.36;
    const double top = cy - r * 0.6 + bob;
    // Tentacles come first so that the body covers their upper ends. They stand at -0.6, -0.2, 0.2
    // and 0.6 of r from the middle, and adding k to the angle makes each sway out of step with its
    // neighbour.
    for (int k = 0; k < 4; ++k) {
        const double x = cx - r * 0.6 + k * r * 0.4;
        const double sway = std::sin(phase * 2 * M_PI + k) * size * 0.05;
        c.drawLine(x, top + r * 0.6, x + sway, top + r * 1.45, size * 0.09, Paint::solid(OUTLINE));
        c.drawLine(x, top + r * 0.6, x + sway, top + r * 1.4, size * 0.05, Paint::solid(lighter(body, 0.2)));
    }
    c.fillEllipse(cx, top + r * 0.35, r + 1.5, r * 0.8 + 1.5, Paint::solid(OUTLINE));
    c.fillRect(cx - r - 1.5, top + r * 0.35, 2 * r + 3, r * 0.35, Paint::solid(OUTLINE));
    c.fillEllipse(cx, top + r * 0.35, r, r * 0.8, Paint::radial(lighter(body, 0.5), body, cx - r * 0.3, top, r * 1.4));
    c.fillRect(cx - r, top + r * 0.35, 2 * r, r * 0.25, Paint::solid(body));
    c.fillCircle(cx - r * 0.35, top + r * 0.3, size * 0.05, Paint::solid(OUTLINE));
    c.fillCircle(cx + r * 0.35, top + r * 0.3, size * 0.05, Paint::solid(OUTLINE));
    c.fillEllipse(cx - r * 0.62, top + r * 0.52, size * 0.06, size * 0.035, Paint::solid(0xAAFF7FA8));
    c.fillEllipse(cx + r * 0.62, top + r * 0.52, size * 0.06, size * 0.035, Paint::solid(0xAAFF7FA8));
}

void bell(Canvas& c, double cx, double cy, double s, uint32_t fill) {
    c.fillCircle(cx, cy - s * 0.42, s * 0.1, Paint::solid(OUTLINE));
    std::vector<Vec2> outer = {{cx - s * 0.42, cy + s * 0.28}, {cx - s * 0.3, cy - s * 0.05},
                               {cx - s * 0.22, cy - s * 0.3}, {cx, cy - s * 0.38},
                               {cx + s * 0.22, cy - s * 0.3}, {cx + s * 0.3, cy - s * 0.05},
                               {cx + s * 0.42, cy + s * 0.28}};
    c.fillPolygon(outer, Paint::solid(OUTLINE));
    std::vector<Vec2> inner;
    // The face is the outline shrunk to 80 percent about the centre and lifted a little, so the
    // border is wider at the rim than at the top: 0.084 of s at the rim's sides, about 2.2 points
    // for 26.
    for (const Vec2& v : outer) inner.push_back({cx + (v.x - cx) * 0.8, cy + (v.y - cy) * 0.8 - s * 0.02});
    c.fillPolygon(inner, Paint::vertical(lighter(fill, 0.5), fill, cy - s * 0.4, cy + s * 0.3));
    c.fillCircle(cx, cy + s * 0.34, s * 0.1, Paint::solid(OUTLINE));
}

void writeTovaroUi(const std::string& dir, TextPainter& text) {
    AtlasWriter atlas;
    // Four padded digits, then a fixed 0000: index 7 gives ui00070000. The number is part of the
    // picture's name, so renumbering a call renames its picture.
    auto ui = [](int index) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "ui%04d0000", index);
        return std::string(buf);
    };

    titleWord(atlas, text, ui(0), 160, 26, "お知らせ");
    titleWord(atlas, text, ui(1), 152, 26, "もこぴ紹介");
    titleWord(atlas, text, ui(2), 144, 26, "メールログイン");
    titleWord(atlas, text, ui(3), 144, 26, "プロフィール");
    titleWord(atlas, text, ui(4), 104, 26, "シェア");
    titleWord(atlas, text, ui(5), 120, 26, "ログイン");
    pillButton(atlas, text, ui(6), 234, 52, "もっとくわしく", PINK);
    pillButton(atlas, text, ui(7), 230, 56, "facebookでログイン", 0xFF5C7CC8);
    pillButton(atlas, text, ui(8), 230, 56, "メールでログイン", ORANGE);
    pillButton(atlas, text, ui(9), 230, 56, "mixiでログイン", 0xFFE0A040);
    pillButton(atlas, text, ui(10), 230, 56, "twitterでログイン", LIGHT_BLUE);
    {
        // Laid out by hand because of the arrow: it ends at x 17, and the word, centred on 35 and
        // at most 32 wide, keeps to 19 to 51.
        Picture p(56, 34);
        p.canvas.fillRoundRect(0, 0, 56, 34, 10, Paint::solid(OUTLINE));
        p.canvas.fillRoundRect(2, 2, 52, 30, 8, Paint::vertical(lighter(BLUE, 0.45), BLUE, 2, 32));
        p.canvas.fillPolygon({{8, 17}, {17, 9}, {17, 25}}, Paint::solid(WHITE));
        text.draw(p, "戻る", 35, 17, 14, WHITE, OUTLINE, 1.2, 32);
        p.addTo(atlas, ui(11));
    }
    caption(atlas, text, ui(12), 200, 20, "パスワードを忘れた方", DARK_BLUE);
    pillButton(atlas, text, ui(13), 220, 50, "ログイン", PINK);
    pillButton(atlas, text, ui(14), 220, 50, "新規登録", MINT, OUTLINE);
    caption(atlas, text, ui(15), 150, 22, "メールアドレス", WHITE);
    caption(atlas, text, ui(16), 150, 22, "パスワード", WHITE);
    pillButton(atlas, text, ui(17), 234, 56, "メールで送る", ORANGE);
    pillButton(atlas, text, ui(18), 234, 56, "SNSでシェア", LIGHT_BLUE);
    for (int isNew = 0; isNew < 2; ++isNew) {
        Picture p(44, 44);
        p.canvas.fillCircle(22, 22, 21.5, Paint::solid(OUTLINE));
        p.canvas.fillCircle(22, 22, 19.5, Paint::radial(WHITE, LIGHT_BLUE, 16, 14, 26));
        bell(p.canvas, 22, 23, 26, YELLOW);
        if (isNew) {
            p.canvas.fillRoundRect(20, 1, 24, 14, 7, Paint::solid(OUTLINE));
            p.canvas.fillRoundRect(21.5, 2.5, 21, 11, 5.5, Paint::solid(PINK));
            text.draw(p, "NEW", 32, 8, 8, WHITE, 0, 0, 19);
        }
        p.addTo(atlas, ui(19 + isNew));
    }
    {
        Picture p(44, 44);
        p.canvas.fillCircle(22, 22, 21.5, Paint::solid(OUTLINE));
        p.canvas.fillCircle(22, 22, 19.5, Paint::radial(WHITE, LAVENDER, 16, 14, 26));
        jellyfish(p.canvas, 22, 22, 32, 0);
        p.addTo(atlas, ui(21));
    }
    {
        Picture p(14, 16);
        p.canvas.drawLine(4, 3, 10, 8, 3, Paint::solid(BLUE));
        p.canvas.drawLine(10, 8, 4, 13, 3, Paint::solid(BLUE));
        p.addTo(atlas, ui(22));
    }
    pillButton(atlas, text, ui(23), 84, 30, "ログイン", GREY, OUTLINE);
    pillButton(atlas, text, ui(24), 84, 30, "マイページ", PINK);
    for (int on = 0; on < 2; ++on) {
        Picture p(24, 24);
        p.canvas.fillRoundRect(0, 0, 24, 24, 5, Paint::solid(OUTLINE));
        p.canvas.fillRoundRect(2, 2, 20, 20, 4, Paint::vertical(WHITE, CREAM, 2, 22));
        if (on) {
            p.canvas.drawLine(6, 12, 10.5, 17, 3.5, Paint::solid(PINK));
            p.canvas.drawLine(10.5, 17, 19, 6, 3.5, Paint::solid(PINK));
        }
        p.addTo(atlas, ui(25 + on), false);
    }
    const struct {
        const char* mark;
        uint32_t color;
        bool mail;
    } providers[] = {{"f", 0xFF5C7CC8, false}, {"", ORANGE, true}, {"mi", 0xFFE0A040, false}, {"t", LIGHT_BLUE, false}};
    for (int i = 0; i < 4; ++i) {
        // Each provider takes two numbers, active then inactive: 27 and 28 for the first, 33 and
        // 34 for the last.
        providerIcon(atlas, text, ui(27 + 2 * i), providers[i].mark, providers[i].color, true, providers[i].mail);
        providerIcon(atlas, text, ui(28 + 2 * i), providers[i].mark, providers[i].color, false, providers[i].mail);
    }

    pillButton(atlas, text, "button_toiawase0000", 200, 44, "お問い合わせ", LIGHT_BLUE);
    for (int max = 0; max < 2; ++max) {
        Picture p(200, 12);
        p.canvas.fillRoundRect(0, 0, 200, 12, 6, Paint::solid(OUTLINE));
        const uint32_t fill = max ? PINK : MINT;
        p.canvas.fillRoundRect(1.5, 1.5, 197, 9, 4.5, Paint::vertical(lighter(fill, 0.5), fill, 1.5, 10.5));
        p.addTo(atlas, max ? "expMeterMax0000" : "expMeterCur0000", false);
    }
    caption(atlas, text, "text_next_bonus0000", 150, 18, "次のレベルボーナス", DARK_BLUE);
    caption(atlas, text, "text_got_bonus0000", 150, 18, "獲得ボーナス", PINK);
    {
        Picture p(30, 30);
        p.canvas.fillCircle(15, 15, 14.5, Paint::solid(OUTLINE));
        p.canvas.fillCircle(15, 15, 12.5, Paint::radial(lighter(PINK, 0.5), PINK, 11, 10, 16));
        p.canvas.drawLine(10, 10, 20, 20, 3.5, Paint::solid(WHITE));
        p.canvas.drawLine(20, 10, 10, 20, 3.5, Paint::solid(WHITE));
        p.addTo(atlas, "button_close0000");
    }
    {
        Picture p(24, 24);
        p.canvas.fillPolygon({{3, 7}, {21, 7}, {12, 19}}, Paint::solid(OUTLINE));
        p.canvas.fillPolygon({{6.5, 9}, {17.5, 9}, {12, 16.3}}, Paint::solid(YELLOW));
        p.addTo(atlas, "arrow0000");
    }
    {
        // Eight dots that fade round the circle; turned in 45-degree steps it seems to spin.
        Picture p(40, 40);
        // Dot 0 is at the top and the rest follow clockwise, since y grows downwards. Alpha climbs
        // from 60 to 255 in whole steps (k = 1: 60 + 195 / 7 = 87) and the radius from 3 to 4.75,
        // so the largest dot reaches 13 + 4.75 + 1 = 18.75 of the 20 points available.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            const double x = 20 + std::sin(a) * 13, y = 20 - std::cos(a) * 13;
            const double r = 3 + k * 0.25;
            const uint32_t alpha = static_cast<uint32_t>(60 + 195 * k / 7) << 24;
            p.canvas.fillCircle(x, y, r + 1, Paint::solid((OUTLINE & 0xFFFFFF) | alpha));
            p.canvas.fillCircle(x, y, r, Paint::solid((WHITE & 0xFFFFFF) | alpha));
        }
        p.addTo(atlas, "loading_icon_circle0000", false);
    }
    {
        Picture p(40, 40);
        p.canvas.fillCircle(20, 20, 17.5, Paint::solid(OUTLINE));
        p.canvas.fillCircle(20, 20, 15.5, Paint::radial(lighter(LIGHT_BLUE, 0.5), LIGHT_BLUE, 15, 14, 20));
        p.canvas.fillRoundRect(13, 12, 5, 16, 2, Paint::solid(WHITE));
        p.canvas.fillRoundRect(22, 12, 5, 16, 2, Paint::solid(WHITE));
        p.addTo(atlas, "button_stop0000", false);
    }
    pillButton(atlas, text, "button_title0000", 96, 36, "タイトルへ", ORANGE);
    // Four frames at phases 0, 0.25, 0.5 and 0.75; 1 is left out because it repeats 0. Dividing by
    // 4.0 matters, since whole-number division would give 0 each time.
    for (int k = 0; k < 4; ++k) {
        Picture p(40, 40);
        jellyfish(p.canvas, 20, 20, 38, k / 4.0);
        p.addTo(atlas, "iconKurage000" + std::to_string(k), false);
    }
    atlas.write(dir, "TovaroUi");
}

// Balloon parts: white inside, a dark border 3.5 points deep along the outer edge.
void writeTovaroFukidashi(const std::string& dir, TextPainter& text) {
    AtlasWriter atlas;
    // E is the side of a square tile and B the depth of its border; corners and sides share both,
    // so that their bands meet.
    constexpr double E = 10, B = 3.5;
    // Corners: a quarter ring about the inner corner.
    const struct {
        const char* name;
        double cx, cy;
    } corners[] = {{"fukidashi_edge_top_left0000", E, E},
                   {"fukidashi_edge_top_right0000", 0, E},
                   {"fukidashi_edge_bottom_left0000", E, 0},
                   {"fukidashi_edge_bottom_right0000", 0, 0}};
    // The circles are centred on the corner that faces the balloon's inside, and the picture's
    // edge cuts off the other three quarters. For the top left, radius 10 about (10, 10) reaches
    // both edges, and white within 6.5 leaves a band of 3.5 that continues the side tiles.
    for (const auto& c : corners) {
        Picture p(E, E);
        p.canvas.fillCircle(c.cx, c.cy, E, Paint::solid(OUTLINE));
        p.canvas.fillCircle(c.cx, c.cy, E - B, Paint::solid(WHITE));
        p.addTo(atlas, c.name, false);
    }
    const struct {
        const char* name;
        double bx, by, bw, bh;
    } sides[] = {{"fukidashi_side_left0000", 0, 0, B, E},
                 {"fukidashi_side_right0000", E - B, 0, B, E},
                 {"fukidashi_side_top0000", 0, 0, E, B},
                 {"fukidashi_side_bottom0000", 0, E - B, E, B}};
    for (const auto& s : sides) {
        Picture p(E, E);
        p.canvas.fillRect(0, 0, E, E, Paint::solid(WHITE));
        p.canvas.fillRect(s.bx, s.by, s.bw, s.bh, Paint::solid(OUTLINE));
        p.addTo(atlas, s.name, false);
    }
    // Tails hang from their top edge, which is set into the border; their sides are outlined
    // and the top stays open so the balloon's white runs into them.
    auto tail = [&atlas](const char* name, const std::vector<Vec2>& left, const std::vector<Vec2>& right) {
        Picture p(16, 12);
        // Down the left edge and back up the right one: appending right in reverse keeps the
        // polygon a simple loop, while forward order would fold it over itself.
        std::vector<Vec2> shape = left;
        shape.insert(shape.end(), right.rbegin(), right.rend());
        p.canvas.fillPolygon(shape, Paint::solid(WHITE));
        for (const auto* edge : {&left, &right})
            for (size_t i = 1; i < edge->size(); ++i)
                p.canvas.drawLine((*edge)[i - 1].x, (*edge)[i - 1].y, (*edge)[i].x, (*edge)[i].y, 3,
                                  Paint::solid(OUTLINE));
        p.addTo(atlas, name, false);
    };
    // Both edges end at the same tip. Its y of 10.5 plus half the 3-point stroke is 12, the height
    // of the picture.
    tail("fukidashi_bottom0000", {{1.5, 0}, {6, 10.5}}, {{14.5, 0}, {6, 10.5}});
    {
        // A horn sweeping down to the right: the outer side bulges to the lower left.
        auto bezier = [](Vec2 a, Vec2 c, Vec2 b, double t) {
            // Quadratic curve from a at t = 0 to b at t = 1, pulled towards c. Halfway, the left
            // side is at (5.25, 7.625) and the right one at (12.75, 5.125); both end at the shared
            // tip.
            const double u = 1 - t;
            return Vec2{u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
        };
        std::vector<Vec2> left, right;
        for (int k = 0; k <= 12; ++k) {
            const double t = k / 12.0;
            left.push_back(bezier({1.5, 0}, {2.5, 10}, {14.5, 10.5}, t));
            right.push_back(bezier({12.5, 0}, {12, 5}, {14.5, 10.5}, t));
        }
        tail("fukidashi_bottom_arc0000", left, right);
    }
    {
        // Laid at 2x in the top-right corner of a mini banner twice its width: 21 points end at
        // the banner's edge.
        Picture p(21, 14);
        p.canvas.fillRoundRect(0, 0, 21, 14, 5, Paint::solid(OUTLINE));
        p.canvas.fillRoundRect(1.5, 1.5, 18, 11, 3.5, Paint::vertical(lighter(PINK, 0.3), PINK, 1.5, 12.5));
        text.draw(p, "PR", 10.5, 7, 9, WHITE, 0, 0, 17);
        p.addTo(atlas, "self_ad0000", false);
    }
    atlas.write(dir, "TovaroFukidashi");
}

void writeTovaroSleep(const std::string& dir, TextPainter& text) {
    AtlasWriter atlas;
    for (int k = 0; k < 4; ++k) {
        // The mascot asleep on a cushion, breathing, with drifting z's.
        Picture p(160, 110);
        Canvas& c = p.canvas;
        c.fillEllipse(80, 92, 66, 14, Paint::solid(OUTLINE));
        c.fillEllipse(80, 90, 63, 11.5, Paint::vertical(lighter(LAVENDER, 0.4), LAVENDER, 80, 100));
        // Only the width changes: the half-width goes 40, 41.6, 40, 38.4 over the four frames.
        const double breathe = 1 + 0.04 * std::sin(k * M_PI / 2);
        c.fillEllipse(78, 70, 40 * breathe + 2, 22 + 2, Paint::solid(OUTLINE));
        c.fillEllipse(78, 70, 40 * breathe, 22, Paint::radial(lighter(SOFT_PINK, 0.6), SOFT_PINK, 64, 58, 46));
        c.drawLine(60, 66, 70, 66, 2.2, Paint::solid(OUTLINE));
        c.drawLine(86, 66, 96, 66, 2.2, Paint::solid(OUTLINE));
        c.fillEllipse(56, 74, 5, 3, Paint::solid(0xAAFF7FA8));
        c.fillEllipse(100, 74, 5, 3, Paint::solid(0xAAFF7FA8));
        for (int z = 0; z < 3; ++z) {
            // The three z's are a third of a cycle apart and each frame moves them a quarter, so a
            // frame after the last would equal the first. As t goes from 0 to 1 a z drifts from
            // (118, 44) at 10 points towards (144, 10) at 18; fmod sends it back to the start.
            const double t = std::fmod(k / 4.0 + z / 3.0, 1.0);
            text.draw(p, "z", 118 + t * 26, 44 - t * 34, 10 + t * 8, WHITE, OUTLINE, 1.2);
        }
        p.addTo(atlas, "lie000" + std::to_string(k), false);
    }
    {
        Picture p(200, 40);
        text.draw(p, "一時停止中", 100, 20, 28, PINK, OUTLINE, 2, 196);
        p.addTo(atlas, "text_stop0000", false);
    }
    pillButton(atlas, text, "button_resume0000", 116, 48, "再開する", MINT, OUTLINE);
    atlas.write(dir, "TovaroSleep");
}

// Throws instead of returning an empty string, so a missing default font stops the run before
// empty copies are written.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Changes the first match only. A missing match is an error, since the copy would otherwise keep
// the default font's name or sheet unnoticed.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("default font XML lacks " + from);
    return text.replace(at, from.size(), to);
}

// Copies of the default font under the platform's font names, each naming its own sheet.
void writePlaceholderFonts(const Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path fonts = fs::path(ctx.outDir) / "fonts";
    // The default font must have been generated into outDir before this runs.
    const std::string xml = readFile(fs::path(ctx.outDir) / rt::DefaultFontFiles::XML);
    const std::string sheet = readFile(fs::path(ctx.outDir) / rt::DefaultFontFiles::SHEET);
    // The XML is expected to name its sheet without a folder, so the path is cut down to the file
    // name before the search.
    const std::string defaultSheet = fs::path(rt::DefaultFontFiles::SHEET).filename().string();
    for (const std::string name : {"standard_font", "level_font"}) {
        std::string copy = replaceOnce(xml, std::string("face=\"") + rt::DefaultFontFiles::FACE + "\"",
                                       "face=\"" + name + "\"");
        copy = replaceOnce(copy, "file=\"" + defaultSheet + "\"", "file=\"" + name + ".png\"");
        writeIfChanged((fonts / (name + ".xml")).string(), copy);
        writeIfChanged((fonts / (name + ".png")).string(), sheet);
    }
}

}  // namespace

void generatePlatformAssets(const Context& ctx) {
    // One painter serves all three atlases, so a font size is loaded once. With no font found this
    // throws before anything is written.
    TextPainter text(findFontFile(ctx));
    const std::string dir = ctx.outDir + "/atlases";
    writeTovaroUi(dir, text);
    writeTovaroFukidashi(dir, text);
    writeTovaroSleep(dir, text);
    writePlaceholderFonts(ctx);
}

}  // namespace assetgen
