// A frame (update and draw) of the money screen, headless: idle; during a fever while rent of
// 10^12 G a second rains coins into a box that never fills (the busy frame should stay within
// twice the idle one); and the same during the fever's announcement, with its darkening and
// stars over the screen. Then each busy case after the idle screen in one launch, timed apart,
// with their ratio.
//
// Then a frame of every other main screen and of the busiest moments (the building at 80 floors
// with a resident in every room, the resident reel, an in-game banner over a notice popup), and
// all of them after the idle money screen in one launch: the slowest should stay within four
// times the idle money screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "purrloft/GameProcess.h"
#include "purrloft/Purrloft.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/SceneConst.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/money/RentBox.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/etc/EtcScene.h"
#include "purrloft/scenes/slot/ResidentSlotScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "purrloft/scenes/zukan/ZukanScene.h"
#include "purrloft/ui/NotificationBoxManager.h"
#include "purrloft/ui/NotificationType.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "runtime/display/Quad.h"
#include "velvane/display/dialog/DialogUtil.h"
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

    // Another screen in the money screen's place, as a tab switch leaves it, after a second on
    // screen; its frames are then what frame() measures.
    void show(const std::string& screen) {
        auto& d = velvane::Director::instance();
        for (int i = 0; i < 1000 && purrloft::CharaAnimBundleHolder::isLoading(); ++i) h_->stepFrame();
        velvane::ScenePtr next;
        if (screen == "work") next = velvane::make<purrloft::WorkScene>();
        if (screen == "debt") next = velvane::make<purrloft::DebtScene>();
        if (screen == "other") next = velvane::make<purrloft::EtcScene>();
        if (screen == "picture_book") next = velvane::make<purrloft::ZukanScene>();
        if (screen == "apart80") {
            auto& apartment = *$ud().apartment;
            apartment.floors.clear();
            for (int n = 1; n <= 80; ++n)
                apartment.floors.push_back(std::make_shared<purrloft::Floor>(n, 1 + n % 18, n % 18));
            apartment.refreshCount();
            next = velvane::make<purrloft::ApartScene>();
        }
        if (screen == "reel") {
            auto floor = $ud().apartment->getFloor(1);
            floor->roomId = 1;
            next = velvane::make<purrloft::ResidentSlotScene>(floor);
        }
        if (next) d.replaceScene(next);
        if (screen == "banner_over_notice") {
            velvane::DialogUtil::alert("ロフトンへようこそ！", "いつも遊んでいただきありがとうございます。\n住人が増えると家賃もどんどん増えていきます。");
            purrloft::NotificationBoxManager::show(purrloft::NotificationType::INFO,
                                                   "住人がいない部屋があります。\nタップして住人を住ませましょう。");
        }
        for (int i = 0; i < FRAMES_PER_SECOND; ++i) h_->stepFrame();
        other_ = next != nullptr;
    }

    // One frame; with the shower, the rent's one change a second drops its coins.
    int frame() {
        if (shower_ && ++frames_ % FRAMES_PER_SECOND == 0) $g().addRent(RENT_PER_SECOND);
        h_->stepFrame();
        return other_ ? 0 : scene_->rentBox()->coinLayer()->numChildren();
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
    bool other_ = false;
    int frames_ = 0;
};

const char* const SCREENS[] = {"work", "apart80", "debt", "other", "picture_book", "reel", "banner_over_notice"};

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

void BM_Screen(benchmark::State& state) {
    const std::string screen = SCREENS[state.range(0)];
    state.SetLabel(screen);
    MoneyScreen money;
    if (!money.ok()) state.SkipWithError("no money screen");
    money.show(screen);
    for (auto _ : state) benchmark::DoNotOptimize(money.frame());
}
BENCHMARK(BM_Screen)->DenseRange(0, std::size(SCREENS) - 1)->Unit(benchmark::kMicrosecond);

// Each screen and moment for five seconds after five of the idle money screen, in one launch
// each; the counters give each ratio to the idle screen and "slowest" the largest of them.
void BM_ScreensOverIdleMoney(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int frames = 5 * FRAMES_PER_SECOND;
    auto time = [&](MoneyScreen& screen) {
        const auto t0 = Clock::now();
        for (int i = 0; i < frames; ++i) benchmark::DoNotOptimize(screen.frame());
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    for (auto _ : state) {
        double slowest = 0;
        auto measure = [&](const std::string& name, const std::function<void(MoneyScreen&)>& start) {
            MoneyScreen screen;
            if (!screen.ok()) state.SkipWithError("no money screen");
            const double idle = time(screen);
            start(screen);
            const double ratio = time(screen) / idle;
            state.counters[name] = ratio;
            slowest = std::max(slowest, ratio);
        };
        for (const char* screen : SCREENS) measure(screen, [screen](MoneyScreen& s) { s.show(screen); });
        measure("fever_shower", [](MoneyScreen& s) { s.startFeverShower(false); });
        measure("fever_announcement", [](MoneyScreen& s) { s.startFeverShower(true); });
        state.counters["slowest"] = slowest;
    }
}
BENCHMARK(BM_ScreensOverIdleMoney)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
