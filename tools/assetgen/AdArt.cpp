/*
 * Draws the advertising pictures in code and writes them as PNG files below the output directory.
 * Small helpers paint shared motifs, one function per picture composes them on its own canvas and
 * returns the encoded bytes, and generate writes the results. Later shapes cover earlier ones, so
 * each function goes from background to motifs to words. A stamp made from the format version and
 * the font path lets generate return early when the outputs are still fresh.
 */
#include "AdArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Art.h"
#include "FontFiles.h"
#include "OutputStamp.h"
#include "WordPainter.h"
#include "platform-server/ServerAssetFiles.h"
#include "runtime/native/AdNetworkAssets.h"
#include "tovaro/TovaroAssetFiles.h"

namespace assetgen {

using namespace art;

namespace {

// Bump when the pictures change for the same inputs.
constexpr const char* kFormatVersion = "ads-1";

// Builds the text style for these pictures, with one boldness for them all. The default maxWidth
// of 1e9 is far beyond any canvas here, so leaving it out sets no real limit.
WordPainter::Style words(double size, uint32_t fill, uint32_t ring = 0, double ringWidth = 0, double maxWidth = 1e9) {
    WordPainter::Style s;
    s.size = size;
    s.fill = fill;
    s.ring = ring;
    s.ringWidth = ringWidth;
    s.bold = 0.35;
    s.maxWidth = maxWidth;
    return s;
}

// The little "AD" tag every creative of the simulated network carries.
void adBadge(Canvas& c, WordPainter& w, double x, double y) {
    // The tag has a pen of its own, so its thinner line does not change the caller's pen. The word
    // is placed at the middle of the 22x13 plate, hence 11 and 6.5.
    Pen p(c);
    p.line = 1.2;
    p.roundRect(x, y, 22, 13, 3, p.flat(withAlpha(BLACK, 0.75)));
    w.draw(c, "AD", x + 11, y + 6.5, words(9, WHITE));
}

// The centre is (cx, cy) and r is half the width; the body is only 1.5 r high. The dimple and the
// gloss must follow the body, which would otherwise cover them.
void cushion(const Pen& p, double cx, double cy, double r, uint32_t color) {
    p.roundRect(cx - r, cy - r * 0.75, 2 * r, 1.5 * r, r * 0.6, p.shade(color, cy - r, cy + r));
    p.circle(cx, cy, r * 0.16, p.flat(darker(color, 0.15)), false);
    p.gloss(cx - r * 0.4, cy - r * 0.35, r * 0.4, r * 0.2);
}

// (x, y) is the top left corner of the square body, but the knobs reach 0.2 s further to the right
// and above. A piece at 18, 14 with s = 20 therefore extends to x = 42 and up to y = 10, so
// callers have to leave that room.
void puzzlePiece(const Pen& p, double x, double y, double s, uint32_t color) {
    p.roundRect(x, y, s, s, s * 0.18, p.shade(color, y, y + s));
    p.circle(x + s, y + s / 2, s * 0.2, p.shade(color, y, y + s));
    p.circle(x + s / 2, y, s * 0.2, p.shade(color, y - s * 0.2, y + s * 0.2));
}

std::string bannerCushion(WordPainter& w) {
    Canvas c(320, 50);
    Pen p(c);
    p.line = 1.6;
    p.rect(0, 0, 320, 50, p.vertical(lighter(SOFT_PINK, 0.4), SOFT_PINK, 0, 50));
    // Nine dots run from x = 30 to 318 in steps of 36, with heights cycling through 8, 24 and 40.
    for (int i = 0; i < 9; ++i) p.circle(30 + i * 36, 8 + (i % 3) * 16, 5, p.flat(withAlpha(WHITE, 0.45)), false);
    cushion(p, 40, 26, 18, PINK);
    cushion(p, 66, 30, 13, LAVENDER);
    w.draw(c, "ふわもちクッション", 178, 17, words(15, DARK_BROWN, WHITE, 1.4, 190));
    w.draw(c, "ただいま20%オフ！", 178, 36, words(11, RED, WHITE, 1.2, 190));
    p.roundRect(270, 14, 42, 22, 11, p.shade(ORANGE, 14, 36));
    w.draw(c, "見る", 291, 25, words(10, WHITE, darker(ORANGE, 0.4), 1));
    // The tag goes on last so that nothing painted here covers it.
    adBadge(c, w, 2, 2);
    return c.encodePng();
}

std::string bannerPuzzle(WordPainter& w) {
    Canvas c(320, 50);
    Pen p(c);
    p.line = 1.6;
    p.rect(0, 0, 320, 50, p.vertical(lighter(SKY, 0.3), SKY, 0, 50));
    // Six stars from x = 110 to 310, alternating between y = 8 and 40, start to the right of the
    // two puzzle pieces.
    for (int i = 0; i < 6; ++i) p.star(110 + i * 40, 8 + (i % 2) * 32, 4, 2, p.flat(withAlpha(YELLOW, 0.8)), false);
    puzzlePiece(p, 18, 14, 20, YELLOW);
    puzzlePiece(p, 44, 20, 16, MINT);
    w.draw(c, "ほっこりパズル", 170, 17, words(15, NAVY, WHITE, 1.4, 180));
    w.draw(c, "無料で毎日あそべる", 170, 36, words(11, NAVY, WHITE, 1.2, 180));
    p.roundRect(262, 14, 50, 22, 11, p.shade(GREEN, 14, 36));
    w.draw(c, "あそぶ", 287, 25, words(10, WHITE, darker(GREEN, 0.4), 1));
    adBadge(c, w, 2, 2);
    return c.encodePng();
}

std::string interstitialCard(WordPainter& w) {
    using A = rt::native::AdNetworkAssets;
    // The size comes from the runtime's own constants, so the picture agrees with what the runtime
    // declares. Holding it as double keeps W / 2 exact for an odd width.
    const double W = A::CARD_WIDTH, H = A::CARD_HEIGHT;
    Canvas c(W, H);
    Pen p(c);
    p.line = 2;
    p.roundRect(1, 1, W - 2, H - 2, 14, p.vertical(CREAM, lighter(YELLOW, 0.55), 0, H));
    p.roundRect(12, 44, W - 24, 190, 10, p.vertical(lighter(SKY, 0.35), SKY, 44, 234));
    p.circle(70, 90, 22, p.shade(YELLOW, 68, 112));
    // The pieces start at x = 40 to 208 and alternate between y = 150 and 174. The lower ones end
    // at 202, inside the sky panel that ends at 234.
    for (int i = 0; i < 5; ++i) puzzlePiece(p, 40 + i * 42, 150 + (i % 2) * 24, 28, i % 2 ? MINT : PINK);
    w.draw(c, "ほっこりパズル", W / 2, 26, words(20, NAVY, WHITE, 1.6, W - 40));
    w.draw(c, "1日5分のいやし時間", W / 2, 262, words(15, DARK_BROWN, 0, 0, W - 30));
    w.draw(c, "かわいいピースをそろえよう", W / 2, 288, words(12, DARK_GREY, 0, 0, W - 30));
    p.roundRect(50, 312, W - 100, 44, 22, p.shade(ORANGE, 312, 356));
    p.gloss(W / 2 - 30, 322, 40, 6, 0.4);
    w.draw(c, "いますぐ遊ぶ", W / 2, 334, words(16, WHITE, darker(ORANGE, 0.45), 1.5));
    adBadge(c, w, 10, 10);
    return c.encodePng();
}

std::string videoPicture(WordPainter& w) {
    using A = rt::native::AdNetworkAssets;
    const double W = A::VIDEO_WIDTH, H = A::VIDEO_HEIGHT;
    Canvas c(W, H);
    Pen p(c);
    p.line = 1.8;
    p.rect(0, 0, W, H, p.vertical(lighter(SKY, 0.45), SKY, 0, H));
    p.circle(W - 50, 46, 20, p.shade(YELLOW, 26, 66));
    // The hills are ellipses whose centres lie below the canvas, so just their tops show: H + 40 -
    // 90 leaves 50 pixels of the first and H + 50 - 90 leaves 40 of the second. The shading starts
    // at those same tops.
    p.ellipse(80, H + 40, 150, 90, p.shade(GREEN, H - 50, H + 40));
    p.ellipse(W - 40, H + 50, 130, 90, p.shade(LIME, H - 40, H + 50));
    // A cat-shaped cushion bouncing across the hills.
    p.polygon({{104, 108}, {110, 82}, {124, 100}}, p.flat(ORANGE));
    p.polygon({{156, 108}, {150, 82}, {136, 100}}, p.flat(ORANGE));
    // The body comes after the ears and hides their lower corners. It starts at y = 94 while the
    // ear tips are at 82, so 12 pixels stand out. The ears mirror each other around x = 130, the
    // body's centre.
    p.ellipse(130, 120, 34, 26, p.shade(ORANGE, 94, 146));
    p.circle(120, 116, 3, p.flat(OUTLINE), false);
    p.circle(140, 116, 3, p.flat(OUTLINE), false);
    p.gloss(118, 104, 12, 6);
    p.roundRect(8, 8, 86, 22, 11, p.flat(withAlpha(BLACK, 0.55)), false);
    w.draw(c, "動画広告", 51, 19, words(11, WHITE));
    return c.encodePng();
}

std::string closeButton() {
    const double S = rt::native::AdNetworkAssets::CLOSE_SIZE;
    Canvas c(S, S);
    Pen p(c);
    p.line = 2;
    p.circle(S / 2, S / 2, S / 2 - 2, p.shade(WHITE, 2, S - 2));
    // The cross runs from 32% to 68% of the size, which keeps it inside the disc at any size; with
    // S = 50 the ends are 16 and 34.
    const double a = S * 0.32, b = S - a;
    p.stroke(a, a, b, b, 3.2, p.flat(OUTLINE));
    p.stroke(b, a, a, b, 3.2, p.flat(OUTLINE));
    return c.encodePng();
}

std::string skipButton(WordPainter& w) {
    using A = rt::native::AdNetworkAssets;
    Canvas c(A::SKIP_WIDTH, A::SKIP_HEIGHT);
    Pen p(c);
    p.line = 1.5;
    // A corner radius of half the height gives fully round ends. Dividing by 2.0 keeps the half
    // that integer division would drop.
    p.roundRect(1, 1, A::SKIP_WIDTH - 2, A::SKIP_HEIGHT - 2, (A::SKIP_HEIGHT - 2) / 2.0,
                p.flat(withAlpha(BLACK, 0.6)));
    w.draw(c, "スキップ ▶", A::SKIP_WIDTH / 2.0, A::SKIP_HEIGHT / 2.0, words(12, WHITE, 0, 0, A::SKIP_WIDTH - 12));
    return c.encodePng();
}

// Paints a jellyfish with r as half its width. The four tentacles are stroked first so that the
// body hides their upper ends; they stand 0.4 r apart around cx, and their tips lean 2 pixels left
// and right in turn. The eyes and the gloss come after the body and the plain band, which would
// cover them.
void mascot(const Pen& p, double cx, double cy, double r) {
    for (int k = 0; k < 4; ++k) {
        const double x = cx - r * 0.6 + k * r * 0.4;
        p.stroke(x, cy + r * 0.3, x + (k % 2 ? 2 : -2), cy + r * 1.2, r * 0.16, p.flat(lighter(PINK, 0.3)));
    }
    p.ellipse(cx, cy, r, r * 0.8, p.shade(PINK, cy - r, cy + r * 0.5));
    p.rect(cx - r + 1, cy, 2 * r - 2, r * 0.3, p.flat(PINK), false);
    p.circle(cx - r * 0.35, cy - r * 0.05, r * 0.1, p.flat(OUTLINE), false);
    p.circle(cx + r * 0.35, cy - r * 0.05, r * 0.1, p.flat(OUTLINE), false);
    p.gloss(cx - r * 0.4, cy - r * 0.45, r * 0.35, r * 0.18);
}

std::string houseBanner(WordPainter& w) {
    Canvas c(320, 50);
    Pen p(c);
    p.line = 1.6;
    p.rect(0, 0, 320, 50, p.vertical(0xFF65B6FF, 0xFF339CFF, 0, 50));
    // Stripes 10 wide repeat every 20 pixels, and 16 of them span the whole width of 320.
    for (int i = 0; i < 16; ++i) p.rect(i * 20, 0, 10, 50, p.flat(withAlpha(WHITE, 0.07)), false);
    p.rect(0, 0, 320, 2, p.flat(withAlpha(WHITE, 0.6)), false);
    mascot(p, 28, 22, 15);
    w.draw(c, "トバロのゲームをもっと遊ぼう！", 150, 18, words(13, WHITE, 0xFF1A1A71, 1.6, 200));
    w.draw(c, "無料ゲームがいっぱい", 150, 36, words(10, 0xFFFFF6D5, 0xFF1A1A71, 1.2, 200));
    p.roundRect(254, 12, 60, 26, 13, p.shade(YELLOW, 12, 38));
    w.draw(c, "一覧へ ▶", 284, 25, words(10, 0xFF1A1A71, 0, 0, 54));
    return c.encodePng();
}

// Paints one banner of the local server from its colour, title and catch line. The index picks the
// motif and is the banner's position in MINI_BANNERS, so reordering that list also moves the
// motifs. Any index from 2 up gets the puzzle piece.
std::string miniBanner(WordPainter& w, const platform_server::ServerAssetFiles::MiniBanner& b, int index) {
    using S = platform_server::ServerAssetFiles;
    Canvas c(S::WIDTH, S::HEIGHT);
    Pen p(c);
    p.line = 1.4;
    p.roundRect(1, 1, S::WIDTH - 2, S::HEIGHT - 2, 8, p.vertical(lighter(b.color, 0.45), b.color, 0, S::HEIGHT));
    // One small motif per game: a cup, a jellyfish, a puzzle piece.
    if (index == 0) {
        p.roundRect(10, 16, 22, 20, 5, p.shade(WHITE, 16, 36));
        p.ring(34, 25, 5, 2, p.flat(OUTLINE));
        p.polyline({{16, 12}, {18, 8}, {16, 4}}, 1.4, p.flat(withAlpha(WHITE, 0.9)));
    } else if (index == 1) {
        mascot(p, 22, 22, 12);
    } else {
        puzzlePiece(p, 10, 14, 20, YELLOW);
    }
    w.draw(c, b.title, 98, 19, words(12, DARK_BROWN, WHITE, 1.2, 110));
    w.draw(c, b.catchCopy, 98, 36, words(9, DARK_GREY, 0, 0, 110));
    return c.encodePng();
}

}  // namespace

// Lists the output paths first, asks the stamp whether they are fresh, and draws only if they are
// not. The order of the first seven paths matters, because the writes below address them by
// number.
void AdArt::generate(const Context& ctx) {
    const std::string fontFile = FontFiles::proportionalGothic(ctx);
    OutputStamp stamp(ctx.outDir, "ads", std::string(kFormatVersion) + "|" + fontFile);
    const std::string adDir = ctx.outDir + "/" + rt::native::AdNetworkAssets::DIR + "/";
    const std::string serverDir = ctx.outDir + "/" + platform_server::ServerAssetFiles::DIR + "/";
    std::vector<std::string> outputs = {adDir + rt::native::AdNetworkAssets::BANNERS[0],
                                        adDir + rt::native::AdNetworkAssets::BANNERS[1],
                                        adDir + rt::native::AdNetworkAssets::INTERSTITIAL,
                                        adDir + rt::native::AdNetworkAssets::VIDEO,
                                        adDir + rt::native::AdNetworkAssets::CLOSE,
                                        adDir + rt::native::AdNetworkAssets::SKIP,
                                        ctx.outDir + "/" + tovaro::TovaroAssetFiles::SELF_BANNER};
    // The mini banners are appended after the fixed seven, so a longer list does not shift
    // outputs[0] to outputs[6].
    for (const auto& b : platform_server::ServerAssetFiles::MINI_BANNERS) outputs.push_back(serverDir + b.image);
    // Returning here comes before the painter is built from the font file and before any drawing.
    if (stamp.isFresh(outputs)) return;
    WordPainter w(fontFile);
    writeIfChanged(outputs[0], bannerCushion(w));
    writeIfChanged(outputs[1], bannerPuzzle(w));
    writeIfChanged(outputs[2], interstitialCard(w));
    writeIfChanged(outputs[3], videoPicture(w));
    writeIfChanged(outputs[4], closeButton());
    writeIfChanged(outputs[5], skipButton(w));
    writeIfChanged(outputs[6], houseBanner(w));
    int index = 0;
    for (const auto& b : platform_server::ServerAssetFiles::MINI_BANNERS)
        writeIfChanged(serverDir + b.image, miniBanner(w, b, index++));
    // Recorded after the last write, so an exception on the way leaves this run unrecorded.
    stamp.record();
}

void generateAdAssets(const Context& ctx) { AdArt::generate(ctx); }

}  // namespace assetgen
