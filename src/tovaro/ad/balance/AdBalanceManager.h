#pragma once
// The weights of the banner networks: sent by the platform server in the application record's
// "ad" member, cached in the caches file "ad_balance" and turned into a weighted chooser of
// banner classes. Only the AdMob weight of the running operating system is read.
#include <optional>
#include <string>
#include <vector>

#include "runtime/data/Value.h"
#include "tovaro/ad/balance/AdBalance.h"
#include "velvane/util/random/WeightedRandomChoicer.h"

namespace tovaro {

class AdBalanceManager {
public:
    // Construction fails: the class has static members only.
    AdBalanceManager();

    // Absent (undefined or null): nothing happens. Otherwise writes it to the cache (a failure
    // is ignored) and applies it as refreshBalance does.
    static void setBalances(const rt::Value& ad);
    // Applies weights without writing the cache; absent: nothing changes.
    static void refreshBalance(const rt::Value& ad);
    // A new chooser of every entry's class with its weight, in list order; the list is built
    // from the cache, else the defaults, when it never was.
    static velvane::WeightedRandomChoicer<std::string> createChoicer();

    // The entries; empty until built.
    static const std::vector<AdBalance>& balances();
    static bool isBuilt();
    // Tests: nothing built.
    static void resetForTest();
};

}  // namespace tovaro
