/*
 * Renders small stages into an offscreen target, reads the pixels back and compares them with
 * colours and positions worked out by hand. The letterboxed fixture maps a stage point (x, y) to
 * the pixel (2x, 88 + 2y), and the pixel coordinates in its tests follow from that. The atlas
 * fixture adds a sheet read straight from its file, against which drawn regions are checked texel
 * for texel. Tests change the stage first and then draw, since a bitmap shows the state at the
 * time of its own render.
 */
#include "runtime/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/display/Texture.h"

namespace rt {
namespace {

// Drops the alpha byte, so that pixels can be compared with plain 0xRRGGBB colours.
uint32_t rgb(const Bitmap& b, int x, int y) { return b.getPixel(x, y) & 0xFFFFFF; }

std::string at(int x, int y) { return "(" + numberToString(x) + ", " + numberToString(y) + ")"; }

// Every pixel of the rectangle has the colour; reports the first that does not.
::testing::AssertionResult filled(const Bitmap& b, int x0, int y0, int x1, int y1, uint32_t color) {
    // Both ends are inclusive: a quad 40 pixels wide from x 20 is checked as 20 to 59. A range
    // whose end lies before its start has no pixels and passes.
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (rgb(b, x, y) != color) {
                return ::testing::AssertionFailure() << "pixel " << at(x, y) << " is " << std::hex << rgb(b, x, y)
                                                     << ", not " << color;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Compares channel by channel, since blending may round each of them differently; a difference in
// the whole number would say little about how close two colours are.
bool near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    for (int shift : {16, 8, 0}) {
        const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

// A phone screen taller than the stage: the 320 x 480 stage at scale 2 with bands of 88 pixels.
class LetterboxedRenderer : public ::testing::Test {
protected:
    LetterboxedRenderer() : renderer(Renderer::createOffscreen(640, 1136)), stage(std::make_shared<Stage>(320, 480)) {
        // 640 pixels over 320 points is a scale of 2, so the stage takes 960 rows, and 88 + 960 +
        // 88 makes up the 1136 of the target.
        renderer->setViewPort({0, 88, 640, 960});
        renderer->setStageSize(320, 480);
        stage->setColor(0xFFFFFF);
    }
    // Adds the quad in front of what is already on the stage. The stage holds it too, so callers
    // that need no changes can ignore the result.
    QuadPtr addQuad(double x, double y, double w, double h, uint32_t color) {
        auto q = std::make_shared<Quad>(w, h, color);
        q->setPosition(x, y);
        stage->addChild(q);
        return q;
    }
    // Renders the stage as it is now and returns the whole target, bands included.
    Bitmap draw() {
        renderer->render(*stage);
        return renderer->readPixels();
    }
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Stage> stage;
};

TEST_F(LetterboxedRenderer, QuadLandsAtContentScaleBetweenBlackBands) {
    EXPECT_EQ(renderer->contentScaleFactor(), 2.0);
    addQuad(10, 10, 20, 20, 0xFF0000);
    const Bitmap b = draw();
    ASSERT_EQ(b.width(), 640);
    ASSERT_EQ(b.height(), 1136);
    EXPECT_TRUE(filled(b, 0, 0, 639, 87, 0x000000));
    EXPECT_TRUE(filled(b, 0, 1048, 639, 1135, 0x000000));
    // The quad's (10, 10) lands at pixel (20, 88 + 20), and its 20 points cover 40 pixels each
    // way.
    EXPECT_TRUE(filled(b, 20, 108, 59, 147, 0xFF0000));
    // The stage colour right around the quad and at the stage's corners.
    EXPECT_TRUE(filled(b, 19, 108, 19, 147, 0xFFFFFF));
    EXPECT_TRUE(filled(b, 60, 108, 60, 147, 0xFFFFFF));
    EXPECT_TRUE(filled(b, 20, 107, 59, 107, 0xFFFFFF));
    EXPECT_TRUE(filled(b, 20, 148, 59, 148, 0xFFFFFF));
    EXPECT_EQ(rgb(b, 0, 88), 0xFFFFFFu);
    EXPECT_EQ(rgb(b, 639, 1047), 0xFFFFFFu);
    EXPECT_EQ(b.getPixel(0, 0) >> 24, 0xFFu);  // the target is opaque
    // The one call is the quad's; filling the stage colour is not counted.
    EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(LetterboxedRenderer, NothingOfTheStageSpillsIntoTheBands) {
    // Without a cut at the viewport this quad would start at pixel row 68, inside the upper band.
    // The next one would run down to row 1107, inside the lower band.
    addQuad(-10, -10, 30, 30, 0x00FF00);
    addQuad(300, 470, 40, 40, 0x0000FF);
    const Bitmap b = draw();
    // The corner pixels of the viewport do have the quads' colours, so the quads were cut and not
    // dropped.
    EXPECT_EQ(rgb(b, 0, 88), 0x00FF00u);
    EXPECT_TRUE(filled(b, 0, 0, 639, 87, 0x000000));
    EXPECT_EQ(rgb(b, 639, 1047), 0x0000FFu);
    EXPECT_TRUE(filled(b, 0, 1048, 639, 1135, 0x000000));
}

TEST_F(LetterboxedRenderer, AlphaBlendsStraightOverWhatIsBelow) {
    auto half = addQuad(0, 0, 10, 10, 0xFF0000);
    half->setAlpha(0.5);
    auto parent = std::make_shared<Sprite>();
    // The parent's alpha multiplies into its opaque child, so the blue quad should blend like one
    // with alpha 0.5 of its own: 0x8080FF over white.
    parent->setAlpha(0.5);
    auto inner = std::make_shared<Quad>(10, 10, 0x0000FF);
    inner->setX(20);
    parent->addChild(inner);
    stage->addChild(parent);
    addQuad(40, 0, 10, 10, 0x00FF00)->setAlpha(0);
    auto corner = addQuad(60, 0, 10, 10, 0x000000);
    corner->setVertexAlpha(0, 0);  // top left corner transparent, the rest opaque
    const Bitmap b = draw();
    EXPECT_TRUE(near(rgb(b, 10, 98), 0xFF8080)) << std::hex << rgb(b, 10, 98);
    EXPECT_TRUE(near(rgb(b, 50, 98), 0x8080FF)) << std::hex << rgb(b, 50, 98);
    // Pixel 90 lies inside the quad with alpha 0, which must leave the white stage as it was.
    EXPECT_EQ(rgb(b, 90, 98), 0xFFFFFFu);
    EXPECT_TRUE(near(rgb(b, 120, 88), 0xFFFFFF, 16)) << std::hex << rgb(b, 120, 88);
    EXPECT_TRUE(near(rgb(b, 139, 107), 0x000000, 16)) << std::hex << rgb(b, 139, 107);
    EXPECT_TRUE(near(rgb(b, 130, 98), 0x808080, 24)) << std::hex << rgb(b, 130, 98);
}

TEST_F(LetterboxedRenderer, StageColourFillsOnlyTheViewport) {
    stage->setColor(0x336699);
    const Bitmap b = draw();
    EXPECT_TRUE(filled(b, 0, 88, 639, 1047, 0x336699));
    // The last row of the upper band; the first row of the lower band follows.
    EXPECT_EQ(rgb(b, 320, 87), 0u);
    EXPECT_EQ(rgb(b, 320, 1048), 0u);
    EXPECT_EQ(renderer->drawCalls(), 0);
}

// A 4 x 4 pixel sheet at scale 2 (2 x 2 points): left half blue, right half yellow.
TexturePtr halvesTexture() {
    // Colours here are 0xAARRGGBB, so both halves are opaque. Each call builds a new sheet, so
    // images of two calls share no texture.
    Bitmap sheet(4, 4, 0xFF0000FF);
    sheet.fillRect(2, 0, 2, 4, 0xFFFFFF00);
    return Texture::fromBitmap(sheet, 2);
}

TEST_F(LetterboxedRenderer, ImageShowsItsTextureOnePixelPerTexelAtScaleTwo) {
    auto image = std::make_shared<Image>(halvesTexture());
    image->setPosition(10, 10);
    // Four pixels at texture scale 2 are two points, which the content scale of 2 turns back into
    // four target pixels, so texels and pixels match one to one.
    EXPECT_EQ(image->width(), 2.0);
    stage->addChild(image);
    const Bitmap b = draw();
    EXPECT_TRUE(filled(b, 20, 108, 21, 111, 0x0000FF));
    EXPECT_TRUE(filled(b, 22, 108, 23, 111, 0xFFFF00));
    EXPECT_EQ(rgb(b, 24, 108), 0xFFFFFFu);
    EXPECT_EQ(rgb(b, 20, 112), 0xFFFFFFu);
}

TEST_F(LetterboxedRenderer, TransparentTexelsLeaveTheStageShowing) {
    Bitmap sheet(4, 4, 0x00000000);
    // Only the top left 2 x 2 texels become opaque; the rest keep alpha 0 and must let the white
    // stage through.
    sheet.fillRect(0, 0, 2, 2, 0xFF00FF00);
    auto image = std::make_shared<Image>(Texture::fromBitmap(sheet, 2));
    stage->addChild(image);
    const Bitmap b = draw();
    EXPECT_TRUE(filled(b, 0, 88, 1, 89, 0x00FF00));
    EXPECT_TRUE(filled(b, 2, 88, 3, 91, 0xFFFFFF));
}

TEST_F(LetterboxedRenderer, ADisposedTextureDrawsNothingAndASharedOneStaysDrawn) {
    auto texture = halvesTexture();
    auto image = std::make_shared<Image>(texture);
    stage->addChild(image);
    // A second sheet with the same pixels, to show that disposing one texture leaves the other
    // alone.
    auto other = std::make_shared<Image>(halvesTexture());
    other->setX(100);
    stage->addChild(other);
    EXPECT_EQ(rgb(draw(), 0, 88), 0x0000FFu);
    texture->dispose();
    const Bitmap b = draw();
    EXPECT_TRUE(filled(b, 0, 88, 3, 91, 0xFFFFFF));
    EXPECT_EQ(rgb(b, 200, 88), 0x0000FFu);
    // A texture dropped by everyone is released; drawing goes on without it.
    stage->removeChild(other.get());
    // The image was the last owner of its texture, and the stage has just let go of the image, so
    // this reset destroys both. The next draw must cope with a texture that went away after it had
    // been uploaded.
    other.reset();
    EXPECT_TRUE(filled(draw(), 200, 88, 203, 91, 0xFFFFFF));
}

TEST_F(LetterboxedRenderer, TexturesAreUploadedAgainAfterTheContextIsDisposed) {
    auto image = std::make_shared<Image>(halvesTexture());
    stage->addChild(image);
    EXPECT_EQ(rgb(draw(), 0, 88), 0x0000FFu);
    // The uploaded copies go with the context, so the next draw has to set up again and upload the
    // sheet once more to show the same pixel.
    renderer->disposeContext();
    EXPECT_EQ(rgb(draw(), 0, 88), 0x0000FFu);
}

TEST_F(LetterboxedRenderer, OneDrawCallPerRunOfOneTexture) {
    auto texture = halvesTexture();
    addQuad(0, 0, 5, 5, 0xFF0000);
    addQuad(10, 0, 5, 5, 0x00FF00);
    auto a = std::make_shared<Image>(texture);
    a->setX(20);
    stage->addChild(a);
    // A region of the same sheet: it is a different texture object but has the same base, so it
    // can join the run of the image before it.
    auto b = std::make_shared<Image>(Texture::fromTexture(texture, {0, 0, 1, 1}));
    b->setX(30);
    stage->addChild(b);
    addQuad(40, 0, 5, 5, 0x0000FF);
    draw();
    EXPECT_EQ(renderer->drawCalls(), 3);  // two quads | two images of one sheet | a quad
    // Building the frame without drawing it must count the same runs.
    EXPECT_EQ(renderer->buildFrame(*stage), 3);
}

TEST_F(LetterboxedRenderer, InvisibleObjectsAreNotDrawn) {
    addQuad(0, 0, 10, 10, 0xFF0000)->setVisible(false);
    // The pixel lies inside the hidden quad, which would cover 0 to 19 across and 88 to 107 down.
    EXPECT_EQ(rgb(draw(), 5, 93), 0xFFFFFFu);
}

TEST_F(LetterboxedRenderer, AClippedContainerShowsItsChildrenOnlyInsideItsClipEveryWayItIsDrawn) {
    auto view = std::make_shared<Sprite>();
    view->setPosition(10, 10);
    view->setClipRect(Rectangle{0, 0, 20, 20});
    auto big = std::make_shared<Quad>(40, 40, 0xFF0000);
    // The quad reaches five points past the clip at the top left and fifteen at the bottom right,
    // so each side of the clip has something to cut.
    big->setPosition(-5, -5);
    view->addChild(big);
    // A nested clip reaching past the outer one is cut by it too.
    auto inner = std::make_shared<Sprite>();
    inner->setPosition(15, 0);
    // In view coordinates this clip runs from x 15 to 115 but the outer one ends at 20, so 5
    // points remain: pixels 50 to 59. Its height of 10 points covers the upper half of the view.
    inner->setClipRect(Rectangle{0, 0, 100, 10});
    inner->addChild(std::make_shared<Quad>(100, 100, 0x0000FF));
    view->addChild(inner);
    stage->addChild(view);
    // A clip reaching into the band above the stage lets nothing into the band.
    auto top = std::make_shared<Sprite>();
    top->setPosition(100, -20);
    // The clip spans stage y -20 to 10, so just its lower 10 points, 20 pixel rows, are on the
    // stage.
    top->setClipRect(Rectangle{0, 0, 10, 30});
    top->addChild(std::make_shared<Quad>(10, 30, 0x00FF00));
    stage->addChild(top);

    // Runs the same checks on each way of drawing; oy is the row where the stage begins, and how
    // names the way in a failure message.
    auto check = [](const Bitmap& b, int oy, const char* how) {
        // The clip (10, 10, 20, 20) at scale 2: pixels 20..59, below the band of oy rows.
        EXPECT_TRUE(filled(b, 20, 20 + oy, 49, 59 + oy, 0xFF0000)) << how;
        EXPECT_TRUE(filled(b, 50, 20 + oy, 59, 39 + oy, 0x0000FF)) << how;
        EXPECT_TRUE(filled(b, 50, 40 + oy, 59, 59 + oy, 0xFF0000)) << how;
        EXPECT_TRUE(filled(b, 60, 20 + oy, 100, 59 + oy, 0xFFFFFF)) << how;
        EXPECT_TRUE(filled(b, 10, 60 + oy, 59, 80 + oy, 0xFFFFFF)) << how;
        EXPECT_TRUE(filled(b, 10, 10 + oy, 59, 19 + oy, 0xFFFFFF)) << how;
        EXPECT_TRUE(filled(b, 200, oy, 219, 19 + oy, 0x00FF00)) << how;
        // A bitmap of the stage alone has no band above it to check.
        if (oy > 0) {
            EXPECT_TRUE(filled(b, 200, 0, 219, oy - 1, 0x000000)) << how;
        }
    };
    check(draw(), 88, "drawn");
    // The same picture without bands, hence an offset of 0 where the target has 88.
    check(renderer->drawToBitmap(*stage), 0, "to bitmap");
    view->flatten();
    check(draw(), 88, "flattened");
    view->setPosition(110, 10);  // a flattened view's clip moves with it
    const Bitmap moved = draw();
    EXPECT_TRUE(filled(moved, 220, 108, 249, 147, 0xFF0000)) << "moved";
    EXPECT_TRUE(filled(moved, 250, 108, 259, 127, 0x0000FF)) << "moved";
    EXPECT_TRUE(filled(moved, 260, 108, 300, 147, 0xFFFFFF)) << "moved";
}

TEST_F(LetterboxedRenderer, DrawToBitmapIsTheStageAloneAtContentScale) {
    addQuad(10, 10, 20, 20, 0xFF0000);
    const Bitmap b = renderer->drawToBitmap(*stage);
    ASSERT_EQ(b.width(), 640);
    // 480 points at scale 2; the bands of 88 rows belong to the target and are left out.
    ASSERT_EQ(b.height(), 960);
    EXPECT_TRUE(filled(b, 20, 20, 59, 59, 0xFF0000));
    EXPECT_EQ(rgb(b, 19, 19), 0xFFFFFFu);
    EXPECT_EQ(rgb(b, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb(b, 639, 959), 0xFFFFFFu);
    // The target itself is not touched: its last frame is still there to read.
    EXPECT_EQ(renderer->readPixels().width(), 640);
}

// Straight alpha over an opaque background, as the blend mode computes it.
uint32_t over(uint32_t argb, uint32_t background) {
    // Worked by channel: 0x80FF0000 over white has a = 128 / 255, so red stays 255 while green and
    // blue become 255 - 128 = 127, giving 0xFF7F7F.
    const double a = ((argb >> 24) & 0xFF) / 255.0;
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double c = ((argb >> shift) & 0xFF) * a + ((background >> shift) & 0xFF) * (1 - a);
        out |= static_cast<uint32_t>(std::lround(c)) << shift;
    }
    return out;
}

// Adds the test atlas, twice over: as textures for drawing, and as a plain bitmap that serves as
// the reference for what should appear.
class AtlasOnTheStage : public LetterboxedRenderer {
protected:
    void SetUp() override {
        const std::string dir = PURRLOFT_BUILD_ASSET_DIR "/atlases/";
        // Read apart from the atlas, so the reference still has its pixels after the atlas has let
        // go of its own.
        sheet = Bitmap::readFile(dir + "test_atlas.png");
        atlas = TextureAtlas::fromFiles(dir + "test_atlas.png", dir + "test_atlas.xml", 2);
    }
    // The target shows the sheet's region texel for texel from (tx, ty) on.
    ::testing::AssertionResult showsRegion(const Bitmap& b, int tx, int ty, int sx, int sy, int w, int h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Sheet texels may be partly transparent, so the expected colour is the texel
                // blended over the white stage. The tolerance of 1 below allows for different
                // rounding.
                const uint32_t expected = over(sheet.getPixel(sx + x, sy + y), 0xFFFFFF);
                if (!near(rgb(b, tx + x, ty + y), expected, 1)) {
                    return ::testing::AssertionFailure() << "pixel " << at(tx + x, ty + y) << " is " << std::hex
                                                         << rgb(b, tx + x, ty + y) << ", not " << expected;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    Bitmap sheet;
    TextureAtlasPtr atlas;
};

// The part is the whole bitmap's rows from oy on, pixel for pixel.
::testing::AssertionResult sameRows(const Bitmap& part, const Bitmap& whole, int oy) {
    // Whole pixels are compared, alpha included and with no tolerance. The whole bitmap must have
    // at least oy rows more than the part.
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            if (part.getPixel(x, y) != whole.getPixel(x, y + oy)) {
                return ::testing::AssertionFailure() << "pixel " << at(x, y) << " is " << std::hex << part.getPixel(x, y)
                                                     << ", not " << whole.getPixel(x, y + oy);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(AtlasOnTheStage, AnUploadedSheetKeepsNoPixelsOfItsOwnAndDrawsTheSameEveryWay) {
    // Regions and images share this base, so it tells whether the sheet as such still holds
    // pixels.
    const auto base = atlas->texture()->base();
    stage->addChild(std::make_shared<Image>(atlas->texture()));
    auto plain = halvesTexture();
    auto other = std::make_shared<Image>(plain);
    other->setPosition(300, 400);
    stage->addChild(other);
    // Nothing has been drawn yet, so the pixels are still waiting for their upload; the first draw
    // lets them go.
    ASSERT_TRUE(base->holdsPixels());

    const Bitmap first = draw();
    EXPECT_FALSE(base->holdsPixels());
    // A sheet with nothing to decode it from again keeps its pixels.
    EXPECT_TRUE(plain->base()->holdsPixels());
    EXPECT_EQ(rgb(first, 600, 888), 0x0000FFu);

    // Drawn to a bitmap from the copies already uploaded, without decoding anything again.
    const Bitmap alone = renderer->drawToBitmap(*stage);
    ASSERT_EQ(alone.width(), 640);
    ASSERT_EQ(alone.height(), 960);
    // Row 0 of the bitmap is row 88 of the target, the first one below the upper band.
    EXPECT_TRUE(sameRows(alone, first, 88));
    EXPECT_FALSE(base->holdsPixels());
    EXPECT_TRUE(sameRows(renderer->readPixels(), first, 0)) << "the target's last frame stays";

    // A lost context decodes the sheet again for its upload, and lets it go once more.
    renderer->disposeContext();
    EXPECT_TRUE(sameRows(draw(), first, 0));
    EXPECT_FALSE(base->holdsPixels());
    // A single texel can still be asked for after the pixels were let go, and it matches the file.
    EXPECT_EQ(base->pixelAt(5, 7), sheet.getPixel(5, 7));
}

TEST_F(AtlasOnTheStage, RegionIsCopiedTexelForTexelAtScaleTwo) {
    auto box = atlas->getTexture("red_box0000");  // 80 x 60 sheet pixels at (1, 67)
    ASSERT_TRUE(box);
    auto image = std::make_shared<Image>(box);
    // The region is 80 x 60 pixels at texture scale 2, so 40 x 30 points.
    EXPECT_EQ(image->width(), 40);
    EXPECT_EQ(image->height(), 30);
    image->setPosition(10, 10);
    stage->addChild(image);
    const Bitmap b = draw();
    EXPECT_TRUE(showsRegion(b, 20, 108, 1, 67, 80, 60));
    // The columns just left and right of the image and the row below it stay white, so no
    // neighbouring texels of the sheet leak in at the edges.
    EXPECT_TRUE(filled(b, 19, 108, 19, 167, 0xFFFFFF));
    EXPECT_TRUE(filled(b, 100, 108, 100, 167, 0xFFFFFF));
    EXPECT_TRUE(filled(b, 20, 168, 99, 168, 0xFFFFFF));
}

TEST_F(AtlasOnTheStage, TrimmedRegionKeepsItsPlaceInTheUntrimmedFrame) {
    auto frame = atlas->getTexture("frame0000");  // 16 x 16 at (83, 1), offset (8, 12) in 64 x 64
    ASSERT_TRUE(frame);
    auto image = std::make_shared<Image>(frame);
    // The width comes from the untrimmed 64 pixel frame, not from the 16 pixels stored in the
    // sheet, which would give 8.
    EXPECT_EQ(image->width(), 32);
    image->setPosition(100, 100);
    stage->addChild(image);
    const Bitmap b = draw();
    // The frame's corner is at (200, 88 + 200), and the stored pixels begin 8 to the right and 12
    // down from there.
    EXPECT_TRUE(showsRegion(b, 200 + 8, 88 + 200 + 12, 83, 1, 16, 16));
    EXPECT_TRUE(filled(b, 200, 288, 263, 299, 0xFFFFFF));  // the frame's empty top
    EXPECT_TRUE(filled(b, 200, 300, 207, 315, 0xFFFFFF));  // and its empty left
}

TEST_F(LetterboxedRenderer, JapaneseTextDrawsInsideItsBoxAndNowhereElse) {
    // The fonts are shared by all text fields, so they are reset before the test, to be free of
    // what others registered, and again at its end.
    TextField::resetFonts();  // the generated default font
    stage->setColor(0x000000);
    auto field = std::make_shared<TextField>(200, 40, "こんにちは", TextField::DEFAULT_FONT, 20, 0xFFFFFF);
    field->setPosition(50, 50);
    stage->addChild(field);
    ASSERT_NE(field->font(), nullptr);
    const Bitmap b = draw();
    // The box is (100, 188) to (499, 267) on the target.
    int inside = 0, outside = 0;
    // Start values beyond both ends, so that the first lit pixel replaces them.
    int left = 640, right = -1;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            // The stage is black like the bands, so any pixel that is not black belongs to the
            // text.
            if (rgb(b, x, y) == 0) continue;
            const bool inBox = x >= 100 && x < 500 && y >= 188 && y < 268;
            ++(inBox ? inside : outside);
            if (inBox) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // Five glyphs of 20 points, centred in the box.
    EXPECT_GT(right - left, 5 * 20 * 2 * 0.6);
    // The box runs from 100 to 500, so its centre is at 300. The margin allows for glyphs that are
    // not symmetric.
    EXPECT_NEAR((left + right) / 2.0, 300, 12);
    TextField::resetFonts();
}

TEST(RendererTest, OffscreenTargetResizesAndTheDefaultViewportFollows) {
    auto r = Renderer::createOffscreen(64, 32);
    EXPECT_EQ(r->viewPort(), (Rectangle{0, 0, 64, 32}));
    EXPECT_EQ(r->stageWidth(), 64);
    r->resizeTarget(100, 50);
    EXPECT_EQ(r->targetWidth(), 100);
    EXPECT_EQ(r->targetHeight(), 50);
    // No viewport has been set so far, so it still follows the size of the target; once one is set
    // below, a resize leaves it alone.
    EXPECT_EQ(r->viewPort(), (Rectangle{0, 0, 100, 50}));
    r->setViewPort({10, 0, 80, 50});
    r->resizeTarget(120, 50);
    EXPECT_EQ(r->viewPort(), (Rectangle{10, 0, 80, 50}));
    Stage stage(80, 50);
    stage.setColor(0x00FF00);
    r->render(stage);
    const Bitmap b = r->readPixels();
    EXPECT_EQ(b.width(), 120);
    // The viewport covers columns 10 to 89, so 9 and 90 are the first columns outside it and stay
    // black.
    EXPECT_EQ(b.getPixel(9, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(b.getPixel(10, 0) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(b.getPixel(90, 0) & 0xFFFFFF, 0u);
}

TEST(RendererTest, OffscreenTargetNeedsAPositiveSize) {
    // Zero is refused as well as a negative size, and for width and height alike.
    EXPECT_THROW(Renderer::createOffscreen(0, 10), Error);
    EXPECT_THROW(Renderer::createOffscreen(10, -1), Error);
}

}  // namespace
}  // namespace rt
