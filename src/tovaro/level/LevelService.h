#pragma once
// Installs the game's level-up table and loads, caches and saves the player's UserLevel: from
// its save file, else from the older record in the encrypted store, else fresh.
#include <memory>

#include "tovaro/level/LevelupTable.h"
#include "tovaro/level/UserLevel.h"

namespace tovaro {

class LevelService {
public:
    LevelService() = delete;

    static constexpr const char* KEY = "UserLevel";

    // The table given to setup; null before.
    static std::shared_ptr<LevelupTable> levelupTable;
    static void setup(std::shared_ptr<LevelupTable> table);
    static bool isAlreadySetup() { return levelupTable != nullptr; }
    // The table's level count (0 before setup).
    static double maxLevel();

    // The cached record, loading it on first use.
    static UserLevelPtr loadCachedUserLevel();
    // Loads anew, replaces the cache and returns the record; never fails and never empty.
    static UserLevelPtr loadUserLevel();
    // Writes the record's four values and makes it the cached one. A lower layer's error shows
    // the "エラー" dialog and keeps the cache as it was.
    static void saveUserLevel(const UserLevelPtr& level);
    // Removes the save file and forgets the cache.
    static void deleteUserLevel();

    // The save file's name: KEY with the storage-key suffix.
    static std::string fileName();

    // Tests: no table, no cache.
    static void resetForTest();
};

}  // namespace tovaro
