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
#include "tovaro/util/ObjectPersistencer.h"
#include "velvane/timer/DateSource.h"

namespace purrloft {

namespace {

void registerTraits(rt::ClassAliasRegistry& registry, const rt::ClassTraits& traits) {
    std::vector<rt::ClassAliasRegistry::Member> members;
    for (const auto& name : traits.sealedNames()) members.emplace_back(name);
    registry.registerClassAlias(traits.className(), std::move(members), traits.isDynamic());
}

// The gold as the loaded game allows it: whole, not negative, at most MAX_GOLD.
void capGold(tovaro::UserLevel& level) {
    const double gold = level.gold();
    if (!std::isfinite(gold) && gold > 0) {
        level.setGold(GameService::MAX_GOLD());
    } else if (!(gold >= 0)) {
        level.setGold(0);
    } else if (gold >= GameService::MAX_GOLD()) {
        level.setGold(GameService::MAX_GOLD());
    }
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
    registry.registerClassAlias("Date");
    registry.registerClassAlias("Boolean");
    registry.registerClassAlias("String");
}

void PersistenceHelper::loadOrCreateAllData(bool createNew) {
    if (createNew) {
        InitializeUserDataHelper::initAllData();
        return;
    }
    if (rt::File::exists(userDataFile())) {
        loadUserData();
    } else {
        InitializeUserDataHelper::initUserData();
        InitializeUserDataHelper::initUserLevel();
    }
    if (rt::File::exists(rentFile())) {
        loadRent();
    } else {
        InitializeUserDataHelper::initRent();
    }
}

void PersistenceHelper::loadUserData() {
    const rt::Value stored = tovaro::ObjectPersistencer::readFromFile(userDataFile());
    if (stored.isObject()) {
        GameService::instance().userData = UserData::fromValue(stored, velvane::DateSource::currentDate());
    } else {
        InitializeUserDataHelper::initUserData();
    }
    UserData& data = $ud();
    data.level = tovaro::LevelService::loadUserLevel();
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
