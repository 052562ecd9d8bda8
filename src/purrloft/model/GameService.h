#pragma once
// The game's rules: it owns the loaded player record and rent box and makes every change the
// game makes to them.
#include <cstdint>
#include <memory>

#include "runtime/signals/Signal.h"

namespace purrloft {

class Rent;
class RoomInfo;
class UserData;

class GameService {
public:
    // Created on first use.
    static GameService& instance();
    // Tests: forget the singleton and the class-wide state.
    static void resetForTest();

    // Direct construction fails; use instance().
    GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    std::shared_ptr<UserData> userData;
    std::shared_ptr<Rent> rent;

    // The cap of the gold and of the box limit, by the game in progress.
    static double MAX_GOLD();
    static constexpr double MAX_GOLD_FIRST = 9999999999999998.0;
    static constexpr double MAX_GOLD_SECOND = 9.999999999999998e+23;

    bool isSecondGame() const;
    bool isFirstGame() const { return !isSecondGame(); }
    int32_t boxLevel() const;
    int32_t boxWidth() const;
    double rentLimit() const;

};

}  // namespace purrloft

// The rules service and the current player record, as the whole game reaches them.
purrloft::GameService& $g();
purrloft::UserData& $ud();
