#pragma once
// Loads, creates and saves the player record and the rent box.
#include <string>

namespace purrloft {

class PersistenceHelper {
public:
    // Registers the seven class aliases of the save files with the serialiser.
    static void registerClazzAlias();
    // Loads the player record, its user level and the rent box, or creates what is missing;
    // with createNew nothing is read.
    static void loadOrCreateAllData(bool createNew);
    // The player record from an existing "USER_DATA", or new data when it reads as nothing.
    static void loadUserData();
    // The player record, then its user level.
    static void saveUserData();
    // The rent box from an existing "RENT", or a new empty box when it reads as nothing.
    static void loadRent();
    static void saveRent();

    static std::string userDataFile();
    static std::string rentFile();
};

}  // namespace purrloft
