/*
 * Builds a set of named pictures, each a size in points plus a function that paints it on a
 * canvas. Building the set paints nothing: the drawing code runs later, when a picture's function
 * is called with a canvas. The functions hold their own copy of the palette but only a reference
 * to the word painter, so the painter has to outlive the set. Within a function the order of calls
 * is the stacking order, later shapes covering earlier ones. Pictures whose function doesn't
 * capture the palette look the same in both games.
 */
#include "CommonArt.h"

#include <cmath>
#include <numbers>

#include "Art.h"
#include "CharacterArt.h"

namespace assetgen {

using namespace art;

namespace {

// Colours are ARGB with alpha in the top byte. Both palettes below are filled by position, so a
// field added or moved here must be added or moved in both lists; a value left off the end
// silently becomes 0.
struct Palette {
    uint32_t headerTop, headerBottom;
    uint32_t tabTop, tabBottom, tabLabel;
    uint32_t buttonTop, buttonBottom;
    uint32_t panelTop, panelBottom;
    uint32_t window;
    uint32_t accent, accentDark;
    // The one translucent entry: alpha 0x55 of 0xFF is about a third, so the header's gradient
    // shows through.
    uint32_t chip;
};

const Palette FIRST{0xFF8FCBFF, 0xFF4E9BE8, 0xFFFFF8E0, 0xFFFFDFA0, 0xFF6E3A12, 0xFFFFEC9E, 0xFFFFBE5C,
                    0xFFFFFFFF, 0xFFF1EAFF, 0xFFFFF9EE, 0xFFFF7FA8, 0xFFD9557F, 0x55203050};
const Palette SECOND{0xFF8A6CD6, 0xFF3E2C84, 0xFFE6DAFF, 0xFFB49BEA, 0xFF2E1A5E, 0xFFFFD6F2, 0xFFE99AD8,
                     0xFFFBF7FF, 0xFFDCCFF7, 0xFFF4EEFF, 0xFFFFC44E, 0xFFD08A1E, 0x66100830};

ImageArt image(double w, double h, std::function<void(Canvas&)> draw) { return ImageArt{w, h, std::move(draw)}; }

// Passing 0 for both ring and ringWidth gives letters without a ring. The default maxWidth of 1e9
// is in effect no limit.
WordPainter::Style words(double size, uint32_t fill, uint32_t ring = OUTLINE, double ringWidth = 1.2,
                         double maxWidth = 1e9) {
    WordPainter::Style s;
    s.size = size;
    s.fill = fill;
    s.ring = ring;
    s.ringWidth = ringWidth;
    // Small letters get less thickening, since their strokes lie closer together.
    s.bold = size >= 10 ? 0.35 : 0.2;
    s.maxWidth = maxWidth;
    return s;
}

// Dot and stem scale with r, so one routine serves both info pictures. With r 15 around y 18 the
// dot sits at y 11.25 with radius 2.4, and the stem runs from y 15.3 to 25.5.
void infoMark(const Pen& p, double cx, double cy, double r, uint32_t fill) {
    p.circle(cx, cy, r, p.shade(fill, cy - r, cy + r));
    p.circle(cx, cy - r * 0.45, r * 0.16, p.flat(WHITE), false);
    p.roundRect(cx - r * 0.13, cy - r * 0.18, r * 0.26, r * 0.68, r * 0.13, p.flat(WHITE), false);
}

void coin(const Pen& p, double cx, double cy, double r, WordPainter& w) {
    p.circle(cx, cy, r, p.vertical(0xFFFFE88A, 0xFFE8A530, cy - r, cy + r));
    p.ring(cx, cy, r * 0.75, r * 0.1, p.flat(0xFFD08A1E));
    // The word painter works on the canvas itself, so the centre is first mapped through the pen.
    // The letter follows the radius: 10.5 gives size 12.1 and the heavier weight, 6 gives 6.9 and
    // the lighter one.
    w.draw(p.canvas(), "G", p.at(cx, cy).x, p.at(cx, cy).y, words(r * 1.15, 0xFFFFF4C4, 0xFFB87414, r * 0.08));
    p.gloss(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, 0.6);
}

// Fills nearly the whole 64 x 45 picture, so it must come before the icon and the label.
void tabFrame(Canvas& c, const Palette& pal) {
    Pen p(c);
    p.line = 1.4;
    p.roundRect(2, 2, 60, 41, 8, p.vertical(pal.tabTop, pal.tabBottom, 2, 43));
    p.roundRect(5, 4, 54, 6, 3, p.flat(withAlpha(WHITE, 0.45)), false);
}

void tabLabel(Canvas& c, WordPainter& w, const Palette& pal, const std::string& label) {
    w.draw(c, label, 32, 36, words(10, pal.tabLabel, 0, 0, 56));
}

// The walls fill the given box, but the roof reaches 5 above it and 3 past each side; callers must
// leave that room.
void building(const Pen& p, double x, double y, double w, double h, uint32_t wall) {
    p.rect(x, y, w, h, p.shade(wall, y, y + h));
    p.polygon({{x - 3, y}, {x + w + 3, y}, {x + w - 2, y - 5}, {x + 2, y - 5}}, p.flat(RED));
    // Windows repeat every 7 units and stop short of the right wall and the ground. A 20 x 20
    // house at (22, 10) gets columns at x 25 and 32 and rows at y 14 and 21, so four; the header's
    // 10 x 15 house gets one.
    for (double wy = y + 4; wy < y + h - 7; wy += 7)
        for (double wx = x + 3; wx < x + w - 4; wx += 7) p.rect(wx, wy, 4, 4, p.flat(0xFF9FD6FF), false);
    // Painted after the windows, because in a wider house the door overlaps the lowest row.
    p.rect(x + w / 2 - 3, y + h - 7, 6, 7, p.flat(DARK_BROWN), false);
}

void gear(const Pen& p, double cx, double cy, double r, uint32_t color) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 32; ++i) {
        const double a = i * 2 * std::numbers::pi / 32;
        // Points go in pairs, two on the outer radius and then two on the inner, which gives
        // flat-topped teeth. A tooth and its gap take 4 points, so 32 points make 8 teeth.
        const double rr = (i / 2) % 2 == 0 ? r : r * 0.74;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    p.polygon(pts, p.shade(color, cy - r, cy + r));
    p.circle(cx, cy, r * 0.32, p.flat(WHITE));
}

ImageArt badge(const std::string& factor, uint32_t top, uint32_t bottom, WordPainter& w) {
    // The copy capture matters: factor may refer to a temporary string made from a literal, which
    // is gone by the time the picture is drawn.
    return image(44, 20, [=, &w](Canvas& c) {
        Pen p(c);
        p.line = 1.3;
        p.roundRect(1.5, 1.5, 41, 17, 8.5, p.vertical(top, bottom, 1.5, 18.5));
        p.roundRect(5, 3, 34, 5, 2.5, p.flat(withAlpha(WHITE, 0.4)), false);
        w.draw(c, "×" + factor, 22, 10.5, words(11, WHITE, OUTLINE, 1.4, 40));
    });
}

}  // namespace

ImageArtSet CommonArt::images(bool secondGame, WordPainter& w) {
    const Palette pal = secondGame ? SECOND : FIRST;
    ImageArtSet set;

    set["arrow"] = image(26, 30, [pal](Canvas& c) {
        Pen p(c);
        p.line = 1.6;
        p.polygon({{8, 2}, {18, 2}, {18, 14}, {24, 14}, {13, 28}, {2, 14}, {8, 14}}, p.vertical(lighter(pal.accent, 0.3), pal.accent, 2, 28));
        p.stroke(10, 5, 10, 13, 1.6, p.flat(withAlpha(WHITE, 0.6)));
    });

    // The key and the printed factor are kept apart because the key has an underscore where the
    // badge shows a decimal point.
    const struct {
        const char* base;
        const char* factor;
        uint32_t top, bottom;
    } badges[] = {{"bonus1_5", "1.5", 0xFFF0B88A, 0xFFC97A48}, {"bonus2", "2", 0xFFE4E8F0, 0xFF9AA4B8},
                  {"bonus2_5", "2.5", 0xFFFFE27A, 0xFFE0A020}, {"bonus3", "3", 0xFFFFB0CC, 0xFFE85F8E},
                  {"bonus4", "4", 0xFFD6C2FF, 0xFF8F6FE0}, {"bonus5", "5", 0xFFA8D8FF, 0xFF3E8AD8},
                  {"bonus6", "6", 0xFFB8F0B0, 0xFF3EAA5E}, {"bonus7", "7", 0xFFFF8A8A, 0xFF9A5EE8}};
    for (const auto& b : badges) set[b.base] = badge(b.factor, b.top, b.bottom, w);

    set["button_bg"] = image(96, 46, [pal](Canvas& c) {
        Pen p(c);
        p.line = 1.6;
        p.roundRect(2, 2, 92, 42, 7, p.vertical(pal.buttonTop, pal.buttonBottom, 2, 44));
        p.roundRect(5, 4, 86, 12, 5, p.flat(withAlpha(WHITE, 0.45)), false);
        p.rect(6, 39, 84, 3, p.flat(withAlpha(darker(pal.buttonBottom, 0.3), 0.5)), false);
    });

    set["button_info"] = image(36, 36, [](Canvas& c) {
        Pen p(c);
        p.line = 1.8;
        infoMark(p, 18, 18, 15, 0xFF5EA8F0);
    });

    set["field_bg"] = image(28, 22, [](Canvas& c) {
        Pen p(c);
        p.line = 1.2;
        // Changes the outline for this pen alone; every picture makes its own pen, so nothing
        // carries over.
        p.outlineColor = 0xFF9C94B4;
        p.roundRect(1.5, 1.5, 25, 19, 3.5, p.vertical(WHITE, 0xFFF6F3FA, 1.5, 20.5));
    });

    set["header_bg"] = image(320, 28, [pal, &w](Canvas& c) {
        Pen p(c);
        p.line = 1.2;
        p.rect(0, 0, 320, 28, p.vertical(pal.headerTop, pal.headerBottom, 0, 28));
        p.rect(0, 0, 320, 9, p.flat(withAlpha(WHITE, 0.18)));
        // Centred at 27.4 with width 1.2, the line covers y 26.8 to 28 and ends exactly on the
        // bottom edge.
        p.stroke(0, 27.4, 320, 27.4, 1.2, p.flat(OUTLINE));
        // Left edge and width of each chip: they span x 18 to 72, 90 to 169 and 212 to 313. The
        // signs and the coin below are placed by hand in or between them, so moving a chip means
        // moving its neighbours too.
        for (const auto& [x, wd] : {std::pair{18.0, 54.0}, {90.0, 79.0}, {212.0, 101.0}})
            p.roundRect(x, 6, wd, 17, 5, p.flat(pal.chip), false);
        building(p, 5, 9, 10, 15, CREAM);
        const auto label = words(9, WHITE, OUTLINE, 1.1);
        w.draw(c, "/", 45.5, 14.5, label);
        w.draw(c, "階", 80, 14.5, label);
        w.draw(c, "G/秒", 187, 14.5, label);
        w.draw(c, "G", 316, 14.5, label);
        // A second pen gives the small coin a thinner outline than the rest of the header.
        Pen coinPen(c);
        coinPen.line = 0.8;
        coin(coinPen, 203, 14.5, 6, w);
    });

    set["headline_bg"] = image(150, 24, [pal](Canvas& c) {
        Pen p(c);
        p.line = 1.4;
        // The right end is notched inwards to x 138. The light band and the lower line both stop
        // before that, so neither spills into the notch.
        p.polygon({{1.5, 1.5}, {148, 1.5}, {138, 12}, {148, 22.5}, {1.5, 22.5}}, p.vertical(pal.accent, pal.accentDark, 1.5, 22.5));
        p.rect(3, 3, 128, 5, p.flat(withAlpha(WHITE, 0.3)), false);
        p.stroke(4, 19.5, 134, 19.5, 1, p.flat(withAlpha(darker(pal.accentDark, 0.3), 0.6)));
    });

    set["icon_alert"] = image(20, 20, [](Canvas& c) {
        Pen p(c);
        p.line = 1.2;
        p.polygon({{10, 1.8}, {18.5, 17.5}, {1.5, 17.5}}, p.vertical(0xFFFF8C8C, 0xFFE04848, 1.8, 17.5));
        p.roundRect(9, 6.5, 2, 6.5, 1, p.flat(WHITE), false);
        p.circle(10, 15, 1.2, p.flat(WHITE), false);
    });

    set["icon_info"] = image(20, 20, [](Canvas& c) {
        Pen p(c);
        p.line = 1.2;
        infoMark(p, 10, 10, 8.3, 0xFF5EA8F0);
    });

    // Tinted with the banner's text colour, so it is white.
    set["icon_batsu"] = image(16, 16, [](Canvas& c) {
        Pen p(c);
        p.stroke(3.5, 3.5, 12.5, 12.5, 2.6, p.flat(WHITE));
        p.stroke(12.5, 3.5, 3.5, 12.5, 2.6, p.flat(WHITE));
    });

    set["icon_camera"] = image(32, 28, [pal](Canvas& c) {
        Pen p(c);
        p.line = 1.5;
        // Drawn before the body, which then hides its lower part from y 7 down.
        p.roundRect(9, 4, 10, 5, 2, p.flat(DARK_GREY));
        p.roundRect(2, 7, 28, 18, 4, p.vertical(0xFFE8ECF4, 0xFFA4ACBE, 7, 25));
        p.circle(16, 16, 6.5, p.flat(0xFF3A4A6C));
        p.circle(16, 16, 4, p.vertical(0xFF8FCBFF, 0xFF3E7AD0, 12, 20), false);
        p.circle(14.5, 14.5, 1.3, p.flat(WHITE), false);
        p.circle(25.5, 11, 1.6, p.flat(pal.accent), false);
    });

    set["icon_gold"] = image(24, 24, [&w](Canvas& c) {
        Pen p(c);
        p.line = 1.3;
        coin(p, 12, 12, 10.5, w);
    });

    set["meter_cur"] = image(100, 10, [](Canvas& c) {
        Pen p(c);
        p.line = 1;
        p.roundRect(1, 1, 98, 8, 4, p.vertical(0xFFB8F0A8, 0xFF5EC46E, 1, 9));
    });
    // Same size and corners as meter_cur, so the two line up exactly when one is laid over the
    // other.
    set["meter_max"] = image(100, 10, [](Canvas& c) {
        Pen p(c);
        p.line = 1;
        p.roundRect(1, 1, 98, 8, 4, p.flat(0xFFE8E4F0));
    });

    set["panel"] = image(63, 71, [pal](Canvas& c) {
        Pen p(c);
        p.line = 1.5;
        p.roundRect(2, 2, 59, 67, 6, p.vertical(pal.panelTop, pal.panelBottom, 2, 69));
        p.roundRect(5, 4, 53, 8, 4, p.flat(withAlpha(WHITE, 0.5)), false);
    });

    set["return_button"] = image(64, 32, [&w](Canvas& c) {
        Pen p(c);
        p.line = 1.5;
        p.roundRect(2, 2, 60, 28, 13, p.vertical(lighter(0xFF5EA8F0, 0.25), 0xFF3E82D0, 2, 30));
        p.polygon({{8, 16}, {16, 9}, {16, 23}}, p.flat(WHITE), false);
        // The limit of 40 around x 38 keeps the word between 18 and 58, clear of the triangle
        // ending at 16 and of the right edge.
        w.draw(c, "もどる", 38, 16, words(11, WHITE, 0, 0, 40));
    });

    // An icon draws in the tab picture's own coordinates and should stay above about y 31, because
    // the label is centred on y 36.
    struct Tab {
        const char* base;
        const char* label;
        std::function<void(const Pen&)> icon;
    };
    const Tab tabs[] = {
        {"tab_work", "バイト",
         [](const Pen& p) {
             p.roundRect(24, 8, 16, 22, 3, p.vertical(0xFFFF9E9E, 0xFFE25D5D, 8, 30));
             p.rect(24, 13, 16, 9, p.flat(WHITE), false);
             p.ellipse(32, 8, 8, 2, p.flat(GREY));
             p.star(45, 10, 4, 1.6, p.flat(YELLOW));
         }},
        {"tab_apart", "マンション", [](const Pen& p) { building(p, 22, 10, 20, 20, CREAM); }},
        {"tab_money", "家賃",
         [](const Pen& p) {
             p.roundRect(20, 12, 24, 18, 4, p.flat(withAlpha(0xFFCFEAFF, 0.9)));
             // The two lower coins come first so that the third, centred between and above them,
             // overlaps both; the lid follows last.
             for (const auto& [x, y] : {std::pair{27.0, 25.0}, {37.0, 25.0}, {32.0, 20.0}})
                 p.circle(x, y, 4.5, p.vertical(0xFFFFE88A, 0xFFE8A530, y - 4.5, y + 4.5));
             p.rect(18, 10, 28, 4, p.flat(0xFFB07A55));
         }},
        {"tab_zukan", "借金",
         [](const Pen& p) {
             p.roundRect(20, 7, 24, 24, 2, p.vertical(WHITE, 0xFFF2ECDC, 7, 31));
             for (double y : {12.0, 16.0, 20.0}) p.stroke(24, y, 40, y, 1.2, p.flat(GREY));
             p.circle(36, 25, 4.5, p.flat(0xFFE25D5D));
         }},
        {"tab_other", "その他", [](const Pen& p) { gear(p, 32, 18, 11, 0xFFB8C0D0); }},
    };
    for (const auto& t : tabs) {
        // The entry is captured by value because the table is local to this function and gone when
        // the picture is drawn. Its text pointers stay valid, as they point to literals.
        set[t.base] = image(64, 45, [pal, &w, t](Canvas& c) {
            tabFrame(c, pal);
            Pen p(c);
            p.line = 1.3;
            t.icon(p);
            tabLabel(c, w, pal, t.label);
        });
    }

    set["text_new"] = image(40, 18, [&w](Canvas& c) {
        Pen p(c);
        w.draw(c, "NEW", 20, 9, words(13, 0xFFFF4F8A, WHITE, 1.6));
        p.star(36, 4, 3.2, 1.3, p.flat(YELLOW), false);
    });

    set["text_tap_next"] = image(80, 18, [pal, &w](Canvas& c) {
        Pen p(c);
        p.line = 1.1;
        w.draw(c, "TAP", 32, 9, words(12, WHITE, OUTLINE, 1.5));
        p.polygon({{54, 5}, {64, 5}, {59, 13}}, p.flat(pal.accent));
    });

    set["tutorial_kurage"] = image(322, 184, [pal](Canvas& c) {
        Pen p(c);
        p.line = 2;
        p.polygon({{226, 80}, {246, 92}, {226, 104}}, p.flat(WHITE));
        p.roundRect(16, 8, 214, 156, 14, p.flat(WHITE));
        // Painted over the panel's right edge at x 230, this hides the outline between y 85 and
        // 99, so the tail and the bubble read as one shape. It must follow the panel, and stays
        // smaller than the first triangle to keep that one's outer outline.
        p.polygon({{224, 82}, {244, 92}, {224, 102}}, p.flat(WHITE), false);
        p.roundRect(22, 14, 202, 6, 3, p.flat(withAlpha(pal.panelBottom, 0.8)), false);
        // At scale 0.95 from (226, 60) the figure's 100 x 116 box ends at about (321, 170), just
        // inside the picture. An unknown name would throw only when the picture is drawn, not
        // while the set is built.
        CharacterArt::draw(Pen(c, 226, 60, 0.95), "kurage");
    });

    set["ui_background"] = image(90, 90, [pal](Canvas& c) {
        Pen p(c);
        p.line = 2;
        p.roundRect(3, 3, 84, 84, 14, p.flat(pal.window));
        // The window colour is laid back over this tinted shape 2 units further in, leaving just a
        // thin inner frame line.
        p.roundRect(8, 8, 74, 74, 10, p.flat(withAlpha(pal.panelBottom, 0.35)), false);
        p.roundRect(10, 10, 70, 70, 9, p.flat(pal.window), false);
    });

    return set;
}

}  // namespace assetgen
