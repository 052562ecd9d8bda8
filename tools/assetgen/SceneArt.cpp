/*
 * Maps an atlas id to a set of named images, each a size plus a function that paints it on a
 * canvas. Nothing is painted while the set is built; that happens when the stored functions are
 * run. Images with lettering reach the WordPainter by reference at that point, so the painter has
 * to outlive the set. The helpers wrap the canvas in a Pen and paint back to front, and several
 * shapes rely on a later one to cover their ends.
 */
#include "SceneArt.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <numbers>
#include <stdexcept>

#include "Art.h"
#include "CharacterArt.h"
#include "RoomArt.h"

namespace assetgen {

using namespace art;

namespace {

ImageArt image(double w, double h, std::function<void(Canvas&)> draw) { return ImageArt{w, h, std::move(draw)}; }

// The default maxWidth of 1e9 amounts to no limit.
WordPainter::Style words(double size, uint32_t fill, uint32_t ring, double ringWidth, double maxWidth = 1e9) {
    WordPainter::Style s;
    s.size = size;
    s.fill = fill;
    s.ring = ring;
    s.ringWidth = ringWidth;
    s.bold = 0.4;
    s.maxWidth = maxWidth;
    return s;
}

// A negative textX centres the label at w / 2. A caller with an icon passes its own centre to make
// room, and the icon draws in the button's coordinates.
ImageArt pillButton(double w, double h, uint32_t top, uint32_t bottom, const std::string& label, double size,
                    WordPainter& painter, std::function<void(const Pen&)> icon = {}, double textX = -1) {
    // The label, colours and icon are copied because the arguments are gone by the time this runs;
    // only the painter is held by reference.
    return image(w, h, [=, &painter](Canvas& c) {
        Pen p(c);
        p.line = 1.8;
        // The radius is half the body's height, which gives half-round ends: for h = 40 the body
        // is 36 high and the radius 18.
        p.roundRect(2, 2, w - 4, h - 4, (h - 4) / 2, p.vertical(top, bottom, 2, h - 2));
        p.roundRect(8, 4, w - 16, (h - 8) / 3, (h - 8) / 6, p.flat(withAlpha(WHITE, 0.4)), false);
        // Calling an empty std::function throws, so a button without an icon skips this.
        if (icon) icon(p);
        painter.draw(c, label, textX < 0 ? w / 2 : textX, h / 2, words(size, WHITE, darker(bottom, 0.45), 1.6, w - 20));
    });
}

// The triangle starts 4 above the image, which puts its top outline outside. The white strip then
// covers the side outlines along the edge, leaving the tail open at the top.
void balloonTail(Canvas& c) {
    Pen p(c);
    p.line = 1.6;
    p.polygon({{140, -4}, {184, -4}, {160, 25}}, p.flat(WHITE));
    p.rect(0, 0, 320, 2.5, p.flat(WHITE), false);
}

void storyRoom(Canvas& c, uint32_t wallTop, uint32_t wallBottom, uint32_t floorColor, uint32_t dots) {
    Pen p(c);
    p.line = 1.6;
    p.rect(0, 0, 320, 350, p.vertical(wallTop, wallBottom, 0, 350));
    for (int i = 0; i < 26; ++i) {
        // Steps of 83 and 47 modulo 300 scatter the dots without a random generator, so the wall
        // is the same each time: i = 4 gives x = 14 + 332 % 300 = 46 and y = 16 + 188 = 204.
        const double x = 14 + (i * 83) % 300, y = 16 + (i * 47) % 300;
        p.circle(x, y, 3 + i % 4, p.flat(withAlpha(dots, 0.35)), false);
    }
    // The paler band goes over the dots, some of which reach into it: dot 19 is centred at y =
    // 309.
    p.rect(0, 300, 320, 50, p.flat(withAlpha(WHITE, 0.25)), false);
    p.stroke(0, 300, 320, 300, 1.5, p.flat(withAlpha(OUTLINE, 0.5)));
    p.rect(0, 350, 320, 80, p.vertical(lighter(floorColor, 0.1), darker(floorColor, 0.15), 350, 430));
    for (double x = 0; x < 320; x += 40) p.stroke(x, 352, x - 20, 430, 1, p.flat(darker(floorColor, 0.25)));
}

void sun(Canvas& c) {
    Pen p(c);
    p.line = 1.6;
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees apart with their base on radius 17, just clear of the disc's 16,
        // and their tip on 25. The first tip is at x = 52, which leaves 2 for the outline in a
        // 54-wide image.
        const double a = i * std::numbers::pi / 6;
        p.polygon({{27 + 17 * std::cos(a - 0.16), 27 + 17 * std::sin(a - 0.16)},
                   {27 + 25 * std::cos(a), 27 + 25 * std::sin(a)},
                   {27 + 17 * std::cos(a + 0.16), 27 + 17 * std::sin(a + 0.16)}},
                  p.flat(0xFFFFC44E));
    }
    p.circle(27, 27, 16, p.vertical(0xFFFFF09E, 0xFFFFB84E, 11, 43));
    p.circle(22, 27, 1.8, p.flat(OUTLINE), false);
    p.circle(32, 27, 1.8, p.flat(OUTLINE), false);
    p.ellipse(19, 31, 3, 1.6, p.flat(withAlpha(0xFFFF8FB0, 0.7)), false);
    p.ellipse(35, 31, 3, 1.6, p.flat(withAlpha(0xFFFF8FB0, 0.7)), false);
}

void cloudImage(Canvas& c, double w) {
    Pen p(c);
    p.line = 1.6;
    // The shapes are laid out for a width of 90 and scaled from there.
    const double s = w / 90;
    const Pen q = p.moved(0, 0, s);
    const auto parts = {std::tuple{45.0, 28.0, 40.0, 9.0}, {24.0, 22.0, 14.0, 12.0}, {48.0, 16.0, 17.0, 14.0},
                        {68.0, 24.0, 12.0, 10.0}};
    // The first pass draws the puffs with outlines and the second fills them again without, hiding
    // the lines inside the cloud so that it reads as one shape. All puffs share the gradient from
    // 2 to 38, so no seams show.
    for (bool outline : {true, false})
        for (const auto& [x, y, rx, ry] : parts) q.ellipse(x, y, rx, ry, q.vertical(WHITE, 0xFFEAF2FF, 2, 38), outline);
}

void apartTop(Canvas& c) {
    Pen p(c);
    p.line = 1.6;
    // Water tank, antenna and the sign board, then the parapet.
    p.roundRect(24, 14, 34, 24, 5, p.shade(0xFFB8C4D4, 14, 38));
    for (double x : {30.0, 52.0}) p.rect(x, 38, 3, 9, p.flat(DARK_GREY));
    p.stroke(200, 44, 200, 6, 2, p.flat(DARK_GREY));
    p.stroke(192, 14, 208, 14, 2, p.flat(DARK_GREY));
    p.stroke(194, 22, 206, 22, 2, p.flat(DARK_GREY));
    p.roundRect(84, 6, 72, 34, 6, p.vertical(0xFFFFB0CC, 0xFFFF7FA8, 6, 40));
    p.heart(120, 24, 20, p.flat(WHITE), false);
    for (double x : {90.0, 146.0}) p.rect(x, 40, 4, 8, p.flat(DARK_GREY));
    // Drawn after the tank's legs, which end at y = 47, and the sign's posts, which end at 48, so
    // that it hides their feet behind its top edge at 46.
    p.rect(0, 46, 240, 11, p.vertical(0xFFF2EEF8, 0xFFCFC7DD, 46, 57), true);
    for (double x = 14; x < 240; x += 24) p.rect(x, 49, 10, 4, p.flat(withAlpha(WHITE, 0.6)), false);
}

void entrance(Canvas& c) {
    Pen p(c);
    p.line = 1.6;
    p.rect(0, 0, 240, 90, p.vertical(0xFFF2EEF8, 0xFFDCD4EA, 0, 90));
    for (double y = 10; y < 80; y += 14) p.stroke(0, y, 240, y, 0.8, p.flat(0xFFCFC7DD));
    // The awning and the glass doors.
    std::vector<Vec2> awning{{72, 10}, {168, 10}, {176, 28}};
    // Walks the lower edge from right to left, x = 160 down to 64, so the outline continues round
    // from (176, 28) without crossing itself. Alternating 30 and 26 makes the scalloped hem.
    for (int i = 6; i >= 0; --i) awning.push_back({64.0 + i * 16, i % 2 == 0 ? 30.0 : 26.0});
    p.polygon(awning, p.vertical(0xFFFF9EC4, 0xFFFF7FA8, 10, 30));
    for (double x = 80; x < 168; x += 16) p.rect(x, 11, 8, 16, p.flat(withAlpha(WHITE, 0.6)), false);
    // The frame shows as the border around the panes, which cover x = 90 to 119 and 121 to 150;
    // the gap of 2 between them takes the middle bar.
    p.rect(88, 32, 64, 58, p.flat(0xFF8E8A9E));
    for (double x : {90.0, 121.0}) {
        p.rect(x, 34, 29, 56, p.vertical(0xFFCFEAFF, 0xFF8FC4F0, 34, 90), false);
        p.stroke(x + 6, 40, x + 14, 52, 2, p.flat(withAlpha(WHITE, 0.7)));
    }
    p.stroke(120, 34, 120, 90, 2, p.flat(0xFF8E8A9E));
    for (double x : {114.0, 126.0}) p.rect(x - 1, 56, 2, 10, p.flat(GOLD), false);
    for (double x : {40.0, 200.0}) {
        p.roundRect(x - 14, 70, 28, 20, 4, p.shade(0xFFB07A55, 70, 90));
        for (const auto& [dx, dy] : {std::pair{-8.0, 62.0}, {8.0, 62.0}, {0.0, 56.0}}) p.circle(x + dx, dy, 8, p.shade(GREEN, dy - 8, dy + 8));
    }
    p.roundRect(180, 34, 26, 18, 2, p.shade(0xFFB8C0D0, 34, 52));
    for (double x : {184.0, 194.0}) p.rect(x, 38, 7, 3, p.flat(OUTLINE), false);
    // The side pillars come last to cover the ends of the wall lines, which run the full width.
    for (double x : {0.0, 234.0}) p.rect(x, 0, 6, 90, p.vertical(0xFFE9E4F2, 0xFFCFC7DD, 0, 90), true);
}

void ground(Canvas& c) {
    Pen p(c);
    p.line = 1.2;
    p.rect(0, 0, 240, 7, p.vertical(0xFF9CD67A, 0xFF6EB050, 0, 7), true);
    p.rect(0, 7, 240, 14, p.vertical(0xFFD8D2C8, 0xFFB8B0A4, 7, 21), true);
    for (double x = 8; x < 240; x += 30) p.stroke(x, 13, x + 14, 13, 1.6, p.flat(WHITE));
}

void bigBuilding(Canvas& c) {
    Pen p(c);
    p.line = 2.4;
    // The stars ring the building on an ellipse and are drawn first, so the one at the bottom,
    // centred at y = 170, disappears behind the wall.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        p.star(80 + 68 * std::cos(a), 96 + 74 * std::sin(a), 5, 2, p.flat(YELLOW), false);
    }
    p.rect(36, 40, 88, 132, p.vertical(0xFFFFF6E8, 0xFFE8DCF0, 40, 172));
    p.polygon({{28, 42}, {132, 42}, {118, 26}, {42, 26}}, p.vertical(0xFFFF9EC4, 0xFFFF7FA8, 26, 42));
    p.stroke(80, 26, 80, 6, 2, p.flat(DARK_GREY));
    p.polygon({{81, 6}, {98, 11}, {81, 16}}, p.flat(0xFFFFC44E));
    for (double y = 50; y < 140; y += 20)
        for (double x = 46; x < 116; x += 24) p.roundRect(x, y, 16, 13, 2, p.vertical(0xFFCFEAFF, 0xFF8FC4F0, y, y + 13));
    // Drawn after the windows because the lowest row ends at y = 143, one past the top of the
    // door.
    p.roundRect(66, 142, 28, 30, 3, p.vertical(0xFFCFEAFF, 0xFF6FA8F0, 142, 172));
    p.rect(24, 170, 112, 8, p.flat(0xFF9CD67A));
}

// The room has to be painted first, as it fills the whole picture. The safe's bottom, 276 + 74,
// meets the floor at y = 350.
void debtRoom(Canvas& c) {
    storyRoom(c, 0xFF6E5A8C, 0xFF9A7BB0, 0xFF8E5A3A, 0xFFFFE58A);
    Pen p(c);
    p.line = 1.6;
    // A safe and sacks of gold on either side of the landlord.
    p.roundRect(18, 276, 60, 74, 6, p.shade(0xFF7A8494, 276, 350));
    p.circle(48, 312, 14, p.shade(0xFFB8C0D0, 298, 326));
    p.circle(48, 312, 4, p.flat(GOLD));
    for (const auto& [x, y] : {std::pair{256.0, 328.0}, {290.0, 334.0}}) {
        p.ellipse(x, y, 18, 18, p.shade(0xFFD9B07A, y - 18, y + 18));
        p.stroke(x - 8, y - 16, x + 8, y - 16, 3, p.flat(DARK_BROWN));
        p.circle(x, y + 2, 6, p.flat(GOLD), false);
    }
}

void snsIcon(Canvas& c, uint32_t color, const std::string& mark, WordPainter& w) {
    Pen p(c);
    p.line = 1.5;
    p.roundRect(2, 2, 36, 36, 9, p.vertical(lighter(color, 0.25), color, 2, 38));
    w.draw(c, mark, 20, 20, words(20, WHITE, 0, 0));
}

// Coins are 14 wide but 12 apart, so neighbours overlap. The row starts left of the image and ends
// beyond its right edge; as the images are 24 wide, two whole steps, a coin cut at one side
// continues at the other.
void coinRow(const Pen& p, double y, double offset) {
    for (double x = -12 + offset; x <= 36; x += 12) {
        p.ellipse(x, y, 7, 3.2, p.vertical(0xFFFFE88A, 0xFFE0A030, y - 3.2, y + 3.2));
        p.ellipse(x, y - 0.8, 4.5, 1.6, p.flat(withAlpha(0xFFFFF6C4, 0.7)), false);
    }
}

}  // namespace

void SceneArt::landlord(Canvas& canvas, double x, double y, double unit) {
    CharacterArt::draw(Pen(canvas, x, y, unit), "kurage");
}

// An id selects exactly one branch, and the keys set there are the image names within that atlas.
ImageArtSet SceneArt::images(const std::string& atlasId, WordPainter& w) {
    ImageArtSet set;
    if (atlasId == "work") {
        // The arrow spans x = 14 to 30, so the label is centred at 62 instead of 50.
        set["level_button"] = pillButton(100, 40, 0xFF9EE87A, 0xFF3EAA5E, "レベルアップ", 12, w, [](const Pen& p) {
            p.polygon({{14, 20}, {22, 10}, {30, 20}, {25, 20}, {25, 29}, {19, 29}, {19, 20}}, p.flat(YELLOW));
        }, 62);
    } else if (atlasId == "money_scene") {
        set["box"] = image(80, 104, [](Canvas& c) {
            Pen p(c);
            p.line = 2;
            // The low alpha keeps the box see-through; the lid and base are drawn later and
            // overlap its ends.
            p.roundRect(3, 8, 74, 94, 8, p.flat(withAlpha(0xFFCFEAFF, 0.28)));
            p.roundRect(8, 16, 6, 66, 3, p.flat(withAlpha(WHITE, 0.55)), false);
            p.roundRect(17, 18, 3, 30, 1.5, p.flat(withAlpha(WHITE, 0.4)), false);
            p.roundRect(1, 2, 78, 10, 4, p.vertical(0xFFE0A877, 0xFFB07A55, 2, 12));
            p.roundRect(3, 94, 74, 9, 3, p.vertical(0xFFB07A55, 0xFF8E5A3A, 94, 103));
        });
        set["coin_top"] = image(24, 34, [](Canvas& c) {
            Pen p(c);
            p.line = 1;
            p.rect(0, 8, 24, 26, p.vertical(0xFFF5C342, 0xFFE0A030, 8, 34));
            // Rows fall at y = 14, 21 and 28, and the middle one is shifted by half a coin step
            // like brickwork.
            for (double y = 14; y < 34; y += 7) coinRow(p, y, y == 21 ? 6 : 0);
            for (double x : {0.0, 12.0, 24.0}) p.ellipse(x, 7, 6.5, 4.5, p.vertical(0xFFFFE88A, 0xFFE8A530, 2.5, 11.5));
        });
        set["coin_fill"] = image(24, 24, [](Canvas& c) {
            Pen p(c);
            p.line = 1;
            p.rect(0, 0, 24, 24, p.flat(0xFFE8B038));
            // Rows are centred at 2, 10, 18 and 26, every second one shifted by 6. The last centre
            // lies below the image, but the coins' tops at 22.8 still show.
            for (double y = 0; y <= 24; y += 8) coinRow(p, y + 2, static_cast<int>(y) % 16 == 0 ? 0 : 6);
        });
        set["osusume_button"] = pillButton(100, 36, 0xFFFFB0CC, 0xFFE85F8E, "おすすめ", 13, w);
        set["button_watch_movie_occur_fever"] =
            pillButton(240, 64, 0xFFFFC26B, 0xFFF2603E, "動画を見てフィーバー！", 16, w, [](const Pen& p) {
                p.circle(34, 32, 17, p.flat(WHITE));
                p.polygon({{28, 23}, {43, 32}, {28, 41}}, p.flat(0xFFF2603E), false);
            }, 136);
    } else if (atlasId == "opening" || atlasId == "debt") {
        // Both story screens share the balloon tail and the landlord; the rest depends on this
        // flag.
        const bool opening = atlasId == "opening";
        set["baloon_tail"] = image(320, 26, balloonTail);
        set["kurage_body"] = image(108, 126, [](Canvas& c) { landlord(c, 0, 0, 1.08); });
        if (opening) {
            set["bg"] = image(320, 430, [](Canvas& c) { storyRoom(c, 0xFFE6DCFF, 0xFFFFE0EE, 0xFFD9A877, WHITE); });
            // A close-up cropped by the image: at 3.1 the figure is about 310 wide and 360 high,
            // so the -46 cuts off its top and the height of 230 its lower part.
            set["kurage_up"] = image(320, 230, [](Canvas& c) { landlord(c, 5, -46, 3.1); });
            set["large_icon_apart"] = image(160, 180, bigBuilding);
        } else {
            set["bg"] = image(320, 430, debtRoom);
        }
    } else if (atlasId == "room2") {
        set["apart_top"] = image(240, 57, apartTop);
        set["cloud1"] = image(90, 40, [](Canvas& c) { cloudImage(c, 90); });
        // At 70 / 90 the 40-high layout shrinks to about 31.1, hence the height of 32.
        set["cloud2"] = image(70, 32, [](Canvas& c) { cloudImage(c, 70); });
        set["entrance"] = image(240, 90, entrance);
        set["ground"] = image(240, 21, ground);
        set["sun"] = image(54, 54, sun);
    } else if (atlasId == "share") {
        set["icon_sns_facebook"] = image(40, 40, [&w](Canvas& c) { snsIcon(c, 0xFF5A7AC8, "f", w); });
        set["icon_sns_line"] = image(40, 40, [&w](Canvas& c) { snsIcon(c, 0xFF4EC46E, "L", w); });
        set["icon_sns_mixi"] = image(40, 40, [&w](Canvas& c) { snsIcon(c, 0xFFE8A04E, "m", w); });
        set["icon_sns_twitter"] = image(40, 40, [&w](Canvas& c) { snsIcon(c, 0xFF5EB8F0, "t", w); });
    } else {
        // An unknown id fails here instead of yielding an empty set.
        throw std::runtime_error("no scene art for the atlas " + atlasId);
    }
    return set;
}

}  // namespace assetgen
