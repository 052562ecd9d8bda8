/*
 * Builds the animation archives by registering drawn parts and then posing them with keyed layers.
 * The generator walks the catalogue's archive names, skips those whose stamp is fresh, and builds
 * the others through the resident bundle or the fever announcement. Layers refer to parts by name,
 * so the strings given to addPart and to the clip builders must agree. The small key helpers take
 * and return a key by value, which lets a pose be composed by nesting them around a frame at the
 * feet.
 */
#include "GameAnimations.h"

#include <cmath>

#include "Art.h"
#include "Catalogue.h"
#include "CharacterArt.h"
#include "FontFiles.h"
#include "OutputStamp.h"

namespace assetgen {

using namespace art;
using Key = AnimArchiveWriter::Key;
using Layer = AnimArchiveWriter::Layer;
using Animation = AnimArchiveWriter::Animation;

namespace {

// Part of each archive's stamp key. The key holds names and not drawing code, so a changed pose or
// picture needs a new value here to reach archives already written.
constexpr const char* kFormatVersion = "game-anim-1";
// Blank space on each side of a figure's canvas. The anchor shifts by the same amount, so changing
// it does not move the figure in its clip.
constexpr double MARGIN = 8;
constexpr double UNIT = GameAnimations::CLIP_WIDTH / CharacterArt::BOX_WIDTH;
// Every layer of a figure turns about its feet, which stand on the middle of the box's bottom.
constexpr double FOOT_X = GameAnimations::CLIP_WIDTH / 2;
constexpr double FOOT_Y = GameAnimations::CLIP_HEIGHT;

// The resting pose on a frame: the anchor on the foot point, moved by dx and dy. Negative dy lifts
// the figure.
Key at(int frame, double dx = 0, double dy = 0) {
    Key k;
    k.frame = frame;
    k.x = FOOT_X + dx;
    k.y = FOOT_Y + dy;
    return k;
}

// Multiplies into the key's scale, so nested calls combine, whereas turned and faded overwrite
// what was there.
Key scaled(Key k, double sx, double sy) {
    k.scaleX *= sx;
    k.scaleY *= sy;
    return k;
}

Key turned(Key k, double degrees) {
    k.rotation = degrees;
    return k;
}

// Also switches off tweening for this key, since visibility is a step and not something to blend.
Key shown(Key k, bool visible) {
    k.visible = visible;
    k.tween = false;
    return k;
}

Key faded(Key k, double alpha) {
    k.alpha = alpha;
    return k;
}

// The keys of every layer of a figure, mirrored for a leftward walk.
std::vector<Key> mirrored(std::vector<Key> keys, bool left) {
    if (left)
        for (auto& k : keys) {
            // A negative scaleX flips the part about its anchor. The rotation must change sign
            // too: a lean of -3 degrees to one side becomes 3 to the other. x stays as it is
            // because the walk's keys have no sideways offset.
            k.scaleX = -k.scaleX;
            k.rotation = -k.rotation;
        }
    return keys;
}

// Draws body, closed eyes and open mouth on canvases of equal size with the same anchor. Given the
// same key, the three therefore line up without offsets of their own.
void addFigureParts(AnimArchiveWriter& w, const std::string& kind) {
    const double cw = GameAnimations::CLIP_WIDTH + 2 * MARGIN, ch = GameAnimations::CLIP_HEIGHT + 2 * MARGIN;
    const CharacterArt::Layer layers[] = {CharacterArt::Layer::Body, CharacterArt::Layer::Blink, CharacterArt::Layer::Mouth};
    const char* suffix[] = {"_body", "_blink", "_mouth"};
    for (int i = 0; i < 3; ++i) {
        Canvas c(cw, ch, 1);
        // The vertical origin is chosen so that the point half a unit below FEET_Y falls on the
        // anchor's height, MARGIN + FOOT_Y.
        CharacterArt::draw(Pen(c, MARGIN, MARGIN + FOOT_Y - CharacterArt::FEET_Y * UNIT - 0.5 * UNIT, UNIT), kind, layers[i]);
        w.addPart(kind + suffix[i], c, MARGIN + FOOT_X, MARGIN + FOOT_Y);
    }
}

void addSharedParts(AnimArchiveWriter& w) {
    Canvas shadow(60, 14, 1);
    shadow.fillEllipse(30, 7, 28, 6, Canvas::Paint::radial(withAlpha(OUTLINE, 0.35), withAlpha(OUTLINE, 0), 30, 7, 28));
    w.addPart("shadow", shadow, 30, 7);
    Canvas sparkle(28, 28, 1);
    Pen p(sparkle);
    p.line = 1.4;
    p.star(14, 14, 12, 5, p.vertical(0xFFFFFBE0, 0xFFFFD24E, 2, 26));
    w.addPart("sparkle", sparkle, 14, 14);
}

Layer layer(const std::string& part, std::vector<Key> keys) { return Layer{part, std::move(keys)}; }

// Derives the shadow from a figure's keys. Frame, x and scaleX are kept, while rotation, lift and
// vertical squash are reset, so the shadow stays flat on the ground when the body hops or leans.
Layer shadowLayer(std::vector<Key> keys) {
    for (auto& k : keys) {
        k.rotation = 0;
        k.y = FOOT_Y - 2;
        k.scaleY = 1;
    }
    return layer("shadow", std::move(keys));
}

Animation standing(const std::string& id, const std::string& kind) {
    // A slow breath: widest and lowest on frame 6, back at rest on frame 11, so a repeat begins
    // from the pose it ended in.
    const std::vector<Key> body{at(0), scaled(at(6), 1.04, 0.95), at(11)};
    return {id, GameAnimations::CLIP_WIDTH, GameAnimations::CLIP_HEIGHT, 12, 12, true,
            {shadowLayer({at(0), scaled(at(6), 1.06, 1), at(11)}), layer(kind + "_body", body),
             layer(kind + "_blink", {shown(at(0), false), shown(at(8), true), shown(at(10), false)})}};
}

Animation walking(const std::string& id, const std::string& kind, bool left) {
    // Two hops with the lean changing sides between them. The last key is already on the way down:
    // lift goes from 6 on frame 6 to 2 on frame 7, then 0 when frame 0 comes round again, and the
    // lean runs 0, -2, -3.
    const std::vector<Key> body{turned(at(0), -3), at(2, 0, -6), turned(at(4), 3), at(6, 0, -6), turned(at(7, 0, -2), -2)};
    // Narrower on frames 2 and 6, where the body is highest.
    std::vector<Key> shadow{at(0), scaled(at(2), 0.8, 1), at(4), scaled(at(6), 0.8, 1), at(7)};
    // The blink layer has a single hidden key, so the eyes stay open for the whole walk.
    return {id, GameAnimations::CLIP_WIDTH, GameAnimations::CLIP_HEIGHT, 8, 12, true,
            {shadowLayer(shadow), layer(kind + "_body", mirrored(body, left)),
             layer(kind + "_blink", mirrored({shown(at(0), false)}, left))}};
}

Animation appearing(const std::string& id, const std::string& kind) {
    // Grows from a tenth of its size past full size to 1.2, dips to about 0.9, then settles at 1
    // by frame 12.
    const std::vector<Key> body{faded(scaled(at(0), 0.1, 0.1), 0), scaled(at(4), 1.2, 1.2), scaled(at(7), 0.92, 0.9),
                                scaled(at(10), 1.04, 1.04), at(12), at(17)};
    Animation a{id, GameAnimations::CLIP_WIDTH, GameAnimations::CLIP_HEIGHT, 18, 12, false,
                {shadowLayer({scaled(at(0), 0.1, 1), at(4)})}};
    // Sparkles burst out from behind the figure as it pops up.
    const double dirs[][2] = {{-40, -70}, {36, -80}, {44, -30}, {-44, -24}};
    // The starts are staggered over frames 2 to 5, while the four sparkles share frame 14 as their
    // end. The hidden key on frame 0 keeps each one out of sight until its start.
    for (int i = 0; i < 4; ++i) {
        Key start = faded(scaled(at(2 + i, 0, -40), 0.3, 0.3), 1);
        Key end = faded(turned(at(14, dirs[i][0], dirs[i][1]), 90), 0);
        a.layers.push_back(layer("sparkle", {shown(at(0), false), start, end}));
    }
    // Pushed after the sparkles because the list order is the stacking order, back to front.
    a.layers.push_back(layer(kind + "_body", body));
    a.layers.push_back(layer(kind + "_blink", {shown(at(0), false), shown(at(13), true), shown(at(15), false)}));
    return a;
}

Animation talking(const std::string& id, const std::string& kind) {
    const std::vector<Key> body{at(0), scaled(at(3), 1.02, 0.97), at(6), scaled(at(9), 1.02, 0.97), at(11)};
    // The mouth follows the body's squash frame by frame and opens every other pair of frames.
    std::vector<Key> mouth;
    for (int f = 0; f < 12; ++f) {
        // A triangle wave matching the body's keys: 0 on frame 0, 1 on 3, 0 on 6, 1 on 9, 0 on 11.
        // The last leg is two frames long, hence the division by 2. Frame 4 gives 2/3, so the
        // mouth is scaled by about 1.013 and 0.98. Changing the squash in body means changing the
        // factors 0.02 and 0.03 here.
        const double phase = f <= 3 ? f / 3.0 : f <= 6 ? (6 - f) / 3.0 : f <= 9 ? (f - 6) / 3.0 : (11 - f) / 2.0;
        Key k = scaled(at(f), 1 + 0.02 * phase, 1 - 0.03 * phase);
        // True on frames 0, 1, 4, 5, 8 and 9.
        k.visible = (f / 2) % 2 == 0;
        mouth.push_back(k);
    }
    return {id, GameAnimations::CLIP_WIDTH, GameAnimations::CLIP_HEIGHT, 12, 12, true,
            {shadowLayer(body), layer(kind + "_body", body), layer(kind + "_mouth", mouth)}};
}

Animation showcase(const std::string& id, const std::string& kind) {
    // Rocks about the feet from -6 to 6 degrees and back. The shadow made from the same keys drops
    // the rotation and lies still.
    const std::vector<Key> body{turned(at(0), -6), turned(at(12), 6), turned(at(23), -6)};
    return {id, GameAnimations::CLIP_WIDTH, GameAnimations::CLIP_HEIGHT, 24, 12, true,
            {shadowLayer(body), layer(kind + "_body", body),
             layer(kind + "_blink", {shown(turned(at(0), -6), false), shown(turned(at(16), 2), true),
                                     shown(turned(at(18), 4), false)})}};
}

}  // namespace

AnimArchiveWriter GameAnimations::characterBundle(int kinds) {
    AnimArchiveWriter w;
    addSharedParts(w);
    for (const auto& kind : Catalogue::residentKinds()) {
        // Stopping at the first id outside the range relies on the table being sorted by id.
        if (kind.id >= kinds) break;
        const std::string& english = kind.englishName;
        const std::string& action = kind.actionName;
        addFigureParts(w, english);
        w.addAnimation(showcase(english, english));
        // A kind gets either the two walks or the standing clip, and the appear and talk clips
        // depend on flags of their own.
        if (kind.walks) {
            w.addAnimation(walking("walk_" + action + "_right", english, false));
            w.addAnimation(walking("walk_" + action + "_left", english, true));
        } else {
            w.addAnimation(standing("stop_" + action, english));
        }
        if (kind.appear) w.addAnimation(appearing("appear_" + action, english));
        if (kind.talk) w.addAnimation(talking("talk_" + action, english));
    }
    return w;
}

AnimArchiveWriter GameAnimations::feverAnnouncement(WordPainter& words) {
    AnimArchiveWriter w;
    addSharedParts(w);
    Canvas burst(320, 320, 1);
    {
        Pen p(burst);
        // Sixteen rays, 22.5 degrees apart. Each spans 0.24 radians, about 13.75 degrees, which
        // leaves a gap of 8.75 between neighbours.
        for (int i = 0; i < 16; ++i) {
            const double a = i * 3.14159265 / 8;
            const uint32_t c = i % 2 == 0 ? withAlpha(0xFFFFE27A, 0.9) : withAlpha(0xFFFF9E6E, 0.85);
            p.polygon({{160, 160}, {160 + 160 * std::cos(a - 0.12), 160 + 160 * std::sin(a - 0.12)},
                       {160 + 160 * std::cos(a + 0.12), 160 + 160 * std::sin(a + 0.12)}},
                      p.flat(c), false);
        }
        // Painted after the rays to cover the point where their tips meet with a glow that fades
        // out at radius 60.
        p.circle(160, 160, 60, Paint::radial(0xFFFFFFFF, withAlpha(0xFFFFF4C4, 0), 160, 160, 60), false);
    }
    w.addPart("burst", burst, 160, 160);
    Canvas title(540, 150, 1);
    WordPainter::Style style;
    style.size = 96;
    style.ring = OUTLINE;
    style.ringWidth = 9;
    style.bold = 3;
    // Leaves 10 units free on each side of the 540 wide canvas.
    style.maxWidth = 520;
    words.drawGradient(title, "フィーバー!!", 270, 75, style, 0xFFFFF4A0, 0xFFFF6F4E);
    w.addPart("title", title, 270, 75);

    Animation a{"baito_fever", 560, 300, 48, 24, false, {}};
    // Positions here are absolute in the 560 by 300 clip, whose centre is 280, 150; the foot-based
    // helper does not apply.
    auto k = [](int frame, double x, double y, double s, double r = 0, double alpha = 1) {
        Key key;
        key.frame = frame;
        key.x = x;
        key.y = y;
        key.scaleX = key.scaleY = s;
        key.rotation = r;
        key.alpha = alpha;
        return key;
    };
    a.layers.push_back(layer("burst", {k(0, 280, 150, 0.1, 0, 0), k(8, 280, 150, 1.1, 45), k(47, 280, 150, 1.2, 180, 0.8)}));
    // The title drops in from triple size, bounces through 0.9 and 1.08, rests from frame 12 to 30
    // and pulses once before frame 42.
    a.layers.push_back(layer("title", {k(0, 280, 150, 3, -8, 0), k(6, 280, 150, 0.9, 2), k(9, 280, 150, 1.08, 0),
                                       k(12, 280, 150, 1), k(30, 280, 150, 1), k(36, 280, 150, 1.06), k(42, 280, 150, 1)}));
    const double sparks[][2] = {{60, 40}, {500, 50}, {80, 260}, {480, 250}, {280, 20}, {280, 285}};
    // Each spark leaves the centre one frame after the one before, on frames 6 to 11, reaches its
    // place 18 frames later and fades by frame 47.
    for (int i = 0; i < 6; ++i) {
        a.layers.push_back(layer("sparkle", {shown(k(0, 280, 150, 0.2), false), k(6 + i, 280, 150, 0.4),
                                             k(24 + i, sparks[i][0], sparks[i][1], 1.4, 180, 1),
                                             k(47, sparks[i][0], sparks[i][1], 0.8, 270, 0)}));
    }
    w.addAnimation(std::move(a));
    return w;
}

void GameAnimations::generate(const Context& ctx) {
    const std::string fontFile = FontFiles::proportionalGothic(ctx);
    for (const auto& name : Catalogue::animArchives()) {
        const std::string path = ctx.outDir + "/anims/" + name + ".zip";
        std::string key = std::string(kFormatVersion) + "|" + name + "|" + fontFile;
        // The clip ids of every kind go into every archive's key, so a change to one resident
        // makes them all stale, the fever archive included.
        for (const auto& kind : Catalogue::residentKinds())
            for (const auto& id : kind.clipIds()) key += "|" + id;
        const OutputStamp stamp(ctx.outDir, "anim_" + name, key);
        if (stamp.isFresh({path})) continue;
        if (name == "baito_fever") {
            WordPainter words(fontFile);
            feverAnnouncement(words).write(path);
        } else {
            // The catalogue's spelling of the name is what is compared here. Any other name except
            // baito_fever gets the whole resident table.
            characterBundle(name == "chara_budles" ? Catalogue::firstGameResidentKinds()
                                                   : static_cast<int>(Catalogue::residentKinds().size()))
                .write(path);
        }
        // Reached only when the archive has been written without an exception, so a failed run
        // leaves it stale.
        stamp.record();
    }
}

}  // namespace assetgen
