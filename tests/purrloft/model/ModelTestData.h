#pragma once
// Records for model tests: a fresh rules service holding a player whose building has the
// given floors, the rest as new data has it.
#include <memory>
#include <utility>
#include <vector>

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"

namespace purrloft::testdata {

struct FloorSpec {
    int32_t roomId;
    int32_t residentId;
};

inline UserData& installPlayer(const std::vector<FloorSpec>& floors, bool secondGame = false) {
    GameService::resetForTest();
    auto data = std::make_shared<UserData>();
    for (const auto& f : floors) {
        data->apartment->floors.push_back(
            std::make_shared<Floor>(static_cast<int32_t>(data->apartment->floors.size()) + 1, f.roomId, f.residentId));
    }
    data->boxMaxGold = 5000;
    data->boxWidth = 80;
    data->boxLevel = 1;
    data->nextLotteryRate = 30;
    data->debt = 100000000000000;
    data->findCount.assign(UserData::FIND_COUNT_SIZE, 0);
    data->buildCount.assign(UserData::BUILD_COUNT_SIZE, 0);
    data->flags.assign(UserData::FLAG_COUNT, false);
    data->flags[FlagId::ALWAYS_TRUE] = true;
    data->flags[FlagId::HIDE_DEBT_HINT] = true;
    data->flags[FlagId::SECOND_GAME] = secondGame;
    data->apartLastVerticalScrollPosition = -1;
    data->buyRoomLastVerticalScrollPosition = -1;
    $g().userData = data;
    $g().rent = std::make_shared<Rent>();
    return *data;
}

// n floors of one room kind, each with the given resident.
inline std::vector<FloorSpec> sameRooms(int n, int32_t roomId, int32_t residentId = 0) {
    return std::vector<FloorSpec>(static_cast<size_t>(n), FloorSpec{roomId, residentId});
}

}  // namespace purrloft::testdata
