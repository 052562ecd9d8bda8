#pragma once
// The game's rules: it owns the loaded player record and rent box and makes every change the
// game makes to them: rent, collecting, work and fever, rooms, residents, floors, debt, the
// rent-full notification, the second game and saving.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "purrloft/model/BuyResult.h"
#include "purrloft/model/ReceiveRentResult.h"
#include "runtime/signals/Signal.h"

namespace rt {
class TextField;
}

namespace purrloft {

class Floor;
class Rent;
class ResidentInfo;
class RoomInfo;
class UserData;

class GameService {
public:
    // Created on first use.
    static GameService& instance();
    // Tests: forget the singleton and the class-wide state (last save time, rent fraction).
    static void resetForTest();

    // Direct construction fails; use instance().
    GameService();
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    // Installs the capability tables, loads or creates the save data, applies the sound
    // switches, registers the rent tick and requests the trusted time; the callback runs once
    // when that time has arrived or failed.
    void init(std::function<void()> callback);
    // Starts the game clock, which first credits the seconds since it last ran.
    void start();
    // Unless forced, does nothing within 10,000 ms of device-clock time of the last save that
    // wrote; else writes the player record, the user level, the rent box, the capability levels
    // and the clock.
    void saveAllData(bool force = false);

    std::shared_ptr<UserData> userData;
    std::shared_ptr<Rent> rent;
    bool isFever() const { return isFever_; }
    // Countdown steps left in the running fever.
    double restFeverTime() const { return restFeverTime_; }
    // The countdown text on the framework's top layer during a fever.
    const std::shared_ptr<rt::TextField>& restFeverTimeText() const { return restFeverTimeText_; }

    // The cap of the gold and of the box limit in the game in progress.
    static double MAX_GOLD();
    static constexpr double MAX_GOLD_FIRST = 9999999999999998.0;
    static constexpr double MAX_GOLD_SECOND = 9.999999999999998e+23;

    int32_t boxLevel() const;
    int32_t boxWidth() const;
    double rentLimit() const;
    // The limit a new box reaches at that box level, growing as collecting full boxes grows it.
    static double rentLimitOfBoxLevel(int32_t boxLevel);
    int32_t workLevel() const;
    // "空き缶ひろいの神" reads "神" in the first game.
    std::string currentWorkName() const;
    // Doubled in the second game.
    double currentWorkSalary() const;
    // At the top level, the current salary.
    double nextWorkSalary() const;
    // The "max_floor" of the current "floor" level.
    int32_t maxFloor() const;
    bool isSecondGame() const;
    bool isFirstGame() const { return !isSecondGame(); }

    // gold = floor(gold + amount), at most MAX_GOLD; an amount that is not finite changes nothing.
    void addGold(double amount);
    // Puts the floor of the amount into the box (clamped) and returns what the box gained.
    double addRent(double amount);
    ReceiveRentResult receiveRent();
    // Pays one work tap (ten times during a fever) and returns the pay.
    double doWork();
    void lotteryWorkFever();
    void startFever();
    // One countdown step of the running fever.
    void checkEndFever();
    BuyResult buyRoom(const RoomInfo& room, int32_t floorNum);
    // Draws the kind for a room of that kind, favouring kinds seldom found.
    const ResidentInfo& choiceResident(const RoomInfo& room);
    std::shared_ptr<Floor> startStay(int32_t floorNum, const ResidentInfo& resident);
    bool checkFind(int32_t residentId) const;
    bool isFirstFind(const ResidentInfo& resident) const;
    // A fresh count of floors per room kind id.
    std::vector<int32_t> countRoomNums() const;
    void destroyRoom(int32_t floorNum);
    // Appends unbuilt, empty floors up to the given count.
    void addFloor(int32_t floorCount);
    // Repays at most the debt and the gold, in whole gold; returns what was paid.
    double payOff(double amount);
    // The moment (ms since the epoch) the box will be full; none at a rate of 0 or beyond any
    // date the runtime can hold.
    std::optional<double> calculateMaxRentDate() const;
    // Schedules the rent-full notification for that moment when there is one; onDone runs in
    // every case, onError never.
    void sendMaxRentNotify(const std::function<void()>& onDone, const std::function<void()>& onError);
    void cancelMaxRentNofity(const std::function<void()>& onDone, const std::function<void()>& onError);
    // Turns the current state into the start of the second game; the next save always writes.
    void resetForSecondGame();

    // (unfloored total, seconds of the tick)
    rt::Signal<double, int64_t>& sigAddRent() { return sigAddRent_; }
    // (multiplier, room kind)
    rt::Signal<double, const RoomInfo&>& sigGetRoomBonus() { return sigGetRoomBonus_; }
    rt::Signal<>& sigOccurWorkFever() { return sigOccurWorkFever_; }
    rt::Signal<>& sigEndFever() { return sigEndFever_; }
    rt::Signal<>& sigComplateSavingData() { return sigComplateSavingData_; }
    // (pay)
    rt::Signal<double>& sigDoWork() { return sigDoWork_; }
    // (amount)
    rt::Signal<double>& sigReceiveRent() { return sigReceiveRent_; }
    rt::Signal<>& sigInitializeUserData() { return sigInitializeUserData_; }
    rt::Signal<>& sigInitializeUserLevel() { return sigInitializeUserLevel_; }
    rt::Signal<>& sigNeedShowAdVideo() { return sigNeedShowAdVideo_; }
    // (resident kind, floor, date); residents never move out, so it is never sent.
    rt::Signal<const ResidentInfo&, const Floor&, double>& sigDepature() { return sigDepature_; }

private:
    void onRentRateChanged();
    void removeFeverText();

    bool isFever_ = false;
    double restFeverTime_ = 0;
    std::shared_ptr<rt::TextField> restFeverTimeText_;
    rt::ConnectionList connections_;
    rt::Signal<double, int64_t> sigAddRent_;
    rt::Signal<double, const RoomInfo&> sigGetRoomBonus_;
    rt::Signal<> sigOccurWorkFever_;
    rt::Signal<> sigEndFever_;
    rt::Signal<> sigComplateSavingData_;
    rt::Signal<double> sigDoWork_;
    rt::Signal<double> sigReceiveRent_;
    rt::Signal<> sigInitializeUserData_;
    rt::Signal<> sigInitializeUserLevel_;
    rt::Signal<> sigNeedShowAdVideo_;
    rt::Signal<const ResidentInfo&, const Floor&, double> sigDepature_;
};

}  // namespace purrloft

// The rules service and the current player record, as the whole game reaches them.
purrloft::GameService& $g();
purrloft::UserData& $ud();
