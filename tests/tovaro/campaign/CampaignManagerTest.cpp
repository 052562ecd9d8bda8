/*
 * Checks the campaign list as it is set, cached, read back and asked for by id and period.
 * setCampaigns parses the whole array first and only then replaces the list and the cache file, so
 * a bad entry leaves both as they were. A newly made manager fills itself from the cache and
 * settles for an empty list when that cannot be read. Period questions depend on the wall clock,
 * which the tests set by hand.
 */
#include "tovaro/campaign/CampaignManager.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/storage/File.h"
#include "tovaro/RpcTestApp.h"
#include "tovaro/path/PlatformFile.h"
#include "tovaro/util/DateParser.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {
namespace {

class CampaignManagerTest : public test::RpcTestApp {
protected:
    static rt::Value campaign(const char* id, const char* start, const char* end) {
        rt::Value o = rt::Value::object();
        o.asObject().set("id", id);
        o.asObject().set("start", start);
        o.asObject().set("end", end);
        return o;
    }
    // Two entries share the id "summer", so the list shows that duplicates are kept and which one
    // a lookup returns.
    static rt::Value list() {
        return rt::Value::array({campaign("summer", "2014-07-01T00:00:00.000", "2014-07-08T00:00:00.000"),
                                 campaign("summer", "2015-07-01T00:00:00", "2015-07-08T00:00:00"),
                                 campaign("winter", "2014-12-20T00:00:00", "2015-01-05T00:00:00")});
    }
};

TEST_F(CampaignManagerTest, SetCampaignsKeepsTheOrderCachesTheArrayAndAnswersByIdAndPeriod) {
    auto& manager = CampaignManager::instance();
    manager.setCampaigns(list());
    ASSERT_EQ(manager.getCampaigns().size(), 3u);
    // The 2014 entry comes first and wins over the 2015 one. Its ".000" milliseconds parse to the
    // same instant as the form without them.
    EXPECT_EQ(manager.getCampaign("summer")->startDate, DateParser::parse("2014-07-01T00:00:00"));
    EXPECT_EQ(manager.getCampaign("nothing"), nullptr);
    EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::CAMPAIGNS()), list());

    // One second before the end is inside the period; the end itself is outside.
    headless->clock().setWallMs(DateParser::parse("2014-07-07T23:59:59"));
    EXPECT_TRUE(manager.isInPeriod("summer"));
    headless->clock().setWallMs(DateParser::parse("2014-07-08T00:00:00"));
    EXPECT_FALSE(manager.isInPeriod("summer"));
    EXPECT_FALSE(manager.isInPeriod("nothing"));

    // The next run reads the cache.
    CampaignManager::resetForTest();
    EXPECT_EQ(CampaignManager::instance().getCampaigns().size(), 3u);
}

TEST_F(CampaignManagerTest, ACacheThatHoldsNoReadableArrayGivesAnEmptyList) {
    EXPECT_TRUE(CampaignManager::instance().getCampaigns().empty());
    // The second value is an array, but its dates lack a time part and do not parse. Reading the
    // cache swallows that error, where setCampaigns would throw it to the caller.
    for (const rt::Value& cached : {rt::Value("text"), rt::Value::array({campaign("x", "2014-07-01", "2014")})}) {
        CampaignManager::resetForTest();
        velvane::ObjectUtil::writeObject(PlatformFile::CAMPAIGNS(), cached);
        EXPECT_TRUE(CampaignManager::instance().getCampaigns().empty());
    }
    CampaignManager::resetForTest();
    rt::File::writeText(PlatformFile::CAMPAIGNS(), "");
    EXPECT_TRUE(CampaignManager::instance().getCampaigns().empty());
}

TEST_F(CampaignManagerTest, AnUnreadableListChangesNothing) {
    auto& manager = CampaignManager::instance();
    manager.setCampaigns(list());
    EXPECT_THROW(manager.setCampaigns(rt::Value::array({campaign("x", "no date", "2014-07-08T00:00:00")})),
                 rt::ArgumentError);
    EXPECT_EQ(manager.getCampaigns().size(), 3u);
    EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::CAMPAIGNS()), list());
    try {
        CampaignManager direct;
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "CampaignManagerはシングルトンです。");
    }
}

}  // namespace
}  // namespace tovaro
