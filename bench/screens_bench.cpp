// A frame (update and draw) of the money screen, headless: idle; during a fever while rent of
// 10^12 G a second rains coins into a box that never fills (the busy frame should stay within
// twice the idle one); and the same during the fever's announcement, with its darkening and
// stars over the screen. Then each busy case after the idle screen in one launch, timed apart,
// with their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "purrloft/GameProcess.h"
#include "purrloft/Purrloft.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/money/RentBox.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "velvane/Director.h"

namespace {

using purrloft::test::forgetGameProcess;

constexpr double RENT_PER_SECOND = 1e12;
constexpr int FRAMES_PER_SECOND = 60;

// A launch on the money screen from a save whose opening and building introduction are done.
class MoneyScreen {
public:
    MoneyScreen() {
        {
            rt::test::HeadlessApp first(options());
            auto game = std::make_unique<purrloft::Purrloft>(first.app());
            runUntilScene(first);
            purrloft::UserData& data = $ud();
            data.flags[purrloft::FlagId::COMPLETE_OPENING] = true;
            data.flags[purrloft::FlagId::TUTORIAL_END_APART_INTRO] = true;
            $g().saveAllData(true);
            game.reset();
            forgetGameProcess();
        }
        h_ = std::make_unique<rt::test::HeadlessApp>(options());
        h_->app().setDrawOnStep(true);
        game_ = std::make_unique<purrloft::Purrloft>(h_->app());
        runUntilScene(*h_);
        h_->stepFrames(30);
        scene_ = std::dynamic_pointer_cast<purrloft::MoneyScene>(velvane::Director::instance().runningScene());
    }
    ~MoneyScreen() {
        scene_.reset();
        game_.reset();
        forgetGameProcess();
        h_.reset();
    }

    bool ok() const { return scene_ != nullptr; }

    // The fever with its countdown and a box that holds whatever the rent brings; with the
    // announcement, its darkening and stars too.
    void startFeverShower(bool announcement) {
        $ud().boxMaxGold = 1e24;
        $g().startFever();
        if (announcement) {
            auto overlay = std::make_shared<rt::Quad>(purrloft::SceneConst::VIEW_WIDTH,
                                                      purrloft::SceneConst::VIEW_HEIGHT, 0x000000);
            overlay->setY(purrloft::SceneConst::VIEW_Y);
            overlay->setAlpha(0.7);
            scene_->addChild(overlay);
            scene_->addChild(
                std::make_shared<purrloft::OccurFeverEffect>(160, 200, purrloft::ParticleEffect::UNLIMITED));
        }
        shower_ = true;
        // Until the coins in the air and the stars have come to their steady number.
        for (int i = 0; i < 3 * FRAMES_PER_SECOND; ++i) frame();
    }

    // One frame; with the shower, the rent's one change a second drops its coins.
    int frame() {
        if (shower_ && ++frames_ % FRAMES_PER_SECOND == 0) $g().addRent(RENT_PER_SECOND);
        h_->stepFrame();
        return scene_->rentBox()->coinLayer()->numChildren();
    }

private:
    rt::AppOptions options() const {
        rt::AppOptions o;
        o.dataDir = dir_.path();
        return o;
    }
    static void runUntilScene(rt::test::HeadlessApp& h) {
        for (int i = 0; i < 1000 && !velvane::Director::instance().isRunningScene(); ++i) h.stepFrame();
    }

    rt::test::TempDir dir_{"purrloft-bench"};
    std::unique_ptr<rt::test::HeadlessApp> h_;
    std::unique_ptr<purrloft::Purrloft> game_;
    std::shared_ptr<purrloft::MoneyScene> scene_;
    bool shower_ = false;
    int frames_ = 0;
};

void BM_MoneyScreenIdle(benchmark::State& state) {
    MoneyScreen screen;
    if (!screen.ok()) state.SkipWithError("no money screen");
    for (auto _ : state) benchmark::DoNotOptimize(screen.frame());
}
BENCHMARK(BM_MoneyScreenIdle)->Unit(benchmark::kMicrosecond);

// Argument 1: during the announcement.
void BM_MoneyScreenFeverShower(benchmark::State& state) {
    MoneyScreen screen;
    if (!screen.ok()) state.SkipWithError("no money screen");
    screen.startFeverShower(state.range(0) == 1);
    int coins = 0;
    for (auto _ : state) coins = screen.frame();
    state.counters["coins"] = coins;
}
BENCHMARK(BM_MoneyScreenFeverShower)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten seconds of each in one launch: idle first, then the fever with its shower.
void BM_FeverShowerOverIdle(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        MoneyScreen screen;
        if (!screen.ok()) state.SkipWithError("no money screen");
        const int frames = 10 * FRAMES_PER_SECOND;
        auto t0 = Clock::now();
        for (int i = 0; i < frames; ++i) benchmark::DoNotOptimize(screen.frame());
        const auto idle = Clock::now() - t0;
        screen.startFeverShower(state.range(0) == 1);
        t0 = Clock::now();
        for (int i = 0; i < frames; ++i) benchmark::DoNotOptimize(screen.frame());
        const auto busy = Clock::now() - t0;
        state.counters["ratio"] = std::chrono::duration<double>(busy) / std::chrono::duration<double>(idle);
    }
}
BENCHMARK(BM_FeverShowerOverIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
