#pragma once
// The player record: the building, the rent box's size, the fever-lottery state, the debt, the
// sound switches, the per-kind counters, the names, the progress flags and a few dates.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "purrloft/model/persistence/Apartment.h"
#include "runtime/data/ClassTraits.h"
#include "runtime/data/Value.h"

namespace tovaro {
class UserLevel;
}

namespace purrloft {

class UserData {
public:
    static constexpr const char* ALIAS = "purrloft.model.persistence.UserData";
    static constexpr size_t FLAG_COUNT = 128;
    static constexpr size_t FIND_COUNT_SIZE = 512;
    static constexpr size_t BUILD_COUNT_SIZE = 64;

    UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    std::shared_ptr<Apartment> apartment;
    // The player's gold; replaced by the level service's record at every load, never stored here.
    std::shared_ptr<tovaro::UserLevel> level;
    // The rent box limit; grows by a factor, so it may hold a fraction.
    double boxMaxGold = std::numeric_limits<double>::quiet_NaN();
    int32_t boxWidth = 0;
    int32_t boxLevel = 0;
    // Milliseconds since the epoch.
    double lastLotteryDate = std::numeric_limits<double>::quiet_NaN();
    int32_t nextLotteryRate = 0;
    double debt = std::numeric_limits<double>::quiet_NaN();
    double nextInterestDate = std::numeric_limits<double>::quiet_NaN();
    bool enableBgm = false;
    bool enableSe = false;
    bool enableInfoNotification = false;
    bool enableRentNotification = false;
    int32_t workCount = 0;
    // By resident kind id: how many times that kind moved in.
    std::vector<int32_t> findCount;
    // By room kind id: how many rooms of that kind were bought.
    std::vector<int32_t> buildCount;
    std::optional<std::string> playerName;
    std::optional<std::string> apartName;
    // Indexed by FlagId.
    std::vector<bool> flags;
    double startDate = std::numeric_limits<double>::quiet_NaN();
    std::optional<double> nextNotifyDate;
    // -1: none yet.
    double apartLastVerticalScrollPosition = std::numeric_limits<double>::quiet_NaN();
    double buyRoomLastVerticalScrollPosition = std::numeric_limits<double>::quiet_NaN();

    // Room kinds ever bought and resident kinds ever found.
    int32_t buildRoomKindCount() const;
    int32_t findMokopiKindCount() const;

    // The stored form (without the level, which has a file of its own).
    rt::Value toValue() const;
    static const std::shared_ptr<const rt::ClassTraits>& traits();
    // A record from a stored object, made safe to play on: counters and flags padded or cut to
    // their sizes, the building's ids checked, non-finite or negative amounts at their new-data
    // values and missing dates at now. The box limit, whose range depends on the game in
    // progress, is left for the loader to check (0 when it is no number).
    static std::shared_ptr<UserData> fromValue(const rt::Value& value, double now);
};

}  // namespace purrloft
