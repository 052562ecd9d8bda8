// AMF3 encode and decode of a save-sized graph, against a plain copy of as many bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "support/SaveGraph.h"

namespace {

// Measures AMF3 encoding, decoding and a memcpy of the encoded form. The runs share one measure,
// bytes per second over the encoded size, so their rates compare directly. Building the graph, and
// encoding it for the decode and copy runs, happens before the timed loop and stays out of the
// result.
void BM_Amf3Encode(benchmark::State& state) {
    const rt::Value graph = rt::test::saveSizedGraph();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out = rt::Amf3::encode(graph);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Amf3Encode);

void BM_Amf3Decode(benchmark::State& state) {
    const std::vector<uint8_t> encoded = rt::Amf3::encode(rt::test::saveSizedGraph());
    for (auto _ : state) {
        rt::Value v = rt::Amf3::decode(encoded);
        benchmark::DoNotOptimize(&v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_Amf3Decode);

// The limit: copying the encoded bytes once.
void BM_Memcpy(benchmark::State& state) {
    const std::vector<uint8_t> encoded = rt::Amf3::encode(rt::test::saveSizedGraph());
    std::vector<uint8_t> target(encoded.size());
    for (auto _ : state) {
        std::memcpy(target.data(), encoded.data(), encoded.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the copied bytes as observed, so it can't drop a copy that the
        // next pass overwrites with the same data.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
