/*
 * Restores, sells and saves the level numbers of the tracks in a game's CapabilityHolder.
 * initalize() must come first, because the lookups, addLevel() and save() reach the tracks through
 * holder(), which throws until one is set. The numbers live in the Capability objects themselves;
 * this service moves them to and from the save file and charges the cached user level for a
 * purchase.
 */
#include "tovaro/capability/CapabilityService.h"

#include <cmath>
#include <utility>

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/util/ObjectPersistencer.h"

namespace tovaro {

namespace {

std::unique_ptr<CapabilityService>& slot() {
    static std::unique_ptr<CapabilityService> instance;
    return instance;
}
// True only while instance() is constructing; the public constructor checks it to refuse other
// callers.
bool creating = false;

// A stored level counts when it is a whole number of at least 1.
int32_t storedLevel(const rt::Value& v, int32_t maxLevel) {
    // For a track of five levels, 3 stays 3, 9 becomes 5, and 0, 2.5 or a text become 1.
    if (!v.isNumber()) return 1;
    const double d = v.asNumber();
    if (!std::isfinite(d) || d != std::floor(d) || d < 1) return 1;
    if (maxLevel >= 1 && d > maxLevel) return maxLevel;
    return static_cast<int32_t>(d);
}

}  // namespace

CapabilityService& CapabilityService::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_unique<CapabilityService>();
        } catch (...) {
            // Clears the flag on failure too, or a later direct construction would be let through.
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

void CapabilityService::resetForTest() { slot().reset(); }

CapabilityService::CapabilityService() {
    if (!creating) throw rt::IllegalOperationError("CapabilityServiceはシングルトンです");
}

void CapabilityService::initalize(std::shared_ptr<CapabilityHolder> holder) {
    // The holder is stored before load(), which reads the tracks through it.
    _holder = std::move(holder);
    load();
}

void CapabilityService::load() {
    const rt::Value stored = ObjectPersistencer::read(SAVE_FILE);
    if (stored.isNullish()) {
        initalizeSaveData();
        return;
    }
    for (const auto& c : holder().capabilities()) c->setLevelNum(storedLevel(stored.get(c->name()), c->maxLevel()));
}

const CapabilityHolder& CapabilityService::holder() const {
    if (!_holder) throw rt::IllegalOperationError("initalizeメソッドで初期化を行ってください");
    return *_holder;
}

Capability& CapabilityService::getCapability(const std::string& name) const { return holder().getCapability(name); }

CapabilityLevelPtr CapabilityService::getLevel(const std::string& name) const { return getCapability(name).currentLevel(); }

CapabilityLevelPtr CapabilityService::getNextLevel(const std::string& name) const {
    return getCapability(name).nextLevel();
}

CapabilityLevelPtr CapabilityService::addLevel(const std::string& name) {
    Capability& capability = getCapability(name);
    CapabilityLevelPtr next = capability.nextLevel();
    if (!next) throw rt::RangeError("これ以上レベルは上がりません:" + name);
    UserLevelPtr wallet = LevelService::loadCachedUserLevel();
    // Written as a negated <= so that a NaN price or balance is refused as well. A price equal to
    // the balance passes and leaves 0 gold.
    if (!(next->gold() <= wallet->gold())) throw rt::Error("ゴールドがたりません");
    // Listeners of the gold signal still see the old level.
    wallet->setGold(wallet->gold() - next->gold());
    // next was fetched before this step, so the level returned is the one now held. With auto-save
    // off, the new gold and level stay in memory until they are saved separately.
    capability.setLevelNum(capability.levelNum() + 1);
    if (Platform::autoSave()) {
        LevelService::saveUserLevel(wallet);
        save();
    }
    return next;
}

// Gold already spent on the track is not given back.
void CapabilityService::resetLevel(const std::string& name) { getCapability(name).setLevelNum(1); }

void CapabilityService::save() { ObjectPersistencer::write(SAVE_FILE, holder().levelObject()); }

void CapabilityService::initalizeSaveData() {
    for (const auto& c : holder().capabilities()) c->setLevelNum(1);
}

}  // namespace tovaro
