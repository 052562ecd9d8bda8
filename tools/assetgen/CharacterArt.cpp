/*
 * Draws a resident from a description looked up by name. lookOf fills a Look with colours, a body
 * shape, face heights and optional drawing callbacks, and drawBody, drawBlink or drawMouth paints
 * one layer from it. The body layer goes from back to front: behind, body, front, face, top. The
 * blink and mouth layers hold just the lids or the open mouth, placed from the same Look so that
 * they line up with the face beneath. Coordinates are fixed, with the body centred on x 50 and y
 * growing downwards.
 */
#include "CharacterArt.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace assetgen {

using namespace art;

namespace {

constexpr double FX = 3;  // the face sits a little towards the facing side
// The middle of the body. Face details are placed from CX + FX, which is 53, and body parts from
// CX alone.
constexpr double CX = 50;

// Selects the silhouette in drawBody, and with it which flags count: tuft and feet matter to Round
// only, arms to Round and Ghost.
enum class Shape { Round, Ghost, Jelly, Daruma };

// The defaults describe a complete character, which "mokopi" uses unchanged; the other kinds
// override what differs.
struct Look {
    uint32_t body = 0xFFFFF1F5;
    uint32_t face = 0;  // the skin around the eyes (eyelids); 0: the body colour
    uint32_t eyes = BLACK;
    Shape shape = Shape::Round;
    bool tuft = true, arms = true, feet = true, blush = true;
    uint32_t limbs = 0;  // arms and feet; 0: the body colour
    // Heights of the eye centres and of the mouth's corners. Highlights, blush, patch, lids and
    // open mouth are offset from these, so changing one moves its details in every layer. Details
    // that callbacks place by plain numbers do not follow.
    double eyeY = 64, mouthY = 77;
    bool patch = false;  // the near eye under a patch
    // Optional steps, skipped when empty: behind runs before the body, front between body and
    // face, top after the face. They are called after lookOf has returned, so a lambda must
    // capture its local variables by value.
    std::function<void(const Pen&)> behind, front, top;
};

uint32_t orBody(uint32_t c, const Look& l) { return c ? c : l.body; }

// An elliptic band of a colour, outlined on both sides.
void ellipseBand(const Pen& p, double cx, double cy, double rx, double ry, double width, uint32_t color) {
    std::vector<Vec2> pts;
    // Running to 40 inclusive repeats the first point at the end, which closes the loop.
    for (int i = 0; i <= 40; ++i) {
        const double a = i * 2 * std::numbers::pi / 40;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    p.polyline(pts, width + 2 * p.line, p.flat(p.outlineColor));
    p.polyline(pts, width, p.flat(color));
}

void ear(const Pen& p, double x, double y, double r, uint32_t outer, uint32_t inner) {
    p.circle(x, y, r, p.shade(outer, y - r, y + r));
    p.circle(x, y + 1, r * 0.55, p.flat(inner), false);
}

// dir mirrors the ear: the tip lies at 72 for x 70 and dir 1, and at 28 for x 30 and dir -1.
// Heights are fixed to suit a body whose top is near y 37.
void catEar(const Pen& p, double x, uint32_t outer, double dir) {
    p.polygon({{x - 9 * dir, 46}, {x + 2 * dir, 22}, {x + 12 * dir, 42}}, p.shade(outer, 22, 46));
    p.polygon({{x - 4 * dir, 42}, {x + 2 * dir, 29}, {x + 8 * dir, 40}}, p.flat(SOFT_PINK), false);
}

void mustache(const Pen& p, double y, uint32_t color) {
    p.ellipse(CX + FX - 8, y, 9, 4.5, p.shade(color, y - 4, y + 4));
    p.ellipse(CX + FX + 8, y, 9, 4.5, p.shade(color, y - 4, y + 4));
    // The left half is painted again because the right one, drawn later, overlaps it between x 52
    // and 54.
    p.ellipse(CX + FX - 8, y, 9, 4.5, p.shade(color, y - 4, y + 4), false);
}

// The inner ends lie 2 higher than the outer ones.
void eyebrows(const Pen& p, double y, double width) {
    p.stroke(CX + FX - 16, y, CX + FX - 6, y - 2, width, p.flat(BLACK));
    p.stroke(CX + FX + 6, y - 2, CX + FX + 16, y, width, p.flat(BLACK));
}

// The blade runs from tipY to y 90 and its shoulders sit at tipY + 5, so tipY has to stay well
// above 85. Guard and grip have fixed heights; the guard starts at 89 to cover the blade's end.
void sword(const Pen& p, double x, double tipY) {
    p.polygon({{x - 2.6, 90}, {x - 2.6, tipY + 5}, {x, tipY}, {x + 2.6, tipY + 5}, {x + 2.6, 90}}, p.vertical(WHITE, 0xFFB8C0D0, tipY, 90));
    p.roundRect(x - 8, 89, 16, 4, 2, p.flat(GOLD));
    p.roundRect(x - 1.8, 93, 3.6, 9, 1.5, p.flat(DARK_BROWN));
}

// dir 1 roots the wing at x 20 and spreads it to the left, dir -1 at x 80 to the right. The bat
// wing reaches x -10 or 110. The inner edge is meant to lie under the body, so call this from
// behind.
void wing(const Pen& p, double dir, uint32_t color, bool bat) {
    const double x = CX - dir * 30;
    if (bat) {
        p.polygon({{x + dir * 6, 56}, {x - dir * 24, 40}, {x - dir * 30, 58}, {x - dir * 22, 60}, {x - dir * 20, 72},
                   {x - dir * 10, 68}, {x + dir * 4, 80}},
                  p.shade(color, 40, 80));
    } else {
        // Each feather is shorter, lower and further out than the one before: half widths 16, 13
        // and 10 at y 60, 68 and 76.
        for (int i = 0; i < 3; ++i)
            p.ellipse(x - dir * (8 + i * 4), 60 + i * 8, 16 - i * 3, 7, p.shade(color, 52 + i * 8, 68 + i * 8));
    }
}

// A dome with a scalloped rim and tentacles: the jellyfish's bell, also worn as a hat.
void jellyBell(const Pen& p, double cx, double rimY, double rx, double ry, uint32_t color, int tentacles,
               double tentacleLength) {
    const uint32_t dark = darker(color, 0.15);
    // The tentacles come before the bell, which then hides their upper ends.
    for (int i = 0; i < tentacles; ++i) {
        // Spreads them evenly over the middle 70 percent of the rim: five with rx 40 stand at -28,
        // -14, 0, 14 and 28 from cx. The max avoids dividing by zero for a single tentacle, which
        // lands at the left end of that span.
        const double x = cx - rx * 0.7 + i * (rx * 1.4) / std::max(1, tentacles - 1);
        std::vector<Vec2> t;
        // Seven points sway up to 3 sideways; adding i shifts the wave so that neighbours do not
        // bend in step.
        for (int k = 0; k <= 6; ++k)
            t.push_back({x + 3 * std::sin(k * 1.3 + i), rimY + k * tentacleLength / 6});
        // The same two-stroke outline as in ellipseBand, but always in OUTLINE rather than the
        // pen's own outline colour.
        p.polyline(t, 4.4 + 2 * p.line, p.flat(OUTLINE));
        p.polyline(t, 4.4, p.flat(dark));
    }
    std::vector<Vec2> bell;
    // From pi to 2 pi the sine is negative, so with y growing downwards this traces the upper half
    // from left to right.
    for (int i = 0; i <= 24; ++i) {
        const double a = std::numbers::pi + i * std::numbers::pi / 24;
        bell.push_back({cx + rx * std::cos(a), rimY + ry * std::sin(a)});
    }
    const int scallops = 6;
    // Returns from right to left, so the outline does not cross itself. Even steps lie on the rim
    // and odd ones 5 below it; with rx 36 the steps are 12 apart.
    for (int i = scallops; i >= 0; --i) {
        const double x = cx - rx + i * 2 * rx / scallops;
        bell.push_back({x, rimY + (i % 2 == 0 ? 0 : 5)});
    }
    p.polygon(bell, p.shade(color, rimY - ry, rimY + 5));
    p.gloss(cx - rx * 0.45, rimY - ry * 0.6, rx * 0.22, ry * 0.16);
}

void drawBody(const Pen& p, const Look& l) {
    const uint32_t limbs = orBody(l.limbs, l);
    if (l.behind) l.behind(p);
    switch (l.shape) {
        case Shape::Round:
            // Feet, arms and tuft are painted before the body so that its ellipse covers their
            // inner parts. The ellipse spans x 14 to 86 and y 37 to 107, the measure for the hats
            // and clothes in lookOf.
            if (l.feet) {
                p.ellipse(38, 107, 10, 5.5, p.shade(limbs, 101, 113));
                p.ellipse(62, 107, 10, 5.5, p.shade(limbs, 101, 113));
            }
            if (l.arms) {
                p.ellipse(15, 78, 7, 9, p.shade(limbs, 69, 87));
                p.ellipse(85, 78, 7, 9, p.shade(limbs, 69, 87));
            }
            if (l.tuft)
                for (const auto& [x, y, r] : {std::tuple{44.0, 36.0, 5.0}, {56.0, 36.0, 5.0}, {50.0, 31.0, 6.0}})
                    p.circle(x, y, r, p.shade(l.body, y - r, y + r));
            p.ellipse(CX, 72, 36, 35, p.shade(l.body, 37, 107));
            p.gloss(36, 50, 9, 6);
            break;
        case Shape::Ghost: {
            std::vector<Vec2> g;
            // The outline starts with the head, a half circle from x 16 over the top to x 84, then
            // goes down the right side, along the hem and up the left.
            for (int i = 0; i <= 20; ++i) {
                const double a = std::numbers::pi + i * std::numbers::pi / 20;
                g.push_back({CX + 34 * std::cos(a), 66 + 34 * std::sin(a)});
            }
            g.push_back({86, 96});
            // Nine hem points go back from x 86 to 14 in steps of 9, alternating between y 108 and
            // 100.
            for (int i = 0; i <= 8; ++i) g.push_back({86.0 - i * 9, 104.0 + (i % 2 == 0 ? 4 : -4)});
            g.push_back({14, 96});
            if (l.arms) {
                p.ellipse(14, 76, 8, 6, p.shade(limbs, 70, 82));
                p.ellipse(86, 76, 8, 6, p.shade(limbs, 70, 82));
            }
            p.polygon(g, p.shade(l.body, 32, 108));
            p.gloss(36, 46, 9, 6);
            break;
        }
        case Shape::Jelly:
            // A rim at y 86 and a height of 52 put the top at 34, so eyes at y 64 fall on the
            // bell. The tentacles reach y 110.
            jellyBell(p, CX, 86, 40, 52, l.body, 5, 24);
            break;
        case Shape::Daruma:
            p.ellipse(CX, 72, 38, 38, p.shade(l.body, 34, 110));
            // Uses face directly, without falling back on the body colour, so a look of this shape
            // has to set it.
            p.ellipse(CX + FX, 62, 24, 19, p.flat(l.face));
            p.gloss(32, 46, 8, 6);
            break;
    }
    // Runs before the face so that muzzles, masks and clothes do not cover the eyes or mouth.
    if (l.front) l.front(p);
    // The face.
    for (double dx : {-11.0, 11.0}) {
        const double x = CX + FX + dx;
        // The eye at larger x lies under the patch. drawBlink skips it too, or its lid would be
        // painted over the patch.
        if (l.patch && dx > 0) continue;
        p.ellipse(x, l.eyeY, 3.8, 5.2, p.flat(l.eyes), false);
        // The highlight sits up and to the left in both eyes, so they look lit from one side.
        p.circle(x - 1.2, l.eyeY - 2, 1.5, p.flat(WHITE), false);
    }
    if (l.blush) {
        // The partial alpha lets the body colour show through, so one pink suits the different
        // bodies.
        p.ellipse(CX + FX - 20, l.eyeY + 11, 6, 3.5, p.flat(withAlpha(0xFFFF8FB0, 0.55)), false);
        p.ellipse(CX + FX + 20, l.eyeY + 11, 6, 3.5, p.flat(withAlpha(0xFFFF8FB0, 0.55)), false);
    }
    p.polyline({{CX + FX - 4, l.mouthY}, {CX + FX, l.mouthY + 3}, {CX + FX + 4, l.mouthY}}, 1.8, p.flat(OUTLINE));
    if (l.patch) {
        // The strap goes first so that the patch covers it where they cross.
        p.stroke(CX + FX - 22, l.eyeY - 12, CX + FX + 24, l.eyeY - 2, 1.8, p.flat(BLACK));
        p.ellipse(CX + FX + 11, l.eyeY, 6.5, 6, p.flat(BLACK), false);
    }
    // Comes last, so brows, moustaches and hats may overlap the face.
    if (l.top) l.top(p);
}

void drawBlink(const Pen& p, const Look& l) {
    // The lid must match the skin around the eye: a look that paints a face area in another colour
    // sets face to that colour, and the others fall back on the body.
    const uint32_t lid = orBody(l.face, l);
    for (double dx : {-11.0, 11.0}) {
        if (l.patch && dx > 0) continue;
        const double x = CX + FX + dx;
        // At 5 by 6.5 the lid is larger than the 3.8 by 5.2 eye, so it hides the eye and its
        // highlight.
        p.ellipse(x, l.eyeY, 5, 6.5, p.flat(lid), false);
        // The closed eye takes the eye colour, which keeps it visible on a dark body with white
        // eyes.
        p.polyline({{x - 4, l.eyeY}, {x, l.eyeY + 2.2}, {x + 4, l.eyeY}}, 1.9, p.flat(l.eyes));
    }
}

void drawMouth(const Pen& p, const Look& l) {
    // The centre lies 1.5 below the corners, so the ellipse spans from 2.9 above mouthY to 5.9
    // below and lies over the closed mouth's line, whose middle is 3 below.
    const double y = l.mouthY + 1.5;
    p.ellipse(CX + FX, y, 4.8, 4.4, p.flat(0xFF7A2E3A));
    p.ellipse(CX + FX, y + 2, 3, 1.8, p.flat(0xFFFF8FA8), false);
}

// Starts from the defaults, changes what the named kind needs and returns the result by value,
// callbacks included. Names must match exactly. A few pairs share a branch and differ by one flag.
Look lookOf(const std::string& kind) {
    Look l;
    if (kind == "mokopi") return l;
    if (kind == "hige") {
        l.body = CREAM;
        // The moustache at y 77 takes the place of the default mouth, so the mouth moves down to
        // 85, clear of its lower edge at 81.5.
        l.mouthY = 85;
        l.top = [](const Pen& p) {
            eyebrows(p, 55, 3);
            mustache(p, 77, DARK_BROWN);
        };
        return l;
    }
    if (kind == "daruma") {
        l.shape = Shape::Daruma;
        l.body = RED;
        // Read twice: drawBody fills the face area with it and drawBlink colours the lids.
        l.face = WHITE;
        l.tuft = l.arms = l.feet = false;
        // Level with the centre of the face area that the Daruma shape paints at y 62.
        l.eyeY = 62;
        l.mouthY = 72;
        l.front = [](const Pen& p) {
            p.ellipse(CX, 98, 16, 6, p.flat(GOLD), false);
            p.polyline({{CX - 10, 98}, {CX - 4, 94}, {CX + 4, 102}, {CX + 10, 98}}, 1.6, p.flat(darker(GOLD, 0.3)));
        };
        l.top = [](const Pen& p) { eyebrows(p, 52, 3.5); };
        return l;
    }
    if (kind == "tono") {
        l.body = CREAM;
        l.tuft = false;
        // The two panels mirror each other about x 50, so matching x values add up to 100 (6 and
        // 94, 34 and 66). Being behind, their inner corners vanish under the body.
        l.behind = [](const Pen& p) {
            p.polygon({{6, 54}, {34, 66}, {30, 90}, {10, 86}}, p.shade(0xFF6F8FE0, 54, 90));
            p.polygon({{94, 54}, {66, 66}, {70, 90}, {90, 86}}, p.shade(0xFF6F8FE0, 54, 90));
        };
        l.top = [](const Pen& p) {
            p.ellipse(CX, 40, 18, 6, p.flat(0xFF4A4458));
            p.roundRect(CX - 3, 22, 8, 18, 4, p.shade(0xFF4A4458, 22, 40));
            p.roundRect(CX - 4, 22, 20, 6, 3, p.flat(0xFF4A4458));
        };
        return l;
    }
    if (kind == "angel") {
        l.body = WHITE;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            wing(p, 1, 0xFFF4F8FF, false);
            wing(p, -1, 0xFFF4F8FF, false);
        };
        // Centred at y 28 with a half height of 5, the ring floats just over the body's top at y
        // 37.
        l.top = [](const Pen& p) { ellipseBand(p, CX, 28, 16, 5, 3.5, YELLOW); };
        return l;
    }
    if (kind == "kigurumi" || kind == "rainbow_kigurumi") {
        const bool rainbow = kind != "kigurumi";
        l.body = rainbow ? 0xFFFFF4FA : 0xFFC08A5E;
        // Has to equal the colour of the ellipse that front paints round the eyes, or the lids
        // would show as spots when blinking.
        l.face = BEIGE;
        l.tuft = false;
        l.front = [rainbow](const Pen& p) {
            if (rainbow) {
                const uint32_t bands[] = {0xFFFF9E9E, 0xFFFFCF8A, 0xFFFFF09E, 0xFFB8F0A8, 0xFF9FD6FF, 0xFFC9B6FF};
                // Each band is 4 narrower on either side and 1.5 higher than the last, so the
                // earlier colours stay visible as rims; half widths go from 30 down to 10. The
                // face ellipse comes afterwards and covers their upper part.
                for (int i = 0; i < 6; ++i) p.ellipse(CX, 96 - i * 1.5, 30 - i * 4, 8, p.flat(bands[i]), false);
            }
            p.ellipse(CX + FX, 68, 23, 19, p.flat(BEIGE));
        };
        l.top = [rainbow](const Pen& p) {
            ear(p, 24, 42, 9, rainbow ? 0xFFC9B6FF : 0xFFC08A5E, SOFT_PINK);
            ear(p, 76, 42, 9, rainbow ? 0xFF9FD6FF : 0xFFC08A5E, SOFT_PINK);
        };
        return l;
    }
    if (kind == "mora" || kind == "captain") {
        // Both kinds share everything but the cap: without the flag top stays empty.
        const bool captain = kind == "captain";
        l.body = LAVENDER;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            catEar(p, 30, LAVENDER, -1);
            catEar(p, 70, LAVENDER, 1);
        };
        l.front = [](const Pen& p) {
            p.roundRect(22, 84, 56, 8, 4, p.flat(0xFFFF9E6E));
            // Stripes start at x 28, 38, 48, 58 and 68. The last ends at 72, inside the band,
            // which runs from 22 to 78.
            for (double x = 28; x < 76; x += 10) p.rect(x, 84, 4, 8, p.flat(WHITE), false);
        };
        if (captain)
            l.top = [](const Pen& p) {
                p.roundRect(28, 26, 46, 16, 7, p.shade(WHITE, 26, 42));
                p.polygon({{30, 40}, {76, 40}, {84, 46}, {36, 46}}, p.flat(BLACK));
                p.star(CX + 2, 33, 5, 2.2, p.flat(GOLD));
            };
        return l;
    }
    if (kind == "obake") {
        l.shape = Shape::Ghost;
        l.body = 0xFFF6F2FF;
        l.tuft = l.feet = false;
        l.top = [](const Pen& p) {
            // The triangle's point stops at y 54, above the eyes, which start near y 59.
            p.polygon({{CX + FX - 8, 42}, {CX + FX + 8, 42}, {CX + FX, 54}}, p.flat(WHITE));
            p.circle(88, 40, 6, p.flat(withAlpha(0xFF9FD6FF, 0.8)));
        };
        return l;
    }
    if (kind == "mohi") {
        l.body = CREAM;
        l.tuft = false;
        l.top = [](const Pen& p) {
            std::vector<Vec2> hawk{{34, 44}};
            // Five peaks, 7 apart, alternate between y 12 and 16 with notches at 36. The outline
            // begins and ends at y 44, below the body's top, so no gap opens under it.
            for (int i = 0; i < 5; ++i) {
                hawk.push_back({36.0 + i * 7, 12.0 + (i % 2) * 4});
                hawk.push_back({40.0 + i * 7, 36});
            }
            hawk.push_back({70, 44});
            p.polygon(hawk, p.vertical(0xFFFF5FA8, 0xFFB86FFF, 12, 44));
        };
        return l;
    }
    if (kind == "metal") {
        l.body = 0xFFCFD5E0;
        l.tuft = false;
        l.front = [](const Pen& p) {
            p.gloss(60, 52, 12, 5, 0.8);
            p.polygon({{54, 84}, {44, 94}, {50, 94}, {44, 104}, {58, 92}, {52, 92}, {60, 84}}, p.flat(YELLOW));
        };
        l.top = [](const Pen& p) {
            // The rod is drawn first so that the ball covers its end.
            p.stroke(CX, 38, CX + 6, 22, 2, p.flat(DARK_GREY));
            p.circle(CX + 6, 20, 4, p.flat(RED));
        };
        return l;
    }
    if (kind == "ke") {
        l.body = 0xFFE8C79A;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            // The sixteen puffs are centred on the body's own edge (radii 36 and 35 about y 72).
            // The body then covers their inner halves and leaves a fluffy rim; a change to the
            // body ellipse needs the same change here.
            for (int i = 0; i < 16; ++i) {
                const double a = i * 2 * std::numbers::pi / 16;
                p.circle(CX + 36 * std::cos(a), 72 + 35 * std::sin(a), 8, p.shade(0xFFD9B07A, 60, 100));
            }
        };
        l.top = [](const Pen& p) {
            std::vector<Vec2> fringe{{20, 58}};
            // Nine points from x 20 to 80, 7.5 apart, alternate between y 58 and 52. The low tips
            // end just above the eyes, and the three points after the loop close the shape over
            // the head.
            for (int i = 0; i <= 8; ++i) fringe.push_back({20 + i * 7.5, i % 2 == 0 ? 58.0 : 52.0});
            fringe.push_back({80, 58});
            fringe.push_back({74, 40});
            fringe.push_back({CX, 34});
            fringe.push_back({26, 40});
            p.polygon(fringe, p.shade(0xFFD9B07A, 34, 58));
        };
        return l;
    }
    if (kind == "flower") {
        l.body = 0xFFFFF2B8;
        l.tuft = false;
        // Arms and feet go green, while the body keeps its own colour.
        l.limbs = GREEN;
        l.behind = [](const Pen& p) {
            for (int i = 0; i < 8; ++i) {
                const double a = i * 2 * std::numbers::pi / 8;
                p.circle(CX + 38 * std::cos(a), 70 + 37 * std::sin(a), 11, p.shade(0xFFFF9EC4, 55, 100));
            }
        };
        l.top = [](const Pen& p) {
            p.stroke(CX, 38, CX, 26, 2.4, p.flat(0xFF4E9A52));
            p.ellipse(CX - 7, 25, 7, 3.5, p.flat(GREEN));
            p.ellipse(CX + 7, 25, 7, 3.5, p.flat(GREEN));
        };
        return l;
    }
    if (kind == "nise_kurage") {
        l.body = CREAM;
        l.tuft = false;
        // A rim at y 50 and a height of 24 put the hat's top at 26, above the body's.
        l.top = [](const Pen& p) { jellyBell(p, CX, 50, 36, 24, 0xFF9FD0FF, 4, 30); };
        return l;
    }
    if (kind == "afuro") {
        l.body = CREAM;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            for (int i = 0; i < 11; ++i) {
                // The angles run from 0.95 pi to 2.05 pi, a little more than the upper half, so
                // the outermost puffs sit about 4 below the centre line at y 52.
                const double a = std::numbers::pi * (0.95 + 1.1 * i / 10);
                p.circle(CX + 34 * std::cos(a), 52 + 28 * std::sin(a), 14, p.shade(0xFF5A3A2A, 14, 60));
            }
            // Fills the space between the puffs and the head in the same colour, so no background
            // shows through.
            p.ellipse(CX, 40, 34, 18, p.flat(0xFF5A3A2A), false);
        };
        return l;
    }
    if (kind == "oni") {
        l.body = 0xFFFF8A6E;
        l.tuft = false;
        l.front = [](const Pen& p) {
            p.roundRect(18, 92, 64, 12, 6, p.flat(YELLOW));
            for (double x = 24; x < 80; x += 11) p.polygon({{x, 92}, {x + 5, 92}, {x + 2, 104}}, p.flat(BLACK), false);
        };
        l.top = [](const Pen& p) {
            // The horns mirror each other about x 50. The dots come later and cover or touch the
            // inner corners at x 40 and 60.
            p.polygon({{32, 42}, {40, 38}, {32, 20}}, p.shade(CREAM, 20, 42));
            p.polygon({{60, 38}, {68, 42}, {68, 20}}, p.shade(CREAM, 20, 42));
            for (double x : {44.0, 52.0, 60.0}) p.circle(x, 38, 4, p.flat(BLACK));
        };
        return l;
    }
    if (kind == "universe") {
        l.body = 0xFF3A3F8C;
        // Black eyes would be lost on this dark body; the closed eyes in drawBlink turn white as
        // well.
        l.eyes = WHITE;
        l.tuft = false;
        l.front = [](const Pen& p) {
            for (const auto& [x, y] : {std::pair{30.0, 58.0}, {68.0, 52.0}, {26.0, 88.0}, {74.0, 94.0}, {48.0, 100.0}})
                p.star(x, y, 3, 1.2, p.flat(YELLOW), false);
            p.circle(62, 88, 7, p.shade(0xFFFFB26B, 81, 95));
            // Painted after the disc, so the whole ring crosses its front; a half width of 12
            // against the disc's 7 lets it stick out on both sides.
            ellipseBand(p, 62, 88, 12, 3, 1.5, 0xFFFFE58A);
        };
        return l;
    }
    if (kind == "kurage" || kind == "swim_kurage") {
        const bool swim = kind == "swim_kurage";
        l.shape = Shape::Jelly;
        l.body = swim ? 0xFFA8D8FF : 0xFFFFB3D6;
        l.tuft = l.arms = l.feet = false;
        l.eyeY = 64;
        l.mouthY = 76;
        if (swim)
            l.top = [](const Pen& p) {
                p.stroke(14, 58, 86, 58, 3, p.flat(0xFF3A4A8C));
                // The rings use the eyes' own x positions and the eyeY of 64 set above, so they
                // frame the eyes. Change that height in both places.
                for (double dx : {-11.0, 11.0}) ellipseBand(p, CX + FX + dx, 64, 7, 7, 2.2, 0xFFFF9E6E);
                p.roundRect(80, 40, 5, 26, 2.5, p.flat(YELLOW));
            };
        return l;
    }
    if (kind == "aloha") {
        l.body = CREAM;
        l.tuft = false;
        l.front = [](const Pen& p) {
            p.polygon({{20, 86}, {80, 86}, {84, 98}, {CX, 108}, {16, 98}}, p.shade(0xFFFF9E5A, 86, 108));
            for (const auto& [x, y] : {std::pair{30.0, 96.0}, {58.0, 100.0}, {72.0, 92.0}}) {
                // Five petals at 72 degrees and radius 3, with the centre dot painted afterwards
                // where they meet.
                for (int i = 0; i < 5; ++i) {
                    const double a = i * 2 * std::numbers::pi / 5;
                    p.circle(x + 3 * std::cos(a), y + 3 * std::sin(a), 2.2, p.flat(0xFFFFE0EE), false);
                }
                p.circle(x, y, 1.4, p.flat(YELLOW), false);
            }
            // Nine beads from x 26 to 74 ripple by up to 1.5 about y 84, along the garment's upper
            // edge at 86. The index modulo 3 repeats the three colours.
            for (int i = 0; i < 9; ++i) {
                const uint32_t c[] = {0xFFFF7A9A, YELLOW, 0xFFC9B6FF};
                p.circle(26 + i * 6, 84 + std::sin(i * 0.7) * 1.5, 3.4, p.flat(c[i % 3]));
            }
        };
        l.top = [](const Pen& p) {
            p.roundRect(30, 38, 40, 8, 4, p.flat(BLACK));
            p.ellipse(40, 40, 8, 5, p.flat(0xFF3A4A8C));
            p.ellipse(60, 40, 8, 5, p.flat(0xFF3A4A8C));
        };
        return l;
    }
    if (kind == "kaizoku") {
        l.body = CREAM;
        l.tuft = false;
        // Makes drawBody replace the eye at larger x with the patch and drawBlink leave out its
        // lid.
        l.patch = true;
        l.top = [](const Pen& p) {
            p.polygon({{16, 44}, {CX, 24}, {84, 44}, {CX, 38}}, p.shade(BLACK, 24, 44));
            // Painted over the brim, so the brim's upper edge disappears behind the crown.
            p.roundRect(26, 18, 48, 20, 9, p.shade(0xFF3A3446, 18, 38));
            p.circle(CX, 28, 4.5, p.flat(WHITE), false);
            p.stroke(CX - 6, 34, CX + 6, 34, 1.5, p.flat(WHITE));
        };
        return l;
    }
    if (kind == "genshi") {
        l.body = 0xFFF2D2A8;
        l.tuft = false;
        l.front = [](const Pen& p) {
            p.polygon({{18, 88}, {80, 74}, {84, 92}, {66, 106}, {24, 104}}, p.shade(0xFFFFB347, 74, 106));
            for (const auto& [x, y] : {std::pair{34.0, 92.0}, {52.0, 86.0}, {66.0, 94.0}, {44.0, 100.0}})
                p.ellipse(x, y, 3, 2.2, p.flat(0xFF8E5A3A), false);
        };
        l.top = [](const Pen& p) {
            for (const auto& [x, y] : {std::pair{40.0, 38.0}, {52.0, 34.0}, {62.0, 38.0}}) p.circle(x, y, 6, p.flat(0xFF6E4A35));
            p.roundRect(34, 26, 32, 5, 2.5, p.flat(WHITE));
            // At each end of the bar two balls of radius 3 stand 6 apart, so they touch at the
            // bar's middle height.
            for (double x : {34.0, 66.0}) {
                p.circle(x, 25.5, 3, p.flat(WHITE));
                p.circle(x, 31.5, 3, p.flat(WHITE));
            }
        };
        return l;
    }
    if (kind == "tiger") {
        l.body = 0xFFFFB347;
        l.tuft = false;
        l.front = [](const Pen& p) {
            for (double y : {60.0, 76.0, 92.0}) {
                p.polygon({{14, y}, {26, y + 3}, {14, y + 6}}, p.flat(BLACK), false);
                p.polygon({{86, y}, {74, y + 3}, {86, y + 6}}, p.flat(BLACK), false);
            }
            p.polygon({{CX - 4, 40}, {CX + 4, 40}, {CX, 50}}, p.flat(BLACK), false);
            // Spans y 72 to 88, behind the mouth at 77. It belongs in front, since in top it would
            // hide the mouth.
            p.ellipse(CX + FX, 80, 14, 8, p.flat(WHITE), false);
        };
        l.top = [](const Pen& p) {
            ear(p, 26, 42, 8, 0xFFFFB347, BEIGE);
            ear(p, 74, 42, 8, 0xFFFFB347, BEIGE);
        };
        return l;
    }
    if (kind == "monkey") {
        l.body = 0xFFB07A55;
        // Matches the beige circles that front paints behind the eyes, so the lids blend in.
        l.face = BEIGE;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            ear(p, 12, 64, 9, 0xFFB07A55, BEIGE);
            ear(p, 88, 64, 9, 0xFFB07A55, BEIGE);
        };
        l.front = [](const Pen& p) {
            // Two circles round the eyes and an ellipse round the mouth overlap into one face area
            // of a single colour.
            p.circle(CX + FX - 10, 64, 12, p.flat(BEIGE), false);
            p.circle(CX + FX + 10, 64, 12, p.flat(BEIGE), false);
            p.ellipse(CX + FX, 78, 17, 10, p.flat(BEIGE), false);
        };
        return l;
    }
    if (kind == "senshi") {
        l.body = CREAM;
        l.tuft = false;
        l.behind = [](const Pen& p) { sword(p, 90, 44); };
        l.front = [](const Pen& p) {
            // Comes after the body, so it lies over the arm at x 15.
            p.circle(18, 86, 13, p.shade(0xFF6F8FE0, 73, 99));
            p.stroke(18, 77, 18, 95, 2, p.flat(GOLD));
            p.stroke(10, 86, 26, 86, 2, p.flat(GOLD));
        };
        l.top = [](const Pen& p) {
            std::vector<Vec2> helm;
            // The upper half of an ellipse, closed by a straight brow line at y 50, which leaves
            // the eyes free.
            for (int i = 0; i <= 16; ++i) {
                const double a = std::numbers::pi + i * std::numbers::pi / 16;
                helm.push_back({CX + 32 * std::cos(a), 50 + 20 * std::sin(a)});
            }
            p.polygon(helm, p.shade(0xFFC4CAD6, 30, 50));
            p.polygon({{20, 40}, {12, 20}, {26, 34}}, p.flat(CREAM));
            p.polygon({{80, 40}, {88, 20}, {74, 34}}, p.flat(CREAM));
        };
        return l;
    }
    if (kind == "shonin") {
        l.body = CREAM;
        l.tuft = false;
        // Moved down for the moustache at y 77, as for "hige".
        l.mouthY = 85;
        l.behind = [](const Pen& p) {
            p.ellipse(88, 92, 11, 13, p.shade(0xFFC9A06E, 79, 105));
            p.stroke(82, 80, 94, 80, 2, p.flat(DARK_BROWN));
        };
        l.top = [](const Pen& p) {
            p.ellipse(CX, 40, 30, 10, p.shade(0xFF4E9A6E, 30, 50));
            p.ellipse(CX + 2, 32, 20, 8, p.shade(0xFF5EB07E, 24, 40));
            p.circle(CX + 12, 36, 3.5, p.flat(RED));
            mustache(p, 77, 0xFF4A4458);
        };
        return l;
    }
    if (kind == "koumori") {
        l.body = 0xFFA58BD9;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            // Wings come first, so the ears lie over them where they meet, and the body covers the
            // roots of both.
            wing(p, 1, 0xFF5E4A8C, true);
            wing(p, -1, 0xFF5E4A8C, true);
            catEar(p, 32, 0xFFA58BD9, -1);
            catEar(p, 68, 0xFFA58BD9, 1);
        };
        l.top = [](const Pen& p) {
            // The two fangs hang from y 79 to 83 about the middle of the mouth, whose line dips
            // from 77 to 80. They are in top so that they lie over that line.
            p.polygon({{CX + FX - 3, 79}, {CX + FX - 1, 79}, {CX + FX - 2, 83}}, p.flat(WHITE), false);
            p.polygon({{CX + FX + 1, 79}, {CX + FX + 3, 79}, {CX + FX + 2, 83}}, p.flat(WHITE), false);
        };
        return l;
    }
    if (kind == "yusha") {
        l.body = CREAM;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            // The cape goes first: its lower corner reaches x 90, under the sword at 92.
            p.polygon({{28, 56}, {72, 56}, {90, 108}, {10, 108}}, p.shade(0xFFE25D5D, 56, 108));
            sword(p, 92, 46);
        };
        l.top = [](const Pen& p) {
            p.roundRect(20, 44, 60, 7, 3.5, p.flat(0xFF6F8FE0));
            // A diamond centred on y 47, the middle of the band beneath it, and painted after the
            // band so that it lies on top.
            p.polygon({{CX + FX - 5, 47}, {CX + FX, 40}, {CX + FX + 5, 47}, {CX + FX, 54}}, p.flat(0xFF9FFFE0));
            for (const auto& [x, y] : {std::pair{40.0, 38.0}, {52.0, 35.0}, {63.0, 39.0}}) p.circle(x, y, 5, p.flat(0xFF8E5A3A));
        };
        return l;
    }
    if (kind == "soryo") {
        l.body = CREAM;
        l.tuft = false;
        l.front = [](const Pen& p) {
            p.polygon({{24, 84}, {76, 84}, {80, 106}, {20, 106}}, p.shade(0xFF6F8FE0, 84, 106));
            p.stroke(CX, 88, CX, 102, 2.5, p.flat(GOLD));
            p.stroke(CX - 5, 93, CX + 5, 93, 2.5, p.flat(GOLD));
        };
        l.top = [](const Pen& p) {
            // The point at y 6 reaches higher than the hats and hair of the other kinds. The base
            // at y 44 overlaps the head, so no gap shows.
            p.polygon({{32, 44}, {68, 44}, {62, 14}, {CX, 6}, {38, 14}}, p.shade(WHITE, 6, 44));
            p.stroke(CX, 16, CX, 36, 2.5, p.flat(0xFF6F8FE0));
            p.stroke(CX - 7, 24, CX + 7, 24, 2.5, p.flat(0xFF6F8FE0));
        };
        return l;
    }
    if (kind == "kameru") {
        l.body = 0xFFC8EBB0;
        l.limbs = 0xFF9ACF7E;
        l.tuft = false;
        l.behind = [](const Pen& p) {
            // Radii 46 and 40 about y 70, against the body's 36 and 35 about y 72, leave a visible
            // rim of about 10 at the sides.
            p.ellipse(CX, 70, 46, 40, p.shade(0xFF7A9A4A, 30, 110));
            for (const auto& [x, y] : {std::pair{22.0, 60.0}, {78.0, 60.0}, {20.0, 88.0}, {80.0, 88.0}, {CX, 36.0}})
                p.polygon(starPoints(x, y, 7, 0, 6), p.flat(0xFF5E7A3A), false);
        };
        return l;
    }
    // A misspelt name stops here instead of being drawn with the default look.
    throw std::runtime_error("no resident kind " + kind);
}

}  // namespace

void CharacterArt::draw(const Pen& pen, const std::string& englishName, Layer layer) {
    // Looked up before anything is painted, so an unknown name throws with the picture untouched.
    // Layers of one kind agree because each call builds the same Look.
    const Look look = lookOf(englishName);
    // The line width is set on a copy, so the caller's pen keeps its own.
    Pen p = pen;
    p.line = 2.4;
    switch (layer) {
        case Layer::Body: drawBody(p, look); break;
        case Layer::Blink: drawBlink(p, look); break;
        case Layer::Mouth: drawMouth(p, look); break;
    }
}

}  // namespace assetgen
