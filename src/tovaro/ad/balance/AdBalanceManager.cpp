/*
 * Holds a list of weighted banner classes in one static record and turns it into a chooser on
 * request. Weights enter through setBalances(), which also writes them to a file, or through
 * refreshBalance(), which changes memory only. When nothing is built yet, createChoicer() reads
 * that file back, or uses a default weight if it yields nothing. Once the list is marked built,
 * the file is not read again until resetForTest().
 */
#include "tovaro/ad/balance/AdBalanceManager.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/development/Console.h"
#include "velvane/util/ObjectUtil.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {
// The flag is separate from the list because a built list may be empty, and an empty one must not
// bring the defaults back.
struct State {
    std::vector<AdBalance> balances;
    bool built = false;
};
State& state() {
    static State s;
    return s;
}

constexpr int32_t DEFAULT_WEIGHT = 100;

// The adMob value of one system's member, when present and not null.
std::optional<int32_t> adMobWeight(const rt::Value& ad, const char* system) {
    const rt::Value member = ad.get(system);
    // No result means no entry at all, while a 0 still makes an entry: an adMob of 2.9 gives 2,
    // and the text "50" gives 0.
    if (member.isNullish()) return std::nullopt;
    const rt::Value weight = member.get("adMob");
    if (weight.isNullish()) return std::nullopt;
    // Fraction cut and wrapped at 32 bits; anything but a number counts as 0.
    return weight.isNumber() ? rt::toInt32(weight.asNumber()) : 0;
}
}  // namespace

AdBalanceManager::AdBalanceManager() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

void AdBalanceManager::setBalances(const rt::Value& ad) {
    // Returning before the write keeps an absent value from replacing the weights cached earlier.
    if (ad.isNullish()) return;
    try {
        velvane::ObjectUtil::writeObject(PlatformFile::AD_BALANCE(), ad);
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
    refreshBalance(ad);
}

void AdBalanceManager::refreshBalance(const rt::Value& ad) {
    if (ad.isNullish()) return;
    State& s = state();
    // The old entries go even when the new value has no weight for this system; the list then
    // stays empty.
    s.balances.clear();
    if (velvane::OsUtil::isIos()) {
        if (auto weight = adMobWeight(ad, "ios")) s.balances.emplace_back(*weight, AdBalance::ADMOB_BANNER_FOR_IOS);
    } else if (velvane::OsUtil::isAndroid()) {
        if (auto weight = adMobWeight(ad, "android"))
            s.balances.emplace_back(*weight, AdBalance::ADMOB_BANNER_FOR_ANDROID);
    }
    s.built = true;
}

velvane::WeightedRandomChoicer<std::string> AdBalanceManager::createChoicer() {
    State& s = state();
    if (!s.built) {
        rt::Value cached;
        try {
            cached = velvane::ObjectUtil::readObject(PlatformFile::AD_BALANCE());
        } catch (const std::exception& e) {
            velvane::Console::log(e.what());
        }
        if (!cached.isNullish()) {
            refreshBalance(cached);
        } else {
            // The defaults stay in memory and are not written to the file, so the next run looks
            // for cached weights again.
            s.balances.clear();
            if (velvane::OsUtil::isIos()) s.balances.emplace_back(DEFAULT_WEIGHT, AdBalance::ADMOB_BANNER_FOR_IOS);
            else if (velvane::OsUtil::isAndroid())
                s.balances.emplace_back(DEFAULT_WEIGHT, AdBalance::ADMOB_BANNER_FOR_ANDROID);
            s.built = true;
        }
    }
    // The chooser is filled at the time of the call, so weights applied later need a new one.
    velvane::WeightedRandomChoicer<std::string> choicer;
    for (const auto& balance : s.balances) choicer.add(balance.adClass(), balance.weight());
    return choicer;
}

const std::vector<AdBalance>& AdBalanceManager::balances() { return state().balances; }

bool AdBalanceManager::isBuilt() { return state().built; }

void AdBalanceManager::resetForTest() { state() = State{}; }

}  // namespace tovaro
