/*
 * Builds the table of room kinds once and serves it whole, by id or as the list on sale. A row's
 * position is its id, which the building's floor counts and the level-up table also use, so
 * reordering rows changes what those numbers mean. Each row but the first carries the residents
 * that may move in, given as ids of the resident table with weights. Callers receive references or
 * pointers into one const table, which stay valid until the program ends.
 */
#include "purrloft/model/gamedata/RoomInfoHolder.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/condition/ConditionAlways.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace purrloft {

namespace {

// Lets the rows below write a candidate as a short pair: {1, 60} is resident kind 1 with weight
// 60.
struct C {
    int32_t residentId;
    int32_t weight;
};

// Turns the pairs into full candidates in the order given, all of them holding the one shared
// ConditionAlways object.
std::vector<ResidentCandidate> candidates(std::initializer_list<C> list) {
    std::vector<ResidentCandidate> out;
    for (const C& c : list) out.emplace_back(c.residentId, c.weight, ConditionAlways::instance());
    return out;
}

std::vector<RoomInfo> build() {
    std::vector<RoomInfo> rows;
    rows.reserve(27);
    auto add = [&rows](const char* name, const char* texture, const char* icon, double rent, double price,
                       std::optional<std::vector<ResidentCandidate>> list) {
        // The id is the number of rows already present, so it always equals the index. It is
        // unrelated to the number at the start of a texture name.
        rows.emplace_back(static_cast<int32_t>(rows.size()), name, texture, icon, rent, price, std::move(list));
    };
    // The unbuilt floor has no candidate list at all, which differs from an empty one, so code
    // must check the optional before reading it. Its base rent of 0 stays 0 under any multiplier.
    add("未工事なフロア", "00blank0000", "00blank0000", 0, 0, std::nullopt);
    add("シンプルな部屋", "01simple0000", "01simple0000", 0.1, 20, candidates({{0, 9}}));
    add("ボーダーの部屋", "02border0000", "02border0000", 0.2, 180, candidates({{0, 15}, {1, 1}}));
    // Room and icon images are numbered separately: this kind has id 3, room texture "05wood0000"
    // and icon "03log0000". Both names must be given in full.
    add("ログハウス", "05wood0000", "03log0000", 0.3, 720, candidates({{0, 8}, {1, 1}}));
    add("和室", "03washitsu0000", "04washitsu0000", 0.6, 2800, candidates({{0, 15}, {1, 60}, {3, 1}}));
    add("コンクリルーム", "07concrete0000", "05concre0000", 1, 8100, candidates({{1, 50}, {2, 1}}));
    add("おめでたルーム", "08medetai0000", "06omedeta0000", 2, 30000, candidates({{3, 30}, {2, 1}}));
    add("ハートの部屋", "04heart0000", "07heart0000", 5, 120000, candidates({{4, 60}, {5, 1}}));
    add("鉄の部屋", "06iron0000", "08iron0000", 14, 433600, candidates({{3, 40}, {5, 1}}));
    add("北欧風の部屋", "09nordic0000", "09nordic0000", 38, 1600000, candidates({{4, 80}, {7, 1}}));
    add("オフィス", "10office0000", "10office0000", 120, 6500000, candidates({{6, 50}, {7, 1}}));
    add("Luxury Room", "11luxury0000", "11luxury0000", 400, 29000000, candidates({{6, 90}, {9, 1}}));
    add("あやしい研究所", "12lab0000", "12lab0000", 1700, 140000000, candidates({{8, 60}, {9, 1}}));
    add("日本庭園", "13teienn0000", "13teienn0000", 7300, 820000000, candidates({{10, 100}, {11, 1}}));
    add("雪国の温泉", "14onsenn0000", "14onsen0000", 42000, 4500000000, candidates({{10, 70}, {11, 1}}));
    add("富豪ルーム", "15fugou0000", "15fugou0000", 268000, 25000000000, candidates({{12, 80}, {13, 1}}));
    add("雲の上ルーム", "17sky0000", "17sky0000", 1970000, 120000000000, candidates({{14, 80}, {15, 1}}));
    add("月面ルーム", "16moon0000", "16moon0000", 31200000, 1000000000000, candidates({{15, 130}}));
    // Id 18, the last kind on sale in the first game.
    add("夢の雲ルーム", "18dream_sky0000", "18dream_sky0000", 610000000, 12000000000000, candidates({{16, 80}, {17, 1}}));
    add("リゾートビーチ", "19sea_resort0000", "19sea_resort0000", 3700000000, 144000000000000,
        candidates({{18, 120}, {19, 1}}));
    add("海賊船ルーム", "20pirate_ship0000", "20pirate_ship0000", 28000000000, 1900000000000000,
        candidates({{20, 80}, {19, 1}}));
    add("夕日の草原", "21urokogumo0000", "21urokogumo0000", 300000000000, 29000000000000000,
        candidates({{21, 150}, {22, 1}}));
    add("どうぶつ園", "22zoo0000", "22zoo0000", 2300000000000, 340000000000000000, candidates({{23, 110}, {22, 1}}));
    add("RPGの町", "23rpg_town0000", "23rpg_town0000", 21000000000000, 4600000000000000000,
        candidates({{24, 100}, {25, 1}}));
    // The price needs the decimal point: 7e19 is beyond the largest unsigned 64-bit integer, about
    // 1.8e19, so it has to be a floating-point literal. The price two lines up, 4.6e18, still fits
    // a signed 64-bit integer.
    add("どうくつルーム", "24cave0000", "24cave0000", 200000000000000, 70000000000000000000.0,
        candidates({{26, 200}, {27, 1}}));
    add("RPGの草原", "25rpg_field0000", "25rpg_field0000", 2700000000000000, 1.3e21, candidates({{28, 160}, {27, 1}}));
    add("竜宮城", "26ryugujo0000", "26ryugujo0000", 52000000000000000, 2.4e22, candidates({{29, 200}, {30, 1}}));
    return rows;
}

}  // namespace

// Building on first use lets the level-up table and other callers ask for rows without depending
// on the order of static initialisation.
const std::vector<RoomInfo>& RoomInfoHolder::data() {
    static const std::vector<RoomInfo> rows = build();
    return rows;
}

// Id 0 is valid here and returns the unbuilt floor, although availableDatas leaves it out. With 27
// rows, 26 is the last valid id.
const RoomInfo& RoomInfoHolder::getData(int32_t id) {
    const auto& rows = data();
    if (id < 0 || static_cast<size_t>(id) >= rows.size()) {
        throw rt::RangeError("Error #1125: The index " + rt::numberToString(id) + " is out of range " +
                                 rt::numberToString(static_cast<double>(rows.size())) + ".",
                             1125);
    }
    return rows[static_cast<size_t>(id)];
}

// Starts at 1 to skip the unbuilt floor, so an entry's place in the result is its id minus one.
// Level-up unlocks are not consulted here.
std::vector<const RoomInfo*> RoomInfoHolder::availableDatas() {
    const int32_t last = $g().isSecondGame() ? 26 : 18;
    std::vector<const RoomInfo*> out;
    for (int32_t id = 1; id <= last; ++id) out.push_back(&getData(id));
    return out;
}

}  // namespace purrloft
