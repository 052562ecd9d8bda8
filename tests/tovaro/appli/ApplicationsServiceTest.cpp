/*
 * Drives the fetch of the application record against a fake RPC server and checks what reaches
 * memory, the cache files and the managers fed from the record. A good reply overwrites the cache
 * and passes campaigns, advert weights and flags on. A fault, or a result that is no object, falls
 * back to the cached record and then to a built-in default, and the callback still gets a record.
 * Readiness and the current record are static and outlive the service object, so tests call
 * resetForTest between fetches to act as a new run over the same files.
 */
#include "tovaro/appli/ApplicationsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/data/Json.h"
#include "runtime/storage/File.h"
#include "tovaro/RpcTestApp.h"
#include "tovaro/appli/InitApplicationThread.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

class ApplicationsServiceTest : public test::RpcTestApp {
protected:
    // Damaged means a file exists but cannot be decoded. It has to end in the same default record
    // as Missing, but the file must stay in place.
    enum class Cache { Present, Missing, Damaged };

    // Only the name varies, so it alone tells whether a record came from the server or the cache.
    // The campaigns, ad and optional members are the parts that go on to other managers.
    static json record(const std::string& name) {
        return {{"name", name},
                {"id", "PURRLOFT"},
                {"url", "https://example.org/s/PURRLOFT"},
                {"iconUrl", "https://example.org/icon.png"},
                {"optional", {{"disableMiniBannerVersion", "1.0.0"}}},
                {"campaigns", {{{"id", "c1"}, {"start", "2014-07-01T00:00:00"}, {"end", "2014-07-08T00:00:00"}}}},
                {"ad", {{"ios", {{"adMob", 20}}}, {"android", {{"adMob", 80}}}}}};
    }
    // Missing writes nothing here, so a caller that wants that state must first remove any older
    // file.
    void prepareCache(Cache cache) {
        // Dumping and parsing again turns the nlohmann value into the runtime's own Value, which
        // is the kind read back from the cache.
        if (cache == Cache::Present)
            velvane::ObjectUtil::writeObject(PlatformFile::APP(), rt::Json::parse(record("キャッシュの名前").dump()));
        if (cache == Cache::Damaged) rt::File::writeText(PlatformFile::APP(), "\x0a\x7f damaged");
    }
    // One fetch; the record its callback received.
    std::shared_ptr<Application> fetch() {
        std::shared_ptr<Application> got;
        auto service = std::make_shared<ApplicationsService>();
        service->initApplication([&](const std::shared_ptr<Application>& a) { got = a; });
        // initApplication must not answer before it returns. This check also means that a second
        // fetch in one test needs resetForTest first, or the service would still be ready from the
        // last one.
        EXPECT_FALSE(ApplicationsService::isReady());
        // ASSERT_TRUE cannot be used in a function that returns a value, so if no record arrives
        // this returns null and the caller has to notice.
        EXPECT_TRUE(pump([&] { return got != nullptr; }));
        EXPECT_TRUE(ApplicationsService::isReady());
        EXPECT_FALSE(service->displayDialogAtError());
        return got;
    }
};

TEST_F(ApplicationsServiceTest, AReplyOrAFaultAgainstEachStateOfTheCache) {
    struct Case {
        bool reply;
        Cache cache;
        std::string expectedName;
    };
    const std::vector<Case> cases = {
        {true, Cache::Present, "サーバーの名前"},  {true, Cache::Missing, "サーバーの名前"},
        {true, Cache::Damaged, "サーバーの名前"},  {false, Cache::Present, "キャッシュの名前"},
        {false, Cache::Missing, "既定の名前"},     {false, Cache::Damaged, "既定の名前"},
    };
    server.setApplication("PURRLOFT", record("サーバーの名前"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reply ? "reply" : "fault") + " cache " +
                     (c.cache == Cache::Present ? "present" : c.cache == Cache::Missing ? "missing" : "damaged"));
        ApplicationsService::resetForTest();
        // An earlier case leaves its file behind, for example the record that a good reply writes,
        // and that would spoil the Missing state.
        rt::File::remove(PlatformFile::APP());
        prepareCache(c.cache);
        // Raw bytes are kept rather than a decoded value, because a damaged file has no value to
        // compare and must still survive a fault unchanged.
        const auto before = rt::File::exists(PlatformFile::APP()) ? rt::File::readBytes(PlatformFile::APP())
                                                                  : std::vector<uint8_t>{};
        if (!c.reply) server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::Status500));
        auto got = fetch();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->name, c.expectedName);
        // The callback and the static accessor share one object; this compares pointers, not
        // contents.
        EXPECT_EQ(ApplicationsService::application(), got);
        EXPECT_FALSE(dialogShown());
        if (c.reply) {
            // A good reply is cached whatever was there before, so it also repairs a damaged file.
            EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::APP()).get("name").asString(), "サーバーの名前");
            EXPECT_EQ(got->url, "https://example.org/s/PURRLOFT");
            EXPECT_EQ(got->optional.get("disableMiniBannerVersion").asString(), "1.0.0");
        } else if (c.cache != Cache::Missing) {
            EXPECT_EQ(rt::File::readBytes(PlatformFile::APP()), before);
        } else {
            // The default record must not be saved, or the next run would take it for a cached
            // server record.
            EXPECT_FALSE(rt::File::exists(PlatformFile::APP()));
        }
    }
    auto calls = server.calls("getApplicationWithoutTx");
    // Six cases give six calls: a present cache does not spare the request, and a status 500 is
    // not retried.
    ASSERT_EQ(calls.size(), cases.size());
    EXPECT_EQ(calls[0].params, json::array({"PURRLOFT"}));
    EXPECT_EQ(calls[0].authorization, "");
}

TEST_F(ApplicationsServiceTest, AGoodReplyHandsOnCampaignsWeightsAndFlags) {
    server.setApplication("PURRLOFT", record("サーバーの名前"));
    fetch();
    ASSERT_EQ(CampaignManager::instance().getCampaigns().size(), 1u);
    EXPECT_EQ(CampaignManager::instance().getCampaigns()[0].id, "c1");
    EXPECT_TRUE(velvane::ObjectUtil::readObject(PlatformFile::CAMPAIGNS()).isArray());
    // The cached balance holds the android weight of 80 even though nothing here asks for a
    // chooser.
    EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::AD_BALANCE()).get("android").get("adMob").asInt(), 80);
    EXPECT_EQ(OptionalManager::instance().optional.get("disableMiniBannerVersion").asString(), "1.0.0");
    EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::OPTIONAL()).get("disableMiniBannerVersion").asString(),
              "1.0.0");
}

TEST_F(ApplicationsServiceTest, AFailedFetchLeavesCampaignsWeightsAndFlagsAsTheyWere) {
    server.setApplication("PURRLOFT", record("サーバーの名前"));
    fetch();
    // The record that the fault falls back to carries campaigns and weights too, so the checks
    // below show that using it neither rewrites the balance file nor doubles or clears the
    // campaign list.
    ApplicationsService::resetForTest();
    const auto balance = rt::File::readBytes(PlatformFile::AD_BALANCE());
    server.failMethod("getApplicationWithoutTx", RpcFault::error(1234, "maintenance"));
    EXPECT_EQ(fetch()->name, "サーバーの名前");
    EXPECT_EQ(rt::File::readBytes(PlatformFile::AD_BALANCE()), balance);
    EXPECT_EQ(CampaignManager::instance().getCampaigns().size(), 1u);
    EXPECT_EQ(OptionalManager::instance().optional.get("disableMiniBannerVersion").asString(), "1.0.0");
    EXPECT_FALSE(dialogShown());
}

TEST_F(ApplicationsServiceTest, AResultThatIsNoObjectIsAFailedFetchAndKeepsTheGoodCache) {
    server.setApplication("PURRLOFT", record("サーバーの名前"));
    fetch();
    const auto good = rt::File::readBytes(PlatformFile::APP());
    for (json bad : {json("text"), json(nullptr), json::array({1, 2}), json(7)}) {
        SCOPED_TRACE(bad.dump());
        ApplicationsService::resetForTest();
        // The call itself succeeds here and only the shape of the result is wrong, so the service
        // has to check the type before it writes the cache.
        server.rpc("applications", "getApplicationWithoutTx", [bad](const platform_server::RpcCall&) { return bad; });
        EXPECT_EQ(fetch()->name, "サーバーの名前");
        EXPECT_EQ(rt::File::readBytes(PlatformFile::APP()), good);
    }
}

TEST_F(ApplicationsServiceTest, MissingOrIllTypedMembersNeverSkipTheCallback) {
    // The first reply has no optional parts, the second has them with the wrong types, and the
    // third has the right shapes but unreadable dates. CampaignManager::setCampaigns throws on
    // such dates, and that error must not stop the callback.
    const std::vector<json> replies = {
        {{"name", "最小"}},
        {{"name", "型違い"}, {"campaigns", "x"}, {"ad", 5}, {"optional", "y"}},
        {{"name", "日付違い"}, {"campaigns", {{{"id", "c"}, {"start", "no date"}, {"end", "2014"}}}}},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        ApplicationsService::resetForTest();
        server.setApplication("PURRLOFT", reply);
        auto got = fetch();
        EXPECT_EQ(got->name, reply["name"]);
        // A reply without an id gives an empty string, not the id that was asked for.
        EXPECT_EQ(got->id, "");
    }
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(ApplicationsServiceTest, TheRecordIsAnsweredFromTheCacheBeforeAnyFetch) {
    EXPECT_EQ(ApplicationsService::application()->name, "既定の名前");
    // The reset comes before the cache is written, so that the next answer is looked up again
    // instead of being the default from the line above.
    ApplicationsService::resetForTest();
    prepareCache(Cache::Present);
    EXPECT_EQ(ApplicationsService::application()->name, "キャッシュの名前");
    // A record from the cache does not count as ready; that state waits for a fetch to finish.
    EXPECT_FALSE(ApplicationsService::isReady());
    EXPECT_EQ(ApplicationsService::id(), "PURRLOFT");
}

TEST_F(ApplicationsServiceTest, AnInvalidLoginStillShowsItsDialogBeforeTheFallback) {
    // Error 1100 brings up a dialog although displayDialogAtError is false for this service,
    // whereas 1234 in the test above shows none. The fallback record is held back until the dialog
    // is closed.
    server.failMethod("getApplicationWithoutTx", RpcFault::error(1100, "invalid"));
    std::shared_ptr<Application> got;
    // No pointer to the service is kept, so the pending request must run to its end without an
    // owner on this side.
    std::make_shared<ApplicationsService>()->initApplication([&](const std::shared_ptr<Application>& a) { got = a; });
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_FALSE(got);
    EXPECT_FALSE(ApplicationsService::isReady());
    closeDialog();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, "既定の名前");
    EXPECT_TRUE(ApplicationsService::isReady());
}

TEST_F(ApplicationsServiceTest, TheFetchThreadWaitsAFrameThenFetches) {
    server.setApplication("PURRLOFT", record("サーバーの名前"));
    std::make_shared<InitApplicationThread>()->start();
    // After the first frame no request may be pending yet; the fetch starts on a later one, during
    // pump.
    headless->stepFrame(1);
    EXPECT_EQ(http->numPending(), 0u);
    ASSERT_TRUE(pump([&] { return ApplicationsService::isReady(); }));
    EXPECT_EQ(ApplicationsService::application()->name, "サーバーの名前");
    EXPECT_TRUE(consoleMentions("Complete getting application"));
    EXPECT_TRUE(consoleMentions("appli.id=PURRLOFT"));
    EXPECT_TRUE(consoleMentions("appli.name=サーバーの名前"));
}

}  // namespace
}  // namespace tovaro
