// One pass of the Director over many registered no-op actors, against the same update calls made
// from a plain vector: the cost of the pass's own bookkeeping (snapshot, priorities, life, sleep,
// next function).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/display/Stage.h"
#include "support/HeadlessApp.h"
#include "velvane/Director.h"
#include "velvane/InvisibleActor.h"
#include "velvane/Velvane.h"

namespace {

void BM_FramePass(benchmark::State& state) {
    rt::test::HeadlessApp h;
    velvane::Velvane::init(h.stage(), 320, 480, nullptr);
    velvane::Director& director = velvane::Director::instance();
    std::vector<std::shared_ptr<velvane::InvisibleActor>> actors;
    for (int i = 0; i < state.range(0); ++i) {
        actors.push_back(std::make_shared<velvane::InvisibleActor>());
        director.addActor(actors.back());
    }
    rt::Stage& stage = h.stage();
    for (auto _ : state) stage.advanceTime(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    velvane::Velvane::resetForTest();
}
BENCHMARK(BM_FramePass)->Arg(10000);

void BM_BareLoop(benchmark::State& state) {
    std::vector<std::shared_ptr<velvane::InvisibleActor>> actors;
    for (int i = 0; i < state.range(0); ++i) actors.push_back(std::make_shared<velvane::InvisibleActor>());
    const double dt = 1.0 / 60.0;
    for (auto _ : state) {
        for (auto& actor : actors) actor->update(dt);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareLoop)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
