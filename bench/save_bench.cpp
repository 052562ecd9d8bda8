// Saving a player-sized object with its rotating backups, as the game saves on every
// deactivation: encode, write and flush the temporary file, check it, rotate, rename.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "support/SaveGraph.h"
#include "support/TempDir.h"
#include "tovaro/util/ObjectPersistencer.h"

namespace {

// Steady state: the file and its three backups exist, so every write rotates all of them.
void BM_SaveUserSizedObject(benchmark::State& state) {
    rt::test::TempDir dir("purrloft-save-bench");
    const std::string file = dir.file("Documents/USER_DATA");
    const rt::Value graph = rt::test::saveSizedGraph();
    for (int i = 0; i < 4; ++i) tovaro::ObjectPersistencer::writeToFile(file, graph);
    for (auto _ : state) tovaro::ObjectPersistencer::writeToFile(file, graph);
    state.counters["bytes"] = static_cast<double>(rt::Amf3::encode(graph).size());
}
BENCHMARK(BM_SaveUserSizedObject)->Unit(benchmark::kMillisecond);

void BM_ReadUserSizedObject(benchmark::State& state) {
    rt::test::TempDir dir("purrloft-save-bench");
    const std::string file = dir.file("Documents/USER_DATA");
    tovaro::ObjectPersistencer::writeToFile(file, rt::test::saveSizedGraph());
    for (auto _ : state) {
        rt::Value v = tovaro::ObjectPersistencer::readFromFile(file);
        benchmark::DoNotOptimize(&v);
    }
}
BENCHMARK(BM_ReadUserSizedObject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
