/*
 * Keeps one shared UserLevel per process, along with the level-up table that UserLevel consults
 * for its rules. Loading tries the save file, then the older encrypted record, then a fresh
 * record, and the result becomes the cached one. Callers share that object, so a change made
 * through one pointer is seen through the others until a new load replaces it.
 */
#include "tovaro/level/LevelService.h"

#include <exception>
#include <utility>

#include "runtime/base/Error.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "tovaro/util/ObjectPersistencer.h"
#include "tovaro/util/StoreKeyUtil.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro {

namespace {

UserLevelPtr& cache() {
    static UserLevelPtr cached;
    return cached;
}

std::string errorText(const std::exception& e) {
    // An rt::Error also carries a name, which what() alone is not relied on to give.
    if (const auto* error = dynamic_cast<const rt::Error*>(&e)) return std::string(error->name()) + ": " + error->message();
    return e.what();
}

}  // namespace

std::shared_ptr<LevelupTable> LevelService::levelupTable;

void LevelService::setup(std::shared_ptr<LevelupTable> table) { levelupTable = std::move(table); }

double LevelService::maxLevel() { return levelupTable ? levelupTable->maxLevel() : 0; }

std::string LevelService::fileName() { return StoreKeyUtil::keyName(KEY); }

UserLevelPtr LevelService::loadCachedUserLevel() {
    if (!cache()) return loadUserLevel();
    return cache();
}

UserLevelPtr LevelService::loadUserLevel() {
    UserLevelPtr level;
    try {
        const rt::Value stored = ObjectPersistencer::read(fileName());
        if (stored.isObject()) {
            level = UserLevel::createFromObject(stored);
        } else {
            auto older = rt::EncryptedLocalStore::current().getItem(fileName());
            // The older form is four 4-byte fields, so anything under 16 bytes counts as absent.
            if (older && older->length() >= 16) level = UserLevel::createFromByteArray(*older);
        }
    } catch (...) {
        // A failure in either source ends in a fresh record; if reading the save file throws, the
        // older one is not tried.
        level = nullptr;
    }
    if (!level) level = std::make_shared<UserLevel>();
    cache() = level;
    return level;
}

void LevelService::saveUserLevel(const UserLevelPtr& level) {
    try {
        ObjectPersistencer::write(fileName(), level->toObject());
        // Reached only when the write succeeded.
        cache() = level;
    } catch (const std::exception& e) {
        velvane::NativeUi::showConfirmDialog("エラー", "不明なエラーが発生して、ユーザーデータの保存に失敗しました " + errorText(e));
    }
}

void LevelService::deleteUserLevel() {
    ObjectPersistencer::remove(fileName());
    cache() = nullptr;
}

void LevelService::resetForTest() {
    levelupTable = nullptr;
    cache() = nullptr;
}

}  // namespace tovaro
