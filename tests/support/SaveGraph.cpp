/*
 * Builds a fixed player record from loop counters alone, so each call gives the same content. The
 * class aliases are registered first, because the floors are created through them.
 */
#include "support/SaveGraph.h"

#include <vector>

#include "runtime/data/ClassAliasRegistry.h"

namespace rt::test {

namespace {
constexpr const char* kFloor = "purrloft.model.persistence.Floor";
}  // namespace

rt::Value saveSizedGraph() {
    auto& registry = rt::ClassAliasRegistry::instance();
    registry.registerClassAlias(kFloor, {{"residentId", -1}, {"roomId", -1}, {"floorNum", -1}, {"depatureDate", nullptr}});
    registry.registerClassAlias("Boolean");
    std::vector<rt::Value> floors;
    for (int n = 1; n <= 1000; ++n) {
        auto floor = registry.create(kFloor);
        floor->set("floorNum", n);
        floor->set("roomId", n % 27);
        // Every third floor is vacant: floor 3 has residentId -1 and keeps the null depatureDate
        // of its alias, while floor 4 has resident 4 and a date. The dates lie n seconds after a
        // fixed moment, so they all differ.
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

}  // namespace rt::test
