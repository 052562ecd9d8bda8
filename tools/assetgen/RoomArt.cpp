/*
 * Paints room backgrounds from vector shapes: RoomArt::draw looks a picture name up in a table,
 * runs the matching painter and lays the shared pillars and ceiling line over the result. Painters
 * work from back to front, usually wall, scenery, floor and then furniture, because later shapes
 * cover earlier ones. The helpers for floors, windows, plants and the like are shared between
 * painters and keep no state; everything goes through the Pen passed in. Rows grow downward, and
 * things that stand on the floor are mostly placed by offsets from FY.
 */
#include "RoomArt.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <stdexcept>

namespace assetgen {

using namespace art;

namespace {

// These are doubles so that lists such as {0.0, W - 6} have one element type, which a braced
// range-for needs. Many painters also use literal columns such as 120 for the middle, and those do
// not follow a change of WIDTH.
constexpr double W = RoomArt::WIDTH, H = RoomArt::HEIGHT, FY = RoomArt::FLOOR_Y;

void wall(const Pen& p, uint32_t top, uint32_t bottom) { p.rect(0, 0, W, FY, p.vertical(top, bottom, 0, FY)); }

// The edge line comes after the band so that it stays visible on the seam between wall and floor.
// Whatever a painter drew below FY before this call is covered.
void floorBand(const Pen& p, uint32_t color) {
    p.rect(0, FY, W, H - FY, p.vertical(lighter(color, 0.15), darker(color, 0.12), FY, H));
    p.stroke(0, FY, W, FY, 1.4, p.flat(withAlpha(OUTLINE, 0.8)));
}

void boards(const Pen& p, uint32_t color) {
    floorBand(p, color);
    // Seams start at 18, 48, 78 and so on, each leaning 4 to the left on its way down. They begin
    // at FY + 1 to stay clear of the floor's edge line.
    for (double x = 18; x < W; x += 30) p.stroke(x, FY + 1, x - 4, H, 0.8, p.flat(darker(color, 0.25)));
}

// The building's own pillars and ceiling line, the same for every room.
void frame(const Pen& p) {
    p.rect(0, 0, W, 3, p.flat(withAlpha(OUTLINE, 0.35)));
    for (double x : {0.0, W - 6}) {
        p.rect(x, 0, 6, H, p.vertical(0xFFE9E4F2, 0xFFCFC7DD, 0, H));
        // The line marks the pillar's inner edge: column 6 for the left pillar, which covers 0 to
        // 6, and W - 6 for the right one. The test x < 1 tells the two apart.
        p.stroke(x < 1 ? 6 : W - 6, 0, x < 1 ? 6 : W - 6, H, 1.2, p.flat(OUTLINE));
    }
}

// The frame is a filled block with the pane laid 3 inside it, so w and h must be greater than 6.
// The bars reuse the frame color and split the pane in four; the short slanted stroke at the upper
// left is the glint on the glass.
void window(const Pen& p, double x, double y, double w, double h, uint32_t skyTop, uint32_t skyBottom,
            uint32_t frameColor = WHITE) {
    p.roundRect(x, y, w, h, 3, p.flat(frameColor));
    p.rect(x + 3, y + 3, w - 6, h - 6, p.vertical(skyTop, skyBottom, y, y + h));
    p.stroke(x + w / 2, y + 3, x + w / 2, y + h - 3, 2, p.flat(frameColor));
    p.stroke(x + 3, y + h / 2, x + w - 3, y + h / 2, 2, p.flat(frameColor));
    p.stroke(x + 6, y + 8, x + 12, y + 4, 1.5, p.flat(withAlpha(WHITE, 0.7)));
}

void plant(const Pen& p, double x, double baseY, double s = 1) {
    // From here the coordinates are relative to the plant's foot: local y = 0 is baseY, and s
    // scales the whole plant around that point.
    const Pen q = p.moved(x, baseY, s);
    // Only the first entry names std::tuple; it fixes the element types for the others. The four
    // leaf circles share one shade range, -38 to -12, which is the top of the highest and the
    // bottom of the lowest, so they read as one bush.
    for (const auto& [dx, dy, r] : {std::tuple{-7.0, -22.0, 7.0}, {7.0, -24.0, 7.0}, {0.0, -30.0, 8.0}, {0.0, -19.0, 7.0}})
        q.circle(dx, dy, r, q.shade(GREEN, -38, -12));
    // The pot comes last and starts at -14, so it hides the lowest 2 units of the leaves.
    q.polygon({{-8, -14}, {8, -14}, {6, 0}, {-6, 0}}, q.shade(ORANGE, -14, 0));
}

// Books stand along the top of the plank at y until the next one would start within 10 of its
// right end. For x = 92 and w = 56 they start at 96, 103.5, 112, 121.5, 129 and 137.5; the last is
// 7 wide and ends at 144.5, inside the plank's end at 148.
void shelf(const Pen& p, double x, double y, double w, uint32_t wood) {
    p.rect(x, y, w, 4, p.shade(wood, y, y + 4));
    const uint32_t books[] = {RED, BLUE, YELLOW, GREEN, PURPLE, PINK};
    double bx = x + 4;
    for (int i = 0; bx < x + w - 10; ++i) {
        // Widths cycle through 5, 6, 7 and heights through 12, 17, 16, 15, 14, 13. The height
        // pattern has the same period of six as the colors, so a red book is always 12 high.
        const double bw = 5 + (i % 3), bh = 12 + (i * 5 % 6);
        p.rect(bx, y - bh - 1.2, bw, bh, p.shade(books[i % 6], y - bh, y));
        bx += bw + 2.5;
    }
}

// The arms are centered on the ends of w, so the sofa is 12 wider than w in total. With cx = 120
// and w = 60 the back spans 90 to 150, the arms reach from 84 to 156, and the seat, drawn last,
// overlaps each arm by 2.
void sofa(const Pen& p, double cx, double w, uint32_t color) {
    p.roundRect(cx - w / 2, FY - 26, w, 16, 6, p.shade(color, FY - 26, FY - 10));
    p.roundRect(cx - w / 2 - 6, FY - 18, 12, 18, 5, p.shade(color, FY - 18, FY));
    p.roundRect(cx + w / 2 - 6, FY - 18, 12, 18, 5, p.shade(color, FY - 18, FY));
    p.roundRect(cx - w / 2 + 4, FY - 14, w - 8, 12, 4, p.shade(lighter(color, 0.2), FY - 14, FY));
}

// The base and shade are drawn over the ends of the pole, which hides where it starts and stops.
void lamp(const Pen& p, double x, uint32_t shade) {
    p.stroke(x, FY - 2, x, FY - 40, 2, p.flat(OUTLINE));
    p.ellipse(x, FY - 2, 7, 2.5, p.flat(DARK_GREY));
    p.polygon({{x - 9, FY - 40}, {x + 9, FY - 40}, {x + 6, FY - 54}, {x - 6, FY - 54}}, p.shade(shade, FY - 54, FY - 40));
}

// The three shapes are drawn twice. The first pass may carry outlines; the second repaints the
// same shapes without them, which covers the lines inside the cloud and leaves only its outer
// contour. A translucent color would build up, since it is laid down twice.
void cloud(const Pen& p, double cx, double cy, double s, uint32_t color = WHITE, bool outline = true) {
    const Pen q = p.moved(cx, cy, s);
    q.ellipse(0, 4, 22, 8, q.flat(color), outline);
    q.circle(-9, 0, 9, q.flat(color), outline);
    q.circle(5, -3, 11, q.flat(color), outline);
    q.ellipse(0, 4, 22, 8, q.flat(color), false);
    q.circle(-9, 0, 9, q.flat(color), false);
    q.circle(5, -3, 11, q.flat(color), false);
}

// Scatters stars with a linear congruential generator, so the same seed always gives the same sky.
// maxY must be at least 6, or the modulus for y becomes zero; with maxY = 50 the rows run from 5
// to 49.
void stars(const Pen& p, int count, double maxY, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // The unsigned multiplication wraps on purpose. The shift below drops the low 8 bits,
        // which repeat after short cycles in this kind of generator. With seed 7 the first value
        // is 3429651764, and shifted and reduced it gives 85, so x = 93.
        seed = seed * 1103515245u + 12345u;
        const double x = 8 + (seed >> 8) % 224;
        seed = seed * 1103515245u + 12345u;
        const double y = 5 + (seed >> 8) % static_cast<uint32_t>(maxY - 5);
        // One in five is a pointed yellow star, starting with the first; the rest are dots with
        // radius 0.9, 1.3 or 1.7.
        if (i % 5 == 0) p.star(x, y, 3.2, 1.4, p.flat(YELLOW), false);
        else p.circle(x, y, 0.9 + (i % 3) * 0.4, p.flat(withAlpha(WHITE, 0.9)), false);
    }
}

void blank(const Pen& p) {
    wall(p, 0xFFB9B6C4, 0xFFA19DAF);
    for (double x = 20; x < W; x += 40) {
        p.rect(x, 6, 4, FY - 6, p.flat(0xFF8E8A9E));
        p.stroke(x + 2, 10, x + 38, FY - 6, 2, p.flat(0xFF8E8A9E));
    }
    p.rect(0, FY - 10, W, 10, p.flat(YELLOW));
    // Each stripe leans 8 to the right from bottom to top. Starting at -10 lets the first one,
    // whose top edge spans -2 to 4, fill the left corner of the yellow band.
    for (double x = -10; x < W; x += 16) p.polygon({{x, FY}, {x + 8, FY - 10}, {x + 14, FY - 10}, {x + 6, FY}}, p.flat(BLACK), false);
    p.stroke(0, FY - 10, W, FY - 10, 1.2, p.flat(OUTLINE));
    floorBand(p, 0xFF9D99AA);
    // A traffic cone in the middle.
    p.polygon({{112, FY}, {128, FY}, {122, FY - 30}, {118, FY - 30}}, p.shade(ORANGE, FY - 30, FY));
    p.rect(114, FY - 16, 12, 5, p.flat(WHITE), false);
    p.roundRect(106, FY - 3, 28, 5, 2, p.flat(darker(ORANGE, 0.2)));
}

void simple(const Pen& p) {
    wall(p, 0xFFFFF8EA, 0xFFF6E9CF);
    window(p, 96, 14, 48, 36, 0xFF9FD6FF, 0xFFD9F0FF);
    boards(p, 0xFFD9A877);
    plant(p, 40, FY);
    p.roundRect(172, FY - 20, 40, 20, 4, p.shade(0xFFF6C1A0, FY - 20, FY));
    p.roundRect(174, FY - 26, 14, 8, 3, p.flat(WHITE));
}

void borderRoom(const Pen& p) {
    wall(p, WHITE, WHITE);
    // Stripes 12 wide at a step of 24 leave equally wide white gaps from the wall beneath.
    for (double x = 0; x < W; x += 24) p.rect(x, 0, 12, FY, p.vertical(0xFFB8DCFF, 0xFF9FCBF5, 0, FY));
    shelf(p, 92, 40, 56, 0xFFD9A877);
    boards(p, 0xFFC99466);
    plant(p, 206, FY, 0.9);
    p.ellipse(60, FY + 6, 30, 5, p.flat(0xFFFFD36E), false);
}

void washitsu(const Pen& p) {
    wall(p, 0xFFF3E6C6, 0xFFE6D3A8);
    // Two pairs of sliding panels leave the columns between 96 and 160 free for the scroll. The
    // bars inside a panel stop short of its right edge: for x = 20 they stand at 29, 38 and 47,
    // which makes four equal columns.
    for (double x : {20.0, 60.0, 160.0, 200.0}) {
        p.rect(x, 8, 36, FY - 10, p.flat(0xFFFFFDF5), true);
        for (double gx = x + 9; gx < x + 36; gx += 9) p.stroke(gx, 8, gx, FY - 2, 1, p.flat(0xFFC7A77A));
        for (double gy = 20; gy < FY - 2; gy += 12) p.stroke(x, gy, x + 36, gy, 1, p.flat(0xFFC7A77A));
    }
    // The alcove scroll.
    p.rect(106, 6, 28, 54, p.flat(0xFFEFE3C0));
    p.circle(120, 26, 8, p.flat(0xFFE25D5D), false);
    p.stroke(108, 6, 132, 6, 3, p.flat(DARK_BROWN));
    floorBand(p, 0xFFB7C97A);
    for (double x = 0; x < W; x += 40) p.stroke(x, FY, x, H, 1, p.flat(0xFF6E8A3E));
    // The table top spans 96 to 144 and its legs are set in by 4 on both sides. The legs start 1
    // above the underside of the top so that no gap shows.
    p.roundRect(96, FY - 14, 48, 8, 2, p.shade(0xFF8E5A3A, FY - 14, FY - 6));
    p.rect(100, FY - 7, 4, 7, p.flat(0xFF6E4A35));
    p.rect(136, FY - 7, 4, 7, p.flat(0xFF6E4A35));
}

void heart(const Pen& p) {
    wall(p, 0xFFFFE0EE, 0xFFFFC9DE);
    // Twelve translucent hearts from column 14 to 234, alternating between rows 14 and 30.
    for (int i = 0; i < 12; ++i) p.heart(14 + i * 20, 14 + (i % 2) * 16, 8, p.flat(withAlpha(0xFFFF8FB8, 0.55)), false);
    floorBand(p, 0xFFF7A8C4);
    p.heart(120, FY - 22, 46, p.shade(0xFFFF6F9F, FY - 45, FY));
    p.gloss(110, FY - 34, 7, 4);
    p.heart(46, FY - 40, 14, p.flat(RED));
    p.heart(196, FY - 44, 12, p.flat(0xFFFF8FB8));
}

void wood(const Pen& p) {
    p.rect(0, 0, W, FY, p.flat(0xFFC98F5E));
    for (double y = 0; y < FY; y += 13) {
        // The logs run from -4 to W + 4 with a corner radius of 6.5, so their rounded ends finish
        // within 2.5 of the picture's sides, where the 6 wide pillars of frame cover them. A last
        // log that reaches below FY is covered by boards.
        p.roundRect(-4, y, W + 8, 13, 6.5, p.vertical(0xFFE0A877, 0xFFB07A55, y, y + 13));
        for (double x : {8.0, W - 8}) {
            p.circle(x, y + 6.5, 5, p.flat(0xFFEFC9A0));
            p.ring(x, y + 6.5, 2.5, 0.8, p.flat(0xFFB07A55));
        }
    }
    window(p, 150, 14, 40, 32, 0xFF9FD6FF, 0xFFDFF3FF, 0xFF8E5A3A);
    boards(p, 0xFF9C6A45);
    // A stove with its fire.
    p.roundRect(96, FY - 40, 48, 40, 5, p.shade(0xFF7A7488, FY - 40, FY));
    p.roundRect(106, FY - 28, 28, 20, 8, p.flat(BLACK));
    p.polygon({{112, FY - 10}, {120, FY - 26}, {128, FY - 10}}, p.shade(ORANGE, FY - 26, FY - 10), false);
    p.polygon({{116, FY - 10}, {120, FY - 19}, {124, FY - 10}}, p.flat(YELLOW), false);
    // The stovepipe is exactly FY - 40 high, so it ends on top of the stove.
    p.rect(114, 0, 12, FY - 40, p.flat(0xFF5E586C));
}

void iron(const Pen& p) {
    p.rect(0, 0, W, FY, p.flat(0xFF9EA5B3));
    for (double x = 0; x < W; x += 40)
        for (double y = 0; y < FY; y += 26) {
            // Each plate is 1 smaller than its 40 by 26 cell on every side, so the darker base
            // color shows as seams 2 wide. The rivets sit 5 in from the cell's edges.
            p.rect(x + 1, y + 1, 38, 24, p.vertical(0xFFD2D7E0, 0xFF9AA1B0, y, y + 26), true);
            for (const auto& [rx, ry] : {std::pair{5.0, 5.0}, {35.0, 5.0}, {5.0, 21.0}, {35.0, 21.0}})
                p.circle(x + rx, y + ry, 1.4, p.flat(0xFF727A8A), false);
        }
    p.stroke(0, 16, W, 16, 6, p.flat(0xFFB36A4A));
    p.stroke(0, 16, W, 16, 2, p.flat(0xFFD99878));
    floorBand(p, 0xFF6C7280);
    // A heavy vault door.
    p.circle(120, FY - 26, 24, p.shade(0xFFBCC3CF, FY - 50, FY));
    p.circle(120, FY - 26, 15, p.shade(0xFF9AA1B0, FY - 41, FY - 11));
    // Six spokes at steps of 60 degrees. As rows grow downward, a positive sine points down: spoke
    // 1 ends about 6.5 right of and 11.3 below the center. Their length of 13 stays inside the
    // inner disc of radius 15, and the hub drawn afterwards hides where they meet.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159 / 3;
        p.stroke(120, FY - 26, 120 + 13 * std::cos(a), FY - 26 + 13 * std::sin(a), 2.2, p.flat(OUTLINE));
    }
    p.circle(120, FY - 26, 4, p.flat(YELLOW));
}

void concrete(const Pen& p) {
    wall(p, 0xFFD8D8DC, 0xFFC2C2C8);
    for (double x = 20; x < W; x += 40)
        for (double y = 12; y < FY; y += 24) p.circle(x, y, 1.8, p.flat(0xFF9E9EA8), false);
    // Joints at 40, 120, 200 fall halfway between the columns of dots at 20, 60, 100 and so on, in
    // every second gap.
    for (double x = 40; x < W; x += 80) p.stroke(x, 0, x, FY, 1, p.flat(0xFFAEAEB8));
    floorBand(p, 0xFF8E8E98);
    sofa(p, 120, 60, 0xFF6FA8F0);
    lamp(p, 66, YELLOW);
    p.rect(164, FY - 34, 34, 22, p.flat(BLACK));
    p.rect(166, FY - 32, 30, 18, p.vertical(0xFF6FA8F0, 0xFF3A4A8C, FY - 32, FY - 14), false);
    p.rect(178, FY - 12, 6, 12, p.flat(DARK_GREY));
}

void medetai(const Pen& p) {
    for (double x = 0; x < W; x += 20) {
        p.rect(x, 0, 10, FY, p.vertical(0xFFF25A5A, 0xFFD94444, 0, FY));
        p.rect(x + 10, 0, 10, FY, p.flat(WHITE));
    }
    p.rect(0, 0, W, 8, p.flat(0xFF2A2633));
    floorBand(p, 0xFFD9B86A);
    // A golden folding fan over a sea bream.
    std::vector<Vec2> fan{{120, 58}};
    // The pivot is the first vertex and nine points on an arc of radius 40 follow. The angle runs
    // from 1.15 to 1.85 pi, where the sine is negative, so the fan opens upward. At i = 4 it is
    // 1.5 pi, which gives the top point (120, 18), the row where the gradient starts.
    for (int i = 0; i <= 8; ++i) {
        const double a = 3.14159 * (1.15 + 0.7 * i / 8);
        fan.push_back({120 + 40 * std::cos(a), 58 + 40 * std::sin(a)});
    }
    p.polygon(fan, p.vertical(0xFFFFE58A, 0xFFF0B83C, 18, 58));
    // Ribs use the same angles as the rim points and so end exactly on them. The first and last
    // are left out because they would lie on the fan's straight sides.
    for (int i = 1; i < 8; ++i) {
        const double a = 3.14159 * (1.15 + 0.7 * i / 8);
        p.stroke(120, 58, 120 + 40 * std::cos(a), 58 + 40 * std::sin(a), 0.8, p.flat(0xFFC98A28));
    }
    p.ellipse(120, FY - 6, 26, 9, p.shade(0xFFFF7A7A, FY - 15, FY + 3));
    p.polygon({{144, FY - 6}, {156, FY - 14}, {156, FY + 2}}, p.flat(0xFFFF7A7A));
    p.circle(104, FY - 8, 2, p.flat(BLACK), false);
    for (double x : {40.0, 200.0}) {
        p.rect(x - 4, FY - 30, 8, 30, p.shade(GREEN, FY - 30, FY));
        p.polygon({{x - 4, FY - 30}, {x + 4, FY - 30}, {x + 4, FY - 40}}, p.flat(GREEN));
    }
}

void nordic(const Pen& p) {
    wall(p, 0xFFF7F4EE, 0xFFEDE7DB);
    // Triangles 16 wide at a step of 18 leave gaps of 2, and each trunk is centered under its tip
    // at x + 8.
    for (double x = 6; x < W; x += 18) {
        p.polygon({{x, 22}, {x + 8, 8}, {x + 16, 22}}, p.flat(0xFF7FB6A8), false);
        p.rect(x + 7, 22, 2, 4, p.flat(0xFF8E5A3A), false);
    }
    p.stroke(0, 30, W, 30, 2, p.flat(0xFFE7A86E));
    boards(p, 0xFFE8CFA8);
    p.ellipse(120, FY + 5, 44, 5, p.flat(0xFFA8D4CB), false);
    // A round birch chair and side table.
    p.roundRect(100, FY - 30, 40, 22, 11, p.shade(0xFFF2C14E, FY - 30, FY - 8));
    // The legs start inside the seat, 2 above its lower edge, and spread 4 outward toward the
    // floor.
    p.stroke(108, FY - 10, 104, FY, 2.4, p.flat(0xFFC79A6B));
    p.stroke(132, FY - 10, 136, FY, 2.4, p.flat(0xFFC79A6B));
    p.circle(172, FY - 22, 8, p.flat(WHITE));
    p.stroke(172, FY - 14, 172, FY, 2, p.flat(0xFFC79A6B));
    plant(p, 54, FY, 0.9);
}

void office(const Pen& p) {
    wall(p, 0xFFDCE6F2, 0xFFC9D6E6);
    p.rect(60, 8, 120, 44, p.vertical(0xFF7FB8F0, 0xFFC9E4FF, 8, 52), true);
    // Each row holds the left edge, top row and width of a tower. All of them reach down to 52,
    // the bottom of the window, so the height follows from the top.
    const double towers[][3] = {{66, 30, 14}, {84, 20, 12}, {100, 34, 16}, {120, 16, 14}, {138, 28, 12}, {154, 22, 18}};
    for (const auto& t : towers) {
        p.rect(t[0], t[1], t[2], 52 - t[1], p.flat(0xFF8EA3C2), false);
        // The strips stop before row 50, so the last one, 2 high, stays inside the tower. The
        // first tower, with its top at 30, gets strips at 34, 40 and 46.
        for (double wy = t[1] + 4; wy < 50; wy += 6) p.rect(t[0] + 3, wy, t[2] - 6, 2, p.flat(0xFFE8F0FA), false);
    }
    floorBand(p, 0xFF7D8CA3);
    for (double x : {46.0, 150.0}) {
        p.rect(x, FY - 22, 46, 5, p.shade(0xFFE8E2D6, FY - 22, FY - 17));
        p.rect(x + 4, FY - 17, 3, 17, p.flat(DARK_GREY));
        p.rect(x + 39, FY - 17, 3, 17, p.flat(DARK_GREY));
        p.roundRect(x + 12, FY - 40, 22, 16, 2, p.flat(BLACK));
        p.rect(x + 14, FY - 38, 18, 12, p.vertical(0xFF9FD6FF, 0xFF6FA8F0, FY - 38, FY - 26), false);
    }
}

void luxury(const Pen& p) {
    wall(p, 0xFF9E3A4E, 0xFF7A2A3C);
    for (double x = 30; x < W; x += 60) p.rect(x, 0, 3, FY, p.flat(GOLD), false);
    p.rect(0, 56, W, 3, p.flat(GOLD), false);
    floorBand(p, 0xFF5E2A34);
    // The chandelier.
    p.stroke(120, 0, 120, 12, 1.5, p.flat(GOLD));
    p.ellipse(120, 20, 30, 7, p.shade(GOLD, 13, 27));
    // Five crystals at 94, 107, 120, 133 and 146. The values are whole numbers and therefore exact
    // in double, so the <= test does reach the last one.
    for (double x = 94; x <= 146; x += 13) {
        p.polygon({{x - 3, 26}, {x + 3, 26}, {x, 36}}, p.flat(0xFFE8F6FF));
        p.circle(x, 11, 2.5, p.flat(YELLOW), false);
    }
    p.roundRect(34, 16, 36, 30, 2, p.flat(GOLD));
    p.rect(38, 20, 28, 22, p.vertical(0xFF86D08A, 0xFF6FA8F0, 20, 42), false);
    p.roundRect(170, 16, 36, 30, 2, p.flat(GOLD));
    p.rect(174, 20, 28, 22, p.vertical(0xFFFFB26B, 0xFFF26B6B, 20, 42), false);
    sofa(p, 120, 64, 0xFFF5C342);
}

void lab(const Pen& p) {
    wall(p, 0xFF4E6E66, 0xFF3A5650);
    for (double x = 0; x < W; x += 16)
        for (double y = 0; y < FY; y += 16) p.rect(x + 0.5, y + 0.5, 15, 15, p.flat(withAlpha(WHITE, 0.06)), false);
    floorBand(p, 0xFF5A6270);
    // A tall tank with a glowing liquid.
    p.roundRect(100, 8, 40, FY - 8, 8, p.vertical(0xFFB2FFD9, 0xFF3ED99A, 8, FY));
    for (const auto& [bx, by, r] : {std::tuple{112.0, 50.0, 3.0}, {126.0, 36.0, 4.0}, {118.0, 22.0, 2.5}})
        p.ring(bx, by, r, 1, p.flat(withAlpha(WHITE, 0.8)));
    // The lid is drawn after the tank and covers its rounded top.
    p.rect(96, 4, 48, 6, p.flat(DARK_GREY));
    p.rect(40, FY - 18, 40, 18, p.shade(0xFFB8C0CC, FY - 18, FY));
    p.polygon({{52, FY - 18}, {60, FY - 18}, {66, FY - 32}, {46, FY - 32}}, p.flat(0xFFE2D0FF));
    p.rect(52, FY - 42, 8, 10, p.flat(0xFFE2D0FF));
    p.polygon({{168, FY - 18}, {190, FY - 18}, {184, FY - 38}, {174, FY - 38}}, p.vertical(0xFFFF9EC4, 0xFFE25D8A, FY - 38, FY - 18));
    p.rect(160, FY - 18, 40, 18, p.shade(0xFFB8C0CC, FY - 18, FY));
}

void teienn(const Pen& p) {
    wall(p, 0xFFAEDCFF, 0xFFE8F6FF);
    p.rect(0, 40, W, FY - 40, p.vertical(0xFF7CC47E, 0xFF5EA862, 40, FY), false);
    p.ellipse(120, FY - 6, 40, 9, p.vertical(0xFF9FD6FF, 0xFF6FA8F0, FY - 15, FY + 3));
    // A stone lantern and a pine.
    p.rect(60, FY - 40, 14, 6, p.flat(GREY));
    p.polygon({{54, FY - 40}, {80, FY - 40}, {67, FY - 52}}, p.flat(GREY));
    p.rect(62, FY - 34, 10, 10, p.flat(0xFFFFE58A));
    p.rect(64, FY - 24, 6, 24, p.flat(GREY));
    p.stroke(178, FY, 176, FY - 36, 5, p.flat(DARK_BROWN));
    // The needles use fixed rows while the trunk is measured from FY, so a change of FLOOR_Y would
    // pull them apart.
    for (const auto& [x, y] : {std::pair{164.0, 34.0}, {188.0, 28.0}, {176.0, 18.0}})
        p.ellipse(x, y, 16, 7, p.shade(0xFF3E8A5A, y - 7, y + 7));
    floorBand(p, 0xFFD9CBA8);
    for (double x = 10; x < W; x += 22) p.ellipse(x, FY + 6, 6, 2.5, p.flat(0xFFB8AA88), false);
}

void onsenn(const Pen& p) {
    wall(p, 0xFF2E3A6E, 0xFF5A6EA8);
    stars(p, 26, 50, 7);
    // Snowflakes spread by integer remainders: the first three land at (6, 6), (43, 59) and (80,
    // 52). As 37 and 230 share no factor, no two of the 40 flakes share a column. The snowbank
    // drawn next covers those that fall below its upper edge.
    for (int i = 0; i < 40; ++i) p.circle(6 + (i * 37) % 230, 6 + (i * 53) % 60, 1.4, p.flat(withAlpha(WHITE, 0.85)), false);
    p.rect(0, 52, W, 26, p.vertical(0xFFF2F6FF, 0xFFD8E2F2, 52, FY), false);
    floorBand(p, 0xFF9AA1B0);
    for (double x : {64.0, 92.0, 148.0, 176.0}) p.ellipse(x, FY - 4, 14, 8, p.shade(0xFF8E8A9E, FY - 12, FY + 4));
    // The water follows the rocks so that it laps over their inner parts.
    p.ellipse(120, FY - 2, 46, 8, p.vertical(0xFF9FE6E0, 0xFF5EC4C0, FY - 10, FY + 6));
    for (double x : {100.0, 120.0, 140.0})
        p.polyline({{x, FY - 12}, {x - 4, FY - 22}, {x + 3, FY - 32}, {x - 2, FY - 42}}, 3, p.flat(withAlpha(WHITE, 0.7)));
    p.circle(196, 22, 9, p.flat(0xFFFFF3C4));
}

void fugou(const Pen& p) {
    wall(p, 0xFFFFE9A8, 0xFFF5CC66);
    for (double x = 0; x < W; x += 30) p.polygon({{x, 0}, {x + 15, 12}, {x + 30, 0}}, p.flat(withAlpha(0xFFE0A830, 0.5)), false);
    floorBand(p, 0xFFC9963C);
    // A treasure chest among coin piles.
    p.roundRect(98, FY - 32, 44, 32, 4, p.shade(0xFFB0603A, FY - 32, FY));
    p.roundRect(96, FY - 44, 48, 16, 8, p.shade(0xFFC9703F, FY - 44, FY - 28));
    p.rect(98, FY - 30, 44, 4, p.flat(GOLD));
    p.roundRect(115, FY - 30, 10, 10, 2, p.flat(YELLOW));
    for (double x : {50.0, 64.0, 176.0, 190.0}) {
        // Coins are stacked from the floor up, 4 apart, so each one covers the back of the coin
        // below. The shade range moves with k and matches the coin's own top and bottom.
        for (int k = 0; k < 4; ++k) p.ellipse(x, FY - 3 - k * 4, 9, 3, p.shade(GOLD, FY - 6 - k * 4, FY - k * 4));
    }
    p.star(70, 24, 7, 3, p.flat(WHITE), false);
    p.star(170, 18, 5, 2, p.flat(WHITE), false);
}

void moon(const Pen& p) {
    wall(p, 0xFF14183A, 0xFF2A2E5E);
    stars(p, 40, 60, 42);
    // The planet comes after the stars and hides those that happen to lie behind it.
    p.circle(190, 24, 14, p.vertical(0xFF6FB8FF, 0xFF3E7AD0, 10, 38));
    p.ellipse(186, 20, 6, 4, p.flat(GREEN), false);
    p.rect(0, FY - 20, W, 20, p.vertical(0xFFD8D8E0, 0xFFB0B0BC, FY - 20, FY), false);
    for (const auto& [x, r] : {std::pair{40.0, 8.0}, {96.0, 5.0}, {150.0, 10.0}, {210.0, 6.0}})
        p.ellipse(x, FY - 8, r, r * 0.35, p.flat(0xFF9E9EAA));
    floorBand(p, 0xFFA8A8B4);
    // A flag on the surface.
    p.stroke(110, FY - 20, 110, FY - 56, 2, p.flat(GREY));
    p.rect(110, FY - 56, 22, 14, p.flat(SOFT_PINK));
    p.circle(121, FY - 49, 4, p.flat(WHITE), false);
}

void sky(const Pen& p) {
    wall(p, 0xFF6FB8FF, 0xFFCFEAFF);
    cloud(p, 40, 24, 0.8);
    cloud(p, 196, 16, 0.6);
    p.circle(120, 22, 13, p.shade(YELLOW, 9, 35));
    p.rect(0, FY - 14, W, 14, p.flat(WHITE), false);
    // Circles of radius 11 at a step of 20 overlap slightly, and without outlines they merge with
    // the white strip into one bank of cloud. The <= lets the last one reach the right side.
    for (double x = 0; x <= W; x += 20) p.circle(x, FY - 12, 11, p.flat(WHITE), false);
    floorBand(p, 0xFFEAF4FF);
}

void dreamSky(const Pen& p) {
    wall(p, 0xFFE8C6FF, 0xFFFFD9EC);
    const uint32_t bands[] = {0xFFFF9E9E, 0xFFFFCF8A, 0xFFFFF09E, 0xFFB8F0A8, 0xFF9FD6FF, 0xFFC9B6FF};
    // The radius shrinks by 6, the width of a band, so the colors touch without gaps, from red
    // outside to violet inside. The center lies 10 below FY, and the floor painted later cuts the
    // rings down to an arch.
    for (int i = 0; i < 6; ++i) p.ring(120, FY + 10, 70 - i * 6, 6, p.flat(bands[i]));
    cloud(p, 46, 50, 0.9, 0xFFFFF0F8);
    cloud(p, 194, 50, 0.9, 0xFFF0F6FF);
    p.star(30, 16, 5, 2, p.flat(YELLOW), false);
    p.star(210, 14, 4, 1.6, p.flat(WHITE), false);
    floorBand(p, 0xFFFFE6F2);
}


void seaResort(const Pen& p) {
    wall(p, 0xFF7FD0FF, 0xFFD9F4FF);
    p.circle(200, 18, 10, p.shade(YELLOW, 8, 28));
    p.rect(0, 40, W, 18, p.vertical(0xFF3EA8E0, 0xFF6FD0F0, 40, 58), false);
    for (double x = 8; x < W; x += 26) p.stroke(x, 48, x + 10, 48, 1.2, p.flat(withAlpha(WHITE, 0.8)));
    p.rect(0, 58, W, 20, p.vertical(0xFFFFE6A8, 0xFFF5D08A, 58, FY), false);
    floorBand(p, 0xFFF0CC88);
    // A palm and a parasol.
    p.polyline({{60, FY}, {58, 50}, {62, 26}}, 5, p.flat(0xFFB07A55));
    // The offsets are halved in use: the first leaf, {-20, 8}, is centered at (52, 30) and shaded
    // from 24 to 36.
    for (const auto& [dx, dy] : {std::pair{-20.0, 8.0}, {20.0, 8.0}, {-14.0, -4.0}, {14.0, -4.0}})
        p.ellipse(62 + dx / 2, 26 + dy / 2, 14, 5, p.shade(GREEN, 20 + dy / 2, 32 + dy / 2));
    p.stroke(150, FY, 150, FY - 40, 2, p.flat(WHITE));
    std::vector<Vec2> canopy{{126, FY - 38}};
    // One half wave of the sine makes the dome. It peaks at i = 4 at (150, FY - 50), right above
    // the pole; 48.0 keeps the division in floating point.
    for (int i = 0; i <= 8; ++i) canopy.push_back({126 + 48.0 * i / 8, FY - 38 - 12 * std::sin(3.14159 * i / 8)});
    p.polygon(canopy, p.vertical(0xFFFF7A7A, 0xFFFFB26B, FY - 50, FY - 38));
    p.ellipse(110, FY - 2, 14, 3, p.flat(0xFFFF9EC4));
}

void pirateShip(const Pen& p) {
    wall(p, 0xFF7FC8F5, 0xFFCFEFFF);
    p.rect(0, 44, W, 10, p.flat(0xFF3E8AD0), false);
    p.rect(0, 54, W, FY - 54, p.flat(0xFF9C6A45), false);
    for (double y = 56; y < FY; y += 7) p.stroke(0, y, W, y, 0.8, p.flat(0xFF6E4A35));
    p.stroke(0, 54, W, 54, 2, p.flat(OUTLINE));
    boards(p, 0xFFB07A55);
    // The mast with its sail and the jolly roger.
    p.rect(116, 0, 8, FY, p.shade(0xFF8E5A3A, 0, FY));
    p.polygon({{124, 6}, {178, 12}, {176, 44}, {124, 48}}, p.vertical(WHITE, 0xFFE8E2D6, 6, 48));
    p.rect(124, 2, 22, 12, p.flat(BLACK));
    p.circle(135, 8, 3, p.flat(WHITE), false);
    for (double x : {40.0, 200.0}) {
        p.circle(x, 66, 6, p.flat(0xFFD9B86A));
        // The inner disc repeats the color of the sea band, so the ring looks open to the water.
        p.circle(x, 66, 4, p.flat(0xFF3E8AD0), false);
    }
    p.ellipse(70, FY - 5, 11, 6, p.shade(0xFF6E4A35, FY - 11, FY + 1));
}

void urokogumo(const Pen& p) {
    wall(p, 0xFFFF9E6E, 0xFFFFD9A8);
    // Each row of clouds is shifted 8 to the right, lies 9 lower and is fainter than the one
    // above: 0.85, 0.65, then 0.45.
    for (int row = 0; row < 3; ++row)
        for (double x = 10 + row * 8; x < W; x += 22)
            p.ellipse(x, 10 + row * 9, 9, 3.5, p.flat(withAlpha(0xFFFFF0E0, 0.85 - row * 0.2)), false);
    p.circle(120, 52, 16, p.flat(0xFFFF7A4A), false);
    // The meadow starts at row 50 and hides the lower part of the sun, which reaches from 36 to
    // 68, so that it appears to be setting.
    p.rect(0, 50, W, FY - 50, p.vertical(0xFF9CC46A, 0xFF6E9A4A, 50, FY), false);
    for (double x = 4; x < W; x += 9) p.polygon({{x, FY}, {x + 3, FY - 9}, {x + 6, FY}}, p.flat(0xFF5E8A3E), false);
    floorBand(p, 0xFF7A9A4A);
    p.stroke(190, FY, 188, FY - 30, 3, p.flat(DARK_BROWN));
    p.circle(188, FY - 36, 12, p.shade(0xFF5E8A3E, FY - 48, FY - 24));
}

void zoo(const Pen& p) {
    wall(p, 0xFFAEDCFF, 0xFFE8F6FF);
    cloud(p, 50, 18, 0.6);
    p.rect(0, 46, W, FY - 46, p.vertical(0xFF9CD67A, 0xFF7CC45E, 46, FY), false);
    for (double x = 6; x < W; x += 14) p.rect(x, 40, 4, 24, p.flat(0xFFD9A877), true);
    p.stroke(0, 46, W, 46, 2.5, p.flat(0xFFB07A55));
    p.stroke(0, 58, W, 58, 2.5, p.flat(0xFFB07A55));
    floorBand(p, 0xFFC9B07A);
    // An elephant.
    p.ellipse(126, FY - 22, 26, 16, p.shade(0xFFB8B8D0, FY - 38, FY - 6));
    p.circle(100, FY - 30, 12, p.shade(0xFFB8B8D0, FY - 42, FY - 18));
    p.polyline({{92, FY - 26}, {88, FY - 14}, {92, FY - 6}}, 6, p.flat(0xFFA4A4C0));
    p.ellipse(108, FY - 32, 7, 9, p.flat(0xFFD0D0E4));
    p.circle(98, FY - 33, 1.8, p.flat(BLACK), false);
    for (double x : {110.0, 124.0, 140.0}) p.rect(x, FY - 10, 7, 10, p.flat(0xFFB8B8D0));
}

void rpgTown(const Pen& p) {
    wall(p, 0xFF9FD6FF, 0xFFE0F2FF);
    // Each row holds the left edge, roof color and wall color. Colors can share a double array
    // with the position because a double holds every 32-bit integer exactly, so the casts below
    // return the same value.
    const double houses[][3] = {{16, 0xFFFF9E6E, 0xFFF2E6CC}, {92, 0xFF6FA8F0, 0xFFFFF6D5}, {168, 0xFF86D08A, 0xFFF2E6CC}};
    for (const auto& h : houses) {
        const double x = h[0];
        p.rect(x, 34, 56, FY - 34, p.shade(static_cast<uint32_t>(h[2]), 34, FY));
        // The roof overhangs the 56 wide wall by 6 on both sides, and its lower edge at row 36
        // covers the top 2 rows of the wall.
        p.polygon({{x - 6, 36}, {x + 28, 10}, {x + 62, 36}}, p.shade(static_cast<uint32_t>(h[1]), 10, 36));
        p.roundRect(x + 22, FY - 22, 12, 22, 5, p.flat(0xFF8E5A3A));
        p.rect(x + 6, 42, 10, 10, p.flat(0xFF9FD6FF));
        p.rect(x + 40, 42, 10, 10, p.flat(0xFF9FD6FF));
    }
    floorBand(p, 0xFFBDB3A8);
    for (double x = 0; x < W; x += 12) p.stroke(x, FY + 1, x, H, 0.8, p.flat(0xFF9A8E84));
}

void cave(const Pen& p) {
    wall(p, 0xFF5E4A42, 0xFF3E302C);
    // The lengths repeat as 10, 15, 20: x starts at 6 and grows by 22, so its remainder by 3 goes
    // 0, 1, 2.
    for (double x = 6; x < W; x += 22) p.polygon({{x, 0}, {x + 14, 0}, {x + 7, 10 + std::fmod(x, 3) * 5}}, p.flat(0xFF7A625A));
    floorBand(p, 0xFF6E5A52);
    for (const auto& [x, h, c] : {std::tuple{60.0, 30.0, 0xFF9FE6FFu}, {120.0, 44.0, 0xFFE0B8FFu}, {178.0, 26.0, 0xFF9FFFC9u}}) {
        p.polygon({{x - 8, FY}, {x - 4, FY - h}, {x + 2, FY - h - 6}, {x + 8, FY}}, p.vertical(lighter(c, 0.4), c, FY - h - 6, FY));
        // The glow lies over the crystal and tints it as well. For h = 30 it has a radius of 18
        // around FY - 15.
        p.circle(x, FY - h / 2, h * 0.6, p.flat(withAlpha(c, 0.18)), false);
    }
    p.circle(30, 30, 2, p.flat(YELLOW), false);
    p.circle(210, 24, 2, p.flat(YELLOW), false);
}

void rpgField(const Pen& p) {
    wall(p, 0xFF6FB8FF, 0xFFCFEAFF);
    cloud(p, 190, 18, 0.7);
    // Both hills are full ellipses that reach below their visible part; the floor band drawn next
    // cuts them off at FY.
    p.ellipse(50, 60, 80, 28, p.shade(0xFF7CC45E, 32, 88), false);
    p.ellipse(190, 62, 90, 24, p.shade(0xFF9CD67A, 38, 86), false);
    floorBand(p, 0xFF7CB04E);
    // The path narrows from 32 at the bottom edge to 16 at FY, which gives it depth.
    p.polygon({{104, H}, {136, H}, {128, FY}, {112, FY}}, p.flat(0xFFE0C99A), false);
    // A slime on the path.
    p.polygon({{104, FY - 2}, {136, FY - 2}, {130, FY - 18}, {120, FY - 26}, {110, FY - 18}}, p.shade(0xFF6FB8FF, FY - 26, FY));
    p.circle(114, FY - 12, 2, p.flat(BLACK), false);
    p.circle(126, FY - 12, 2, p.flat(BLACK), false);
    p.gloss(114, FY - 20, 4, 2);
    p.stroke(40, FY, 40, FY - 30, 4, p.flat(DARK_BROWN));
    p.circle(40, FY - 36, 12, p.shade(0xFF3E8A5A, FY - 48, FY - 24));
}

void ryugujo(const Pen& p) {
    wall(p, 0xFF3EA8E0, 0xFF1A5E9A);
    for (const auto& [x, y, r] : {std::tuple{30.0, 30.0, 3.0}, {40.0, 18.0, 2.0}, {200.0, 40.0, 3.5}, {210.0, 24.0, 2.0}})
        p.ring(x, y, r, 1, p.flat(withAlpha(WHITE, 0.8)));
    // The palace gate.
    p.rect(76, 20, 88, 8, p.shade(0xFFE25D5D, 20, 28));
    p.polygon({{68, 20}, {172, 20}, {160, 8}, {80, 8}}, p.shade(0xFF3E8A5A, 8, 20));
    for (double x : {84.0, 148.0}) p.rect(x, 28, 8, FY - 28, p.shade(0xFFE25D5D, 28, FY));
    // The translucent light fills exactly the opening between the pillars, columns 92 to 148.
    p.rect(92, 34, 56, FY - 34, p.flat(withAlpha(0xFFFFE58A, 0.35)), false);
    floorBand(p, 0xFFE8D9A8);
    for (double x : {30.0, 200.0})
        p.polyline({{x, FY}, {x - 5, FY - 14}, {x + 3, FY - 28}, {x - 3, FY - 40}}, 5, p.flat(0xFF5EC47E));
}

}  // namespace

// Names must match exactly, case included, and the first match wins, so a new picture needs both a
// painter and its own entry in the table. An unknown name throws before anything is drawn.
void RoomArt::draw(const Pen& pen, const std::string& picture) {
    using Drawer = void (*)(const Pen&);
    static const std::pair<const char*, Drawer> drawers[] = {
        {"00blank", blank},          {"01simple", simple},          {"02border", borderRoom},
        {"03washitsu", washitsu},    {"04heart", heart},            {"05wood", wood},
        {"06iron", iron},            {"07concrete", concrete},      {"08medetai", medetai},
        {"09nordic", nordic},        {"10office", office},          {"11luxury", luxury},
        {"12lab", lab},              {"13teienn", teienn},          {"14onsenn", onsenn},
        {"15fugou", fugou},          {"16moon", moon},              {"17sky", sky},
        {"18dream_sky", dreamSky},   {"19sea_resort", seaResort},   {"20pirate_ship", pirateShip},
        {"21urokogumo", urokogumo},  {"22zoo", zoo},                {"23rpg_town", rpgTown},
        {"24cave", cave},            {"25rpg_field", rpgField},     {"26ryugujo", ryugujo}};
    // The line width is set on a copy, so the caller's pen keeps its own. The helpers inherit the
    // width through this copy.
    Pen p = pen;
    p.line = 1.6;
    for (const auto& [name, drawer] : drawers) {
        if (picture != name) continue;
        drawer(p);
        // The frame has to come last: painters let shapes run past the sides, and the pillars
        // cover those ends.
        frame(p);
        return;
    }
    throw std::runtime_error("no room picture " + picture);
}

void RoomArt::border(const Pen& pen) {
    Pen p = pen;
    p.line = 1.2;
    p.rect(0, 0, WIDTH, BORDER_HEIGHT, p.vertical(0xFFE9E4F2, 0xFFB9B0CC, 0, BORDER_HEIGHT), true);
    // Highlights 12 wide alternate with gaps of the same width. They take up rows 2.5 to 5.5, so
    // BORDER_HEIGHT must be larger than that to contain them.
    for (double x = 12; x < WIDTH; x += 24) p.rect(x, 2.5, 12, 3, p.flat(withAlpha(WHITE, 0.5)), false);
}

}  // namespace assetgen
