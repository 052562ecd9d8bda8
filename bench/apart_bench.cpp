// A frame (update and draw) of the apartment scene while its view scrolls, with a resident in
// every room: 80 floors should cost about what 3 do, since only the floors in view are drawn
// and only their residents run.
#include <benchmark/benchmark.h>

#include <memory>

#include "purrloft/GameProcess.h"
#include "purrloft/GlobalAccessors.h"
#include "purrloft/Purrloft.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "velvane/Director.h"
#include "velvane/display/Scene.h"

namespace {

// Launches the game headless, replaces the saved floors with the requested number, swaps in the
// apartment scene and lets it run 60 frames before timing starts. Each timed pass scrolls by 4 and
// steps the app once with drawing on. Teardown goes from the scene through the game to the app
// they run in.
void BM_ApartSceneScrollingFrame(benchmark::State& state) {
    const int floors = static_cast<int>(state.range(0));
    rt::test::TempDir dir("purrloft-bench");
    rt::AppOptions options;
    options.dataDir = dir.path();
    auto h = std::make_unique<rt::test::HeadlessApp>(options);
    h->app().setDrawOnStep(true);
    auto game = std::make_unique<purrloft::Purrloft>(h->app());
    auto& d = velvane::Director::instance();
    // Gives up after 1000 frames, so a launch that never finishes loading can't hang the
    // benchmark.
    for (int i = 0; i < 1000 && (!d.isRunningScene() || purrloft::CharaAnimBundleHolder::isLoading()); ++i)
        h->stepFrame();
    auto& apartment = *$ud().apartment;
    apartment.floors.clear();
    // The pattern repeats every 18 floors: floor 18 gets room 1 and resident 0, floor 19 room 2
    // and resident 1.
    for (int n = 1; n <= floors; ++n)
        apartment.floors.push_back(std::make_shared<purrloft::Floor>(n, 1 + n % 18, n % 18));
    apartment.refreshCount();
    auto scene = velvane::make<purrloft::ApartScene>();
    d.replaceScene(scene);
    for (int i = 0; i < 60; ++i) h->stepFrame();
    double dy = 4;
    for (auto _ : state) {
        // Turns before the step that would leave the range: at position 2 with dy -4 the sum is
        // -2, so dy becomes 4.
        if (scene->verticalScrollPosition() + dy > scene->maxVerticalScrollPosition() ||
            scene->verticalScrollPosition() + dy < 0)
            dy = -dy;
        scene->relativeScrollTo(static_cast<int32_t>(dy), 0);
        h->stepFrame();
    }
    state.counters["floors"] = floors;
    scene.reset();
    game.reset();
    purrloft::test::forgetGameProcess();
    h.reset();
}
BENCHMARK(BM_ApartSceneScrollingFrame)->Arg(3)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
