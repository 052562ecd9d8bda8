#pragma once
// Makes new player data, a new user level and a new rent box.

namespace purrloft {

class InitializeUserDataHelper {
public:
    // New player data becomes the current record; then sigInitializeUserData.
    static void initUserData();
    // The level service's user level goes into the record with gold 0; then
    // sigInitializeUserLevel.
    static void initUserLevel();
    // A new, empty rent box becomes the current one.
    static void initRent();
    static void initAllData();
};

}  // namespace purrloft
