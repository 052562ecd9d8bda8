// The frame pass of a busy screen: every image moves, some texts change, and the frame's
// triangles are batched (Renderer::buildFrame); rasterising is left out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/base/Number.h"
#include "runtime/data/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/Renderer.h"
#include "support/HeadlessApp.h"

namespace {

// The generated test atlas, or one made here when the assets have not been generated.
rt::TextureAtlasPtr loadAtlas(const std::string& assetsDir) {
    const std::string png = assetsDir + "/atlases/test_atlas.png", xml = assetsDir + "/atlases/test_atlas.xml";
    // Both files are needed, the picture and the description of its regions; if either is absent,
    // the small sheet below takes their place.
    if (std::filesystem::exists(png) && std::filesystem::exists(xml)) return rt::TextureAtlas::fromFiles(png, xml, 2);
    rt::Bitmap sheet(64, 64, 0xFFFF8080);
    // Regions b and c get colours of their own, while a and d keep the colour the sheet was filled
    // with.
    sheet.fillRect(32, 0, 32, 32, 0xFF80FF80);
    sheet.fillRect(0, 32, 32, 32, 0xFF8080FF);
    const char* description = R"(<TextureAtlas imagePath="bench.png">
        <SubTexture name="a" x="0" y="0" width="32" height="32"/>
        <SubTexture name="b" x="32" y="0" width="32" height="32"/>
        <SubTexture name="c" x="0" y="32" width="32" height="32"/>
        <SubTexture name="d" x="32" y="32" width="32" height="32"/></TextureAtlas>)";
    return std::make_shared<rt::TextureAtlas>(rt::Texture::fromBitmap(sheet, 2), description, "bench atlas");
}

// Images and texts sit in two sibling sprites, the texts added last and so drawn above the images.
// The changes are made by an ENTER_FRAME listener, so each timed pass steps the app first and then
// builds the triangles of the changed stage.
void BM_DrawFrame(benchmark::State& state) {
    rt::test::HeadlessApp h;
    rt::Stage& stage = h.stage();
    stage.setStageSize(320, 480);
    rt::Renderer* renderer = h.app().renderer();
    renderer->setStageSize(320, 480);
    renderer->setViewPort({0, 0, 640, 960});

    auto atlas = loadAtlas(h.assetsDir());
    const auto textures = atlas->getTextures();
    auto images = std::make_shared<rt::Sprite>();
    auto texts = std::make_shared<rt::Sprite>();
    stage.addChild(images);
    stage.addChild(texts);
    const int count = static_cast<int>(state.range(0));
    std::vector<rt::ImagePtr> moving;
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<rt::Image>(textures[i % textures.size()]);
        // Scatters the images over the 320 by 480 stage without random numbers, so every run has
        // the same layout: image 50 lands at x = 365 - 320 = 45 and y = 595 - 480 = 115.
        image->setPosition(std::fmod(i * 7.3, 320.0), std::fmod(i * 11.9, 480.0));
        image->setScale(0.25);
        images->addChild(image);
        moving.push_back(image);
    }
    std::vector<rt::TextFieldPtr> fields;
    for (int i = 0; i < 100; ++i) {
        auto field = std::make_shared<rt::TextField>(150, 20, "おかね " + rt::numberToString(i * 12345.0) + " G",
                                                     rt::TextField::DEFAULT_FONT, 12, 0xFFFFFF);
        // Two columns of 50 rows, 9.6 apart, fill the height of 480. The fields are 20 high, so
        // neighbouring rows overlap; the last one, field 99, starts at x 160, y 470.4.
        field->setPosition((i % 2) * 160.0, (i / 2) * 9.6);
        texts->addChild(field);
        fields.push_back(field);
    }
    int frame = 0;
    // The listener refers to locals of this function, so frames may be stepped only while these
    // are in scope.
    stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        ++frame;
        for (size_t i = 0; i < moving.size(); ++i) {
            auto& image = moving[i];
            // Images move 0.5, 0.75 or 1 a frame depending on their index, and wrap at the right
            // edge: 319.5 + 1 becomes 0.5.
            image->setX(std::fmod(image->x() + 0.5 + (i % 3) * 0.25, 320.0));
            image->setRotation(frame * 0.01);
        }
        // A few counters change every frame and are laid out again.
        for (int i = 0; i < 10; ++i) {
            // The window of ten moves on each frame: frame 1 sets fields 10 to 19, frame 10 sets 0
            // to 9, so each field changes once in ten frames. The frame number in the text makes
            // it differ from the one it replaces.
            fields[(frame * 10 + i) % fields.size()]->setText(rt::numberToString(frame * 1000.0 + i) + " G");
        }
    });

    int drawCalls = 0;
    for (auto _ : state) {
        h.stepFrame();
        drawCalls = renderer->buildFrame(stage);
        benchmark::DoNotOptimize(drawCalls);
    }
    state.counters["draw_calls"] = drawCalls;
}

BENCHMARK(BM_DrawFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
