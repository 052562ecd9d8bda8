/*
 * Checks how advert weights travel from a server record or a cache file into the weighted list
 * that createChoicer returns. Tests begin with start, which drops the static state and boots a
 * headless app for one OS string over a shared data directory, so a second start acts as the next
 * run on the same device. setBalances applies a record and caches it, while refreshBalance applies
 * it without touching the file. With neither a record nor a readable cache, a phone gets one AdMob
 * entry of weight 100 and the desktop gets none.
 */
#include "tovaro/ad/balance/AdBalanceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/data/Json.h"
#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {
namespace {

const char* const ANDROID = "Linux 4.4.0 Android";
const char* const IOS = "iPhone OS 9.3 iPhone8,1";

class AdBalanceManagerTest : public ::testing::Test {
protected:
    void start(const std::string& os) {
        // The statics are dropped while the app they were used under still exists, and that app is
        // destroyed before the next one is constructed, so two apps never overlap.
        AdBalanceManager::resetForTest();
        Platform::resetForTest();
        app.reset();
        rt::AppOptions options;
        options.os = os;
        options.dataDir = data.path();
        app = std::make_unique<rt::test::HeadlessApp>(options);
        Platform::init(std::make_shared<test::FakeApplicationSetting>("PURRLOFT"), "f", "f");
    }
    void TearDown() override {
        AdBalanceManager::resetForTest();
        Platform::resetForTest();
        app.reset();
    }
    // Flattens a fresh chooser to (data, weight) pairs so that names, weights and order are
    // compared at once. The createChoicer call is also what builds the manager, as the isBuilt
    // checks around it show.
    static std::vector<std::pair<std::string, int32_t>> entries() {
        std::vector<std::pair<std::string, int32_t>> out;
        const auto choicer = AdBalanceManager::createChoicer();
        for (const auto& e : choicer.elements()) out.emplace_back(e.data, e.weight);
        return out;
    }
    using Entries = std::vector<std::pair<std::string, int32_t>>;

    rt::test::TempDir data;  // shared by the runs of one test
    std::unique_ptr<rt::test::HeadlessApp> app;
};

TEST_F(AdBalanceManagerTest, WithoutCacheOrReplyEachPhoneTriesAdMobAndTheDesktopNothing) {
    for (const auto& [os, expected] : std::vector<std::pair<std::string, Entries>>{
             {ANDROID, {{"AdmobBannerForAndroid", 100}}}, {IOS, {{"AdmobBannerForIos", 100}}}, {"Desktop", {}}}) {
        SCOPED_TRACE(os);
        start(os);
        EXPECT_FALSE(AdBalanceManager::isBuilt());
        EXPECT_EQ(entries(), expected);
        EXPECT_TRUE(AdBalanceManager::isBuilt());
    }
}

TEST_F(AdBalanceManagerTest, TheServerWeightsOfTheRunningSystemAreCachedAndReadNextRun) {
    start(ANDROID);
    const rt::Value ad = rt::Json::parse(R"({"ios":{"adMob":30},"android":{"adMob":70,"other":5},"x":1})");
    AdBalanceManager::setBalances(ad);
    EXPECT_EQ(entries(), (Entries{{"AdmobBannerForAndroid", 70}}));
    // The file holds the whole record, with the ios branch and the unknown members, not just the
    // weight in use.
    EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::AD_BALANCE()), ad);
    start(ANDROID);
    EXPECT_EQ(entries(), (Entries{{"AdmobBannerForAndroid", 70}}));
    start(IOS);
    AdBalanceManager::setBalances(ad);
    // No setBalances follows this start, so the 30 has to come from the file.
    start(IOS);
    EXPECT_EQ(entries(), (Entries{{"AdmobBannerForIos", 30}}));
}

TEST_F(AdBalanceManagerTest, WeightsAreCutToWholeNumbersAndMissingOnesGiveNoEntry) {
    start(ANDROID);
    struct Case {
        const char* json;
        Entries expected;
    };
    // 4294967396 is 2^32 + 100, so keeping the low 32 bits leaves 100. A string such as "50"
    // counts as 0 but still gives an entry, whereas null or an absent member gives none.
    const std::vector<Case> cases = {
        {R"({"android":{"adMob":0}})", {{"AdmobBannerForAndroid", 0}}},
        {R"({"android":{"adMob":-5}})", {{"AdmobBannerForAndroid", -5}}},
        {R"({"android":{"adMob":42.9}})", {{"AdmobBannerForAndroid", 42}}},
        {R"({"android":{"adMob":4294967396}})", {{"AdmobBannerForAndroid", 100}}},
        {R"({"android":{"adMob":"50"}})", {{"AdmobBannerForAndroid", 0}}},
        {R"({"android":{"adMob":null}})", {}},
        {R"({"android":{}})", {}},
        {R"({"ios":{"adMob":10}})", {}},
        {R"("weights")", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // One run serves all the cases, so each refresh has to replace the weights of the one
        // before: a null after a 0 must leave the list empty.
        AdBalanceManager::refreshBalance(rt::Json::parse(c.json));
        EXPECT_EQ(entries(), c.expected);
    }
    // An absent record changes nothing and writes nothing.
    AdBalanceManager::refreshBalance(rt::Json::parse(R"({"android":{"adMob":9}})"));
    // The 9 set just above would turn into 100 or vanish if either of these calls reset the
    // weights.
    AdBalanceManager::setBalances(rt::Value());
    AdBalanceManager::setBalances(rt::Value::null());
    EXPECT_EQ(entries(), (Entries{{"AdmobBannerForAndroid", 9}}));
    EXPECT_FALSE(rt::File::exists(PlatformFile::AD_BALANCE()));
}

TEST_F(AdBalanceManagerTest, ADamagedCacheCountsAsAbsent) {
    start(IOS);
    // Bytes that do not decode must lead to the default weight, not to an error.
    rt::File::writeText(PlatformFile::AD_BALANCE(), "\x0a\x0b broken");
    EXPECT_EQ(entries(), (Entries{{"AdmobBannerForIos", 100}}));
}

}  // namespace
}  // namespace tovaro
