// The introduction scene's atlas "CharaIntro": four characters of the franchise as frame clips,
// drawn small (the scene shows them at twice their size). "mokopi_tehehe" plays once: the
// jellyfish laughs shyly and ends with a wink; "komori", "mora" and "drum" loop.
#include <cmath>
#include <string>
#include <vector>

#include "AtlasWriter.h"
#include "Canvas.h"
#include "Generators.h"

namespace assetgen {
namespace {

using Paint = Canvas::Paint;

// Colours are ARGB with alpha in the top byte. BLUSH is translucent so the body shows through it.
constexpr uint32_t OUTLINE = 0xFF3B3350;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t SOFT_PINK = 0xFFFFB3D6;
constexpr uint32_t PINK = 0xFFFF7FB0;
constexpr uint32_t LAVENDER = 0xFFC9B6FF;
constexpr uint32_t PURPLE = 0xFF9C84E8;
constexpr uint32_t MINT = 0xFF8EE3C8;
constexpr uint32_t CREAM = 0xFFFFF6D5;
constexpr uint32_t YELLOW = 0xFFFFDA67;
constexpr uint32_t ORANGE = 0xFFFF9A3C;
constexpr uint32_t BLUSH = 0xAAFF7FA8;

// Mixes the three colour channels towards 255 by t and keeps alpha. With t = 0.35 a channel of 132
// becomes 132 * 0.65 + 89.25, rounded to 175. t must stay within 0..1, or a channel could spill
// into its neighbour.
uint32_t lighter(uint32_t argb, double t) {
    uint32_t out = argb & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const double v = ((argb >> shift) & 0xFF) * (1 - t) + 255 * t;
        out |= static_cast<uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

// Pads to four digits for k below 100: 3 gives "0003" and 12 gives "0012", so names sort in frame
// order.
std::string frameName(const std::string& prefix, int k) {
    return prefix + (k < 10 ? "000" : "00") + std::to_string(k);
}

// An outlined blob: the dark ring first, the soft gradient body inside.
void blob(Canvas& c, double cx, double cy, double rx, double ry, uint32_t fill) {
    c.fillEllipse(cx, cy, rx + 1.2, ry + 1.2, Paint::solid(OUTLINE));
    // y grows downwards, so the light spot sits up and to the left of the centre.
    c.fillEllipse(cx, cy, rx, ry, Paint::radial(lighter(fill, 0.55), fill, cx - rx * 0.35, cy - ry * 0.4, rx * 1.3));
}

// gap is the distance from the middle to one eye, not between the eyes. A closed right eye becomes
// two strokes meeting in a peak.
void eyes(Canvas& c, double cx, double cy, double gap, double r, bool closedRight = false) {
    c.fillCircle(cx - gap, cy, r, Paint::solid(OUTLINE));
    c.fillCircle(cx - gap + r * 0.35, cy - r * 0.35, r * 0.35, Paint::solid(WHITE));
    if (closedRight) {
        c.drawLine(cx + gap - r, cy + r * 0.2, cx + gap, cy - r * 0.5, 1.1, Paint::solid(OUTLINE));
        c.drawLine(cx + gap, cy - r * 0.5, cx + gap + r, cy + r * 0.2, 1.1, Paint::solid(OUTLINE));
    } else {
        c.fillCircle(cx + gap, cy, r, Paint::solid(OUTLINE));
        c.fillCircle(cx + gap + r * 0.35, cy - r * 0.35, r * 0.35, Paint::solid(WHITE));
    }
}

// The jellyfish: a dome, curly tentacles, a scratching tentacle and a growing blush.
void mokopi(AtlasWriter& atlas) {
    constexpr int FRAMES = 8;
    for (int k = 0; k < FRAMES; ++k) {
        Canvas c(70, 52);
        // Dividing by FRAMES - 1 lets t reach exactly 1 in the last frame, where the blush is
        // strongest.
        const double t = k / static_cast<double>(FRAMES - 1);
        // Half a sine wave: the body is upright in the first and last frames and leans most, by
        // about 2.9, in frames 3 and 4.
        const double tilt = std::sin(t * M_PI) * 3;
        for (int i = 0; i < 5; ++i) {
            const double x = 22 + i * 6.5 + tilt * 0.3;
            // Adding i to the phase keeps neighbouring tentacles out of step.
            const double sway = std::sin(k * 0.9 + i) * 1.6;
            // Both dark strokes go down before the pink ones; otherwise the second segment's
            // outline would cut across the pink at the joint.
            c.drawLine(x, 30, x + sway, 40, 2.8, Paint::solid(OUTLINE));
            c.drawLine(x + sway, 40, x - sway * 0.6, 48, 2.8, Paint::solid(OUTLINE));
            c.drawLine(x, 30, x + sway, 40, 1.4, Paint::solid(SOFT_PINK));
            c.drawLine(x + sway, 40, x - sway * 0.6, 48, 1.4, Paint::solid(SOFT_PINK));
        }
        // The dome: the upper half of an ellipse closed by a soft rim.
        const auto dome = [&](double rx, double ry) {
            std::vector<Canvas::Vec2> points;
            for (int a = 0; a <= 24; ++a) {
                // The angle runs from pi to 2 pi, where the sine is not positive, so the points go
                // from the left end over the top to the right end. With a radius of 21.2 the top
                // lies at y = 8.8.
                const double angle = M_PI + M_PI * a / 24.0;
                points.push_back({35 + tilt + rx * std::cos(angle), 30 + ry * std::sin(angle)});
            }
            return points;
        };
        c.fillPolygon(dome(21.2, 21.2), Paint::solid(OUTLINE));
        c.fillPolygon(dome(19.8, 19.8), Paint::radial(lighter(SOFT_PINK, 0.6), SOFT_PINK, 29 + tilt, 16, 24));
        // Drawn after tentacles and dome, the rim hides the dome's straight lower edge and the
        // tentacle roots at y = 30.
        c.fillEllipse(35 + tilt, 30, 21.2, 3.4, Paint::solid(OUTLINE));
        c.fillEllipse(35 + tilt, 29.6, 19.8, 2.0, Paint::solid(lighter(PINK, 0.2)));
        c.fillEllipse(27 + tilt, 16, 5, 2.5, Paint::solid(0x88FFFFFF));
        // The wink holds for the last two frames, 6 and 7.
        eyes(c, 35 + tilt, 22, 6.5, 2.2, k >= FRAMES - 2);
        c.drawLine(32 + tilt, 27, 35 + tilt, 28.5, 1.1, Paint::solid(OUTLINE));
        c.drawLine(35 + tilt, 28.5, 38 + tilt, 27, 1.1, Paint::solid(OUTLINE));
        // The alpha grows from 0x55 to 0xAA over the clip, 85 to 170, and replaces the alpha
        // stored in BLUSH, which is masked off below.
        const uint32_t blushAlpha = static_cast<uint32_t>(0x55 + 0x55 * t) << 24;
        c.fillEllipse(25 + tilt, 26, 4, 2.2, Paint::solid(blushAlpha | (BLUSH & 0xFFFFFF)));
        c.fillEllipse(45 + tilt, 26, 4, 2.2, Paint::solid(blushAlpha | (BLUSH & 0xFFFFFF)));
        // The scratching tentacle curls up to the side of the dome and rubs it.
        const double reach = std::min(1.0, t * 2);
        // reach is capped at 1 from frame 4 on, so after the arm is up this small sine alone moves
        // its tip against the dome.
        const double rub = std::sin(k * 1.7) * 1.2;
        const double mx = 58 + tilt, my = 30 - reach * 6;
        const double hx = 55 + tilt - reach * 2, hy = 30 - reach * 14 + rub;
        // The whole arm is drawn wide and dark, then again narrower in pink, so the elbow shows no
        // dark seam.
        for (const auto& [w, color] : {std::pair{3.0, OUTLINE}, std::pair{1.6, SOFT_PINK}}) {
            c.drawLine(52 + tilt, 30, mx, my, w, Paint::solid(color));
            c.drawLine(mx, my, hx, hy, w, Paint::solid(color));
        }
        // The sparkles start in frame 3 with arms of 1.5 and grow to 2.7 in frame 7; they do not
        // follow the tilt.
        if (k >= 3) {
            // Little sparkles of the laugh.
            const double s = 1.5 + (k - 3) * 0.3;
            c.drawLine(62 - s, 8, 62 + s, 8, 1.0, Paint::solid(YELLOW));
            c.drawLine(62, 8 - s, 62, 8 + s, 1.0, Paint::solid(YELLOW));
            c.drawLine(8 - s, 12, 8 + s, 12, 1.0, Paint::solid(YELLOW));
            c.drawLine(8, 12 - s, 8, 12 + s, 1.0, Paint::solid(YELLOW));
        }
        atlas.add(frameName("mokopi_tehehe", k), c, false);
    }
}

// A small bat flapping its wings.
void komori(AtlasWriter& atlas) {
    for (int k = 0; k < 4; ++k) {
        Canvas c(44, 20);
        // The four frames give 0, 5, 0 and -5, so the step from the last frame back to the first
        // is as even as the others.
        const double flap = std::sin(k * M_PI / 2) * 5;
        // One wing outline serves both sides: side mirrors its x offsets about the body.
        for (int side : {-1, 1}) {
            const double ox = 22 + side * 6;
            const std::vector<Canvas::Vec2> wing = {
                {ox, 9}, {ox + side * 9, 3 - flap}, {ox + side * 16, 6 - flap * 0.6},
                {ox + side * 13, 12}, {ox + side * 9, 10.5}, {ox + side * 5, 13}};
            std::vector<Canvas::Vec2> ring;
            // The outline pushes points outwards by 0.8, upwards for those above y = 9 and
            // downwards for the rest.
            for (const auto& p : wing) ring.push_back({p.x + side * 0.8, p.y + (p.y < 9 ? -0.8 : 0.8)});
            c.fillPolygon(ring, Paint::solid(OUTLINE));
            c.fillPolygon(wing, Paint::vertical(lighter(PURPLE, 0.35), PURPLE, 0, 14));
        }
        // The body comes after the wings and covers their inner ends, which lie 6 from the centre
        // inside a radius of 6.5.
        blob(c, 22, 10, 6.5, 6, LAVENDER);
        c.fillPolygon({{17.5, 6}, {18.5, 1.5}, {20.5, 5}}, Paint::solid(OUTLINE));
        c.fillPolygon({{26.5, 6}, {25.5, 1.5}, {23.5, 5}}, Paint::solid(OUTLINE));
        eyes(c, 22, 9.5, 2.4, 1.1);
        c.fillEllipse(22, 13, 1.4, 0.8, Paint::solid(PINK));
        atlas.add(frameName("komori", k), c, false);
    }
}

// A mint sprout creature hopping in place.
void mora(AtlasWriter& atlas) {
    for (int k = 0; k < 4; ++k) {
        Canvas c(36, 50);
        // The height goes 0, 3.5, 5, 3.5 and returns to 0 when the clip loops, so frame 0 is the
        // landing.
        const double hop = std::abs(std::sin(k * M_PI / 4)) * 5;
        // Width is multiplied and height divided by the same factor, so the flattened body keeps
        // its area.
        const double squash = k == 0 ? 1.08 : 1.0;
        // The shadow stays on the ground and narrows from 10 to 7 as the body rises; the other
        // parts subtract hop from their y.
        c.fillEllipse(18, 47, 10 - hop * 0.6, 2, Paint::solid(0x553B3350));
        blob(c, 18, 33 - hop, 13 * squash, 12 / squash, MINT);
        c.drawLine(18, 21 - hop, 18, 12 - hop, 2.6, Paint::solid(OUTLINE));
        c.drawLine(18, 21 - hop, 18, 12 - hop, 1.2, Paint::solid(lighter(MINT, 0.2)));
        blob(c, 13.5, 11 - hop, 4.5, 2.6, lighter(MINT, 0.1));
        blob(c, 22.5, 10 - hop, 4.5, 2.6, lighter(MINT, 0.1));
        eyes(c, 18, 32 - hop, 4.2, 1.7);
        c.fillEllipse(11.5, 36 - hop, 2.6, 1.5, Paint::solid(BLUSH));
        c.fillEllipse(24.5, 36 - hop, 2.6, 1.5, Paint::solid(BLUSH));
        c.fillEllipse(18, 37 - hop, 2.2, 1.4 + (k % 2) * 0.8, Paint::solid(OUTLINE));
        atlas.add(frameName("mora", k), c, false);
    }
}

// A round drum with a face, beating itself with two sticks.
void drum(AtlasWriter& atlas) {
    for (int k = 0; k < 4; ++k) {
        Canvas c(50, 28);
        // The sticks alternate, so the four frames hold two full beats.
        const bool leftDown = k % 2 == 0;
        c.fillRoundRect(8, 9, 34, 17, 5, Paint::solid(OUTLINE));
        // The body is inset by 1.5 on each side, which leaves the dark shape beneath visible as an
        // outline.
        c.fillRoundRect(9.5, 10.5, 31, 14, 4, Paint::vertical(lighter(ORANGE, 0.3), ORANGE, 10, 25));
        for (int i = 0; i < 4; ++i) c.drawLine(11 + i * 9, 12, 15.5 + i * 9, 23, 1.0, Paint::solid(CREAM));
        // The drumhead follows the cream strokes so that it covers their upper ends.
        c.fillEllipse(25, 9.5, 17.5, 4.2, Paint::solid(OUTLINE));
        c.fillEllipse(25, 9.5, 16, 3.0, Paint::solid(CREAM));
        eyes(c, 25, 17, 4.5, 1.5);
        c.drawLine(23, 20.5, 25, 21.5, 1.0, Paint::solid(OUTLINE));
        c.drawLine(25, 21.5, 27, 20.5, 1.0, Paint::solid(OUTLINE));
        // A lowered stick puts its tip at y = 10, on the drumhead; a raised one at y = 3.
        const double ly = leftDown ? 8 : 1, ry = leftDown ? 1 : 8;
        c.drawLine(4, ly - 1, 16, ly + 2, 2.2, Paint::solid(OUTLINE));
        c.fillCircle(16, ly + 2, 2.4, Paint::solid(OUTLINE));
        c.fillCircle(16, ly + 2, 1.4, Paint::solid(YELLOW));
        c.drawLine(46, ry - 1, 34, ry + 2, 2.2, Paint::solid(OUTLINE));
        c.fillCircle(34, ry + 2, 2.4, Paint::solid(OUTLINE));
        c.fillCircle(34, ry + 2, 1.4, Paint::solid(YELLOW));
        // The small impact mark appears on the side that has just struck.
        if (leftDown) c.drawLine(12, 5, 10, 3, 1.0, Paint::solid(OUTLINE));
        else c.drawLine(38, 5, 40, 3, 1.0, Paint::solid(OUTLINE));
        atlas.add(frameName("drum", k), c, false);
    }
}

}  // namespace

// The clips share one writer, so their frames end up in a single atlas, written once after the
// last clip is added.
void generateIntroAssets(const Context& ctx) {
    AtlasWriter atlas;
    mokopi(atlas);
    komori(atlas);
    mora(atlas);
    drum(atlas);
    atlas.write(ctx.outDir + "/atlases", "CharaIntro");
}

}  // namespace assetgen
