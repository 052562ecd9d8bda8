/*
 * Registers the save classes with the serialiser and moves the player record, its user level and
 * the rent box between memory and disk. Loading takes the record first, since the rent box is
 * clamped against the current limit as it is read. A save that is absent or does not read as an
 * object is replaced with new data. The user level goes through LevelService, as it is not a
 * member of the stored record.
 */
#include "purrloft/model/persistence/PersistenceHelper.h"

#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/FileName.h"
#include "purrloft/model/persistence/InitializeUserDataHelper.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/storage/File.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/path/Directories.h"
#include "tovaro/util/BackupService.h"
#include "tovaro/util/ObjectPersistencer.h"
#include "velvane/timer/DateSource.h"

namespace purrloft {

namespace {

// Members are taken from the same traits that toValue() writes with, so a name added there is
// registered as well.
void registerTraits(rt::ClassAliasRegistry& registry, const rt::ClassTraits& traits) {
    std::vector<rt::ClassAliasRegistry::Member> members;
    for (const auto& name : traits.sealedNames()) members.emplace_back(name);
    registry.registerClassAlias(traits.className(), std::move(members), traits.isDynamic());
}

// The gold as the loaded game allows it: whole, not negative, at most MAX_GOLD.
void capGold(tovaro::UserLevel& level) {
    const double gold = level.gold();
    // Only positive infinity passes this test; NaN and negative infinity fall to the next branch,
    // which sets 0.
    if (!std::isfinite(gold) && gold > 0) {
        level.setGold(GameService::MAX_GOLD());
    } else if (!(gold >= 0)) {
        // Written as a negation so that NaN, for which the comparison is false, is caught along
        // with negative gold.
        level.setGold(0);
    } else if (gold >= GameService::MAX_GOLD()) {
        level.setGold(GameService::MAX_GOLD());
    }
}

// A box limit the box cannot work with (nothing enters a box of 0 or less, and one above
// MAX_GOLD passes the cap) is replaced by the limit the stored box level has grown to.
void mendBoxLimit(UserData& data) {
    const double limit = data.boxMaxGold;
    // A record without a stored boxMaxGold arrives with 0 and gets its limit from boxLevel here.
    if (!(limit > 0 && limit <= GameService::MAX_GOLD())) data.boxMaxGold = GameService::rentLimitOfBoxLevel(data.boxLevel);
}

// Whether a save of the file exists: the file itself or one of its backups, which the object
// store then reads in its place.
bool hasSave(const std::string& file) {
    return rt::File::exists(file) ||
           tovaro::BackupService::getBackupFile(file, tovaro::ObjectPersistencer::BACKUP_GENERATION).has_value();
}

}  // namespace

std::string PersistenceHelper::userDataFile() { return tovaro::Directories::documentsDirectory() + FileName::USER_DATA; }

std::string PersistenceHelper::rentFile() { return tovaro::Directories::documentsDirectory() + FileName::RENT; }

void PersistenceHelper::registerClazzAlias() {
    auto& registry = rt::ClassAliasRegistry::instance();
    registerTraits(registry, *Apartment::traits());
    registerTraits(registry, *Floor::traits());
    registerTraits(registry, *Rent::traits());
    registerTraits(registry, *UserData::traits());
    // These names have no member list; "Boolean" is the element class UserData gives its stored
    // flags.
    registry.registerClassAlias("Date");
    registry.registerClassAlias("Boolean");
    registry.registerClassAlias("String");
}

void PersistenceHelper::loadOrCreateAllData(bool createNew) {
    if (createNew) {
        InitializeUserDataHelper::initAllData();
        return;
    }
    // The two files are checked separately, so a loaded record can be paired with a new rent box,
    // or the reverse.
    if (hasSave(userDataFile())) {
        loadUserData();
    } else {
        InitializeUserDataHelper::initUserData();
        InitializeUserDataHelper::initUserLevel();
    }
    if (hasSave(rentFile())) {
        loadRent();
    } else {
        InitializeUserDataHelper::initRent();
    }
}

void PersistenceHelper::loadUserData() {
    const rt::Value stored = tovaro::ObjectPersistencer::readFromFile(userDataFile());
    if (stored.isObject()) {
        GameService::instance().userData = UserData::fromValue(stored, velvane::DateSource::currentDate());
        // Done before the rent box is loaded, because the box clamps its gold to the limit.
        mendBoxLimit($ud());
    } else {
        InitializeUserDataHelper::initUserData();
    }
    UserData& data = $ud();
    data.level = tovaro::LevelService::loadUserLevel();
    // When the record had to be made anew just above, the level's gold is still kept and only
    // capped, whereas initUserLevel() sets it to 0.
    capGold(*data.level);
}

void PersistenceHelper::saveUserData() {
    UserData& data = $ud();
    tovaro::ObjectPersistencer::writeToFile(userDataFile(), data.toValue());
    tovaro::LevelService::saveUserLevel(data.level);
}

void PersistenceHelper::loadRent() {
    const rt::Value stored = tovaro::ObjectPersistencer::readFromFile(rentFile());
    if (stored.isObject()) {
        GameService::instance().rent = Rent::fromValue(stored);
    } else {
        InitializeUserDataHelper::initRent();
    }
}

void PersistenceHelper::saveRent() {
    tovaro::ObjectPersistencer::writeToFile(rentFile(), GameService::instance().rent->toValue());
}

}  // namespace purrloft
