// Saving a player-sized object with its rotating backups, as the game saves on every
// deactivation: encode, write and flush the temporary file, check it, rotate, rename.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "support/TempDir.h"
#include "tovaro/util/ObjectPersistencer.h"

namespace {

constexpr const char* kFloor = "purrloft.model.persistence.Floor";

// A player record with 1,000 typed floors, 128 flags and the two counter vectors.
rt::Value saveGraph() {
    auto& registry = rt::ClassAliasRegistry::instance();
    registry.registerClassAlias(kFloor, {{"residentId", -1}, {"roomId", -1}, {"floorNum", -1}, {"depatureDate", nullptr}});
    registry.registerClassAlias("Boolean");
    std::vector<rt::Value> floors;
    for (int n = 1; n <= 1000; ++n) {
        auto floor = registry.create(kFloor);
        floor->set("floorNum", n);
        floor->set("roomId", n % 27);
        floor->set("residentId", n % 3 ? n % 500 : -1);
        if (n % 3) floor->set("depatureDate", rt::Value::date(1.7e12 + n * 1000.0));
        floors.push_back(floor);
    }
    std::vector<rt::Value> flags(128, false);
    flags[0] = flags[50] = true;
    rt::Value user = rt::Value::object();
    auto& o = user.asObject();
    o.set("floors", rt::Value(rt::TypedVector::ofObject(kFloor, std::move(floors))));
    o.set("flags", rt::Value(rt::TypedVector::ofObject("Boolean", std::move(flags))));
    o.set("findCount", rt::Value(rt::TypedVector::ofInt(std::vector<int32_t>(512, 3))));
    o.set("buildCount", rt::Value(rt::TypedVector::ofInt(std::vector<int32_t>(64, 40))));
    o.set("boxMaxGold", 52428.8);
    return user;
}

// Steady state: the file and its three backups exist, so every write rotates all of them.
void BM_SaveUserSizedObject(benchmark::State& state) {
    rt::test::TempDir dir("purrloft-save-bench");
    const std::string file = dir.file("Documents/USER_DATA");
    const rt::Value graph = saveGraph();
    for (int i = 0; i < 4; ++i) tovaro::ObjectPersistencer::writeToFile(file, graph);
    for (auto _ : state) tovaro::ObjectPersistencer::writeToFile(file, graph);
    state.counters["bytes"] = static_cast<double>(rt::Amf3::encode(graph).size());
}
BENCHMARK(BM_SaveUserSizedObject)->Unit(benchmark::kMillisecond);

void BM_ReadUserSizedObject(benchmark::State& state) {
    rt::test::TempDir dir("purrloft-save-bench");
    const std::string file = dir.file("Documents/USER_DATA");
    tovaro::ObjectPersistencer::writeToFile(file, saveGraph());
    for (auto _ : state) {
        rt::Value v = tovaro::ObjectPersistencer::readFromFile(file);
        benchmark::DoNotOptimize(&v);
    }
}
BENCHMARK(BM_ReadUserSizedObject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
