// The game's start-up, headless, from the construction of the main class to the first drawn
// frame of the first scene: cold from an empty data folder, and from one that holds a save.
// Offline, as a first launch without a network is: the trusted time falls back at once.
#include <benchmark/benchmark.h>

#include <memory>

#include "purrloft/GameProcess.h"
#include "purrloft/Purrloft.h"
#include "purrloft/model/GameService.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "velvane/Director.h"

namespace {

using purrloft::test::forgetGameProcess;

// One launch up to the first frame of its first scene; the game is left to the caller.
std::unique_ptr<purrloft::Purrloft> launch(rt::test::HeadlessApp& h) {
    h.app().setDrawOnStep(true);
    auto game = std::make_unique<purrloft::Purrloft>(h.app());
    for (int i = 0; i < 1000 && !velvane::Director::instance().isRunningScene(); ++i) h.stepFrame();
    h.stepFrame();
    return game;
}

rt::AppOptions optionsFor(const rt::test::TempDir& dir) {
    rt::AppOptions options;
    options.dataDir = dir.path();
    return options;
}

void BM_StartupCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<rt::test::TempDir>("purrloft-bench");
        auto h = std::make_unique<rt::test::HeadlessApp>(optionsFor(*dir));
        state.ResumeTiming();
        auto game = launch(*h);
        state.PauseTiming();
        if (!velvane::Director::instance().isRunningScene()) state.SkipWithError("no first scene");
        game.reset();
        forgetGameProcess();
        h.reset();
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupFromSave(benchmark::State& state) {
    rt::test::TempDir dir("purrloft-bench");
    {
        rt::test::HeadlessApp h(optionsFor(dir));
        auto game = launch(h);
        purrloft::GameService::instance().saveAllData(true);
        game.reset();
        forgetGameProcess();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<rt::test::HeadlessApp>(optionsFor(dir));
        state.ResumeTiming();
        auto game = launch(*h);
        state.PauseTiming();
        if (!velvane::Director::instance().isRunningScene()) state.SkipWithError("no first scene");
        game.reset();
        forgetGameProcess();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupFromSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
