// A list scrolled a little every frame, the frame's triangles built (Renderer::buildFrame): with
// its rows recycled, a list of 1000 items costs what a list of 10 costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/controls/List.h"
#include "runtime/render/Renderer.h"
#include "support/HeadlessApp.h"

namespace {

void BM_ListScroll(benchmark::State& state) {
    rt::test::HeadlessApp h;
    rt::Stage& stage = h.stage();
    stage.setStageSize(320, 480);
    rt::Renderer* renderer = h.app().renderer();
    renderer->setStageSize(320, 480);
    renderer->setViewPort({0, 0, 640, 960});

    const int count = static_cast<int>(state.range(0));
    std::vector<rt::controls::ListItem> items;
    for (int i = 0; i < count; ++i) items.push_back({"メニュー項目 " + std::to_string(i), rt::Value(i), nullptr});
    auto list = std::make_shared<rt::controls::List>(320, 365);
    list->setY(20);
    list->setDataProvider(std::make_shared<rt::controls::ListCollection>(std::move(items)));
    stage.addChild(list);
    h.stepFrame();
    const double max = list->maxVerticalScrollPosition();

    // A pace that brings a new row into view every few frames, back and forth over the list.
    double position = 0, step = 7;
    int drawCalls = 0;
    for (auto _ : state) {
        position += step;
        if (position > max || position < 0) {
            step = -step;
            position += 2 * step;
        }
        list->setVerticalScrollPosition(position);
        h.stepFrame();
        drawCalls = renderer->buildFrame(stage);
        benchmark::DoNotOptimize(drawCalls);
    }
    state.counters["renderers"] = list->numItemRenderers();
    state.counters["draw_calls"] = drawCalls;
}

BENCHMARK(BM_ListScroll)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
