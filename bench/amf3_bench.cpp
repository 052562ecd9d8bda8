// AMF3 encode and decode of a save-sized graph, against a plain copy of as many bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "runtime/data/Amf3.h"
#include "runtime/data/ClassAliasRegistry.h"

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

void BM_Amf3Encode(benchmark::State& state) {
    const rt::Value graph = saveGraph();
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
    const std::vector<uint8_t> encoded = rt::Amf3::encode(saveGraph());
    for (auto _ : state) {
        rt::Value v = rt::Amf3::decode(encoded);
        benchmark::DoNotOptimize(&v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_Amf3Decode);

// The limit: copying the encoded bytes once.
void BM_Memcpy(benchmark::State& state) {
    const std::vector<uint8_t> encoded = rt::Amf3::encode(saveGraph());
    std::vector<uint8_t> target(encoded.size());
    for (auto _ : state) {
        std::memcpy(target.data(), encoded.data(), encoded.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * encoded.size()));
}
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
