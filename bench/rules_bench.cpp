// One rent tick and one reading of the rent per second on a 1,000-floor building: the tick's
// work is one pass over the floors whatever the number of seconds it credits.
#include <benchmark/benchmark.h>

#include <memory>

#include "purrloft/model/GameService.h"
#include "purrloft/model/IntervalFunctions.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"

namespace {

using purrloft::GameService;

// Every room kind in turn, two floors in three occupied; a box that never fills.
void install1000Floors(bool secondGame) {
    GameService::resetForTest();
    auto data = std::make_shared<purrloft::UserData>();
    for (int32_t n = 1; n <= 1000; ++n) {
        const int32_t room = 1 + (n - 1) % 26;
        data->apartment->floors.push_back(std::make_shared<purrloft::Floor>(n, room, n % 3 ? n % 31 : -1));
    }
    data->flags.assign(purrloft::UserData::FLAG_COUNT, false);
    data->flags[purrloft::FlagId::SECOND_GAME] = secondGame;
    data->findCount.assign(purrloft::UserData::FIND_COUNT_SIZE, 0);
    data->buildCount.assign(purrloft::UserData::BUILD_COUNT_SIZE, 0);
    data->boxMaxGold = 1e300;
    GameService::instance().userData = data;
    GameService::instance().rent = std::make_shared<purrloft::Rent>();
}

void BM_RentTick(benchmark::State& state) {
    install1000Floors(true);
    const int64_t seconds = state.range(0);
    for (auto _ : state) {
        purrloft::IntervalFunctions::getRent(seconds);
        benchmark::DoNotOptimize(GameService::instance().rent->currentGold());
    }
    GameService::resetForTest();
}
// A frame's tick, an hour, a week and ten years in the background.
BENCHMARK(BM_RentTick)->Arg(1)->Arg(3600)->Arg(604800)->Arg(315360000);

void BM_RentPerSec(benchmark::State& state) {
    install1000Floors(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize($ud().apartment->rentPerSec());
    GameService::resetForTest();
}
BENCHMARK(BM_RentPerSec)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
