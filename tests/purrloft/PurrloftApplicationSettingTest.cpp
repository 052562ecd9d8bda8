/*
 * These tests pin the values the game hands to the platform library: its names and labels, its
 * default application record, and its ad units and keys. Each test builds a setting object from a
 * plain string map, so no app is launched. Some results also depend on process-wide platform
 * state, namely the server roots and the development switch, which the fixture resets after each
 * test.
 */
#include "purrloft/PurrloftApplicationSetting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tovaro/Platform.h"
#include "tovaro/appli/Application.h"
#include "tovaro/path/ServerRoots.h"
#include "tovaro/score/local/ScoreOrder.h"

namespace purrloft {
namespace {

using Setting = PurrloftApplicationSetting;
using Settings = std::map<std::string, std::string>;

class PurrloftApplicationSettingTest : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so a development switch left on cannot
    // reach the next test.
    void TearDown() override { tovaro::Platform::resetForTest(); }
};

TEST_F(PurrloftApplicationSettingTest, NamesTheGame) {
    // The braces matter: with Settings() in their place this line would declare a function instead
    // of an object.
    Setting s(Settings{});
    EXPECT_EQ(s.id(), "PURRLOFT");
    EXPECT_EQ(s.name(), "ロフトン");
    EXPECT_EQ(s.mailLoginCallbackUrl(), "potemaru-purrloft://login");
    EXPECT_EQ(s.loginCallbackUrl(), tovaro::Platform::serverRoots().apiRoot);
    EXPECT_EQ(s.rankingCategories(), (std::vector<std::string>{"daily", "weekly", "monthly", "all"}));
    EXPECT_EQ(s.scoreUnit(), "点");
    EXPECT_EQ(s.expUnit(), "点");
    EXPECT_EQ(s.expName(), "スコア");
    EXPECT_EQ(s.totalScoreLabel(), "累計スコア");
    EXPECT_EQ(s.fixedPoint(), 0);
    EXPECT_EQ(s.scoreOrder(), tovaro::ScoreOrder::DESCEND());
    EXPECT_EQ(s.localScoreLimit(), 5u);
    EXPECT_EQ(s.userDataSummary(), "");
    EXPECT_EQ(s.createTitleScene(), nullptr);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // text begins with this phrase.
    EXPECT_EQ(s.displayLoginExplain().rfind("ログインをすると、", 0), 0u);
    // Must be an ASSERT, since the lines below index the first channel and an empty list would be
    // read out of bounds.
    ASSERT_EQ(s.notificationService().channels.size(), 1u);
    EXPECT_EQ(s.notificationService().channels[0].id, "default01");
    EXPECT_EQ(s.notificationService().channels[0].name, "デフォルト");
}

TEST_F(PurrloftApplicationSettingTest, TheDefaultApplicationRecordPointsAtTheApiRoot) {
    Setting s(Settings{{Setting::KEY_DEFAULT_ICON_BLOB, "icon123"}});
    const auto app = s.defaultApplication();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->name, "ろふ");
    EXPECT_EQ(app->id, "PURRLOFT");
    const std::string root = tovaro::Platform::serverRoots().apiRoot;
    EXPECT_EQ(app->url, root);
    // The icon address is put together from the root and the setting: "icon123" gives the root
    // followed by /blob/icon123.
    EXPECT_EQ(app->iconUrl, root + "/blob/icon123");
    EXPECT_TRUE(app->optional.isObject());
}

TEST_F(PurrloftApplicationSettingTest, AdUnitsAndKeysAreSettingsWithEmptyDefaults) {
    using Getter = std::string (Setting::*)() const;
    struct Case {
        const char* key;
        Getter get;
    };
    // Pairs each key with the getter that must read it.
    const Case cases[] = {
        {Setting::KEY_ADMOB_BANNER_ANDROID, &Setting::admobPublisherIdForAndroid},
        {Setting::KEY_ADMOB_BANNER_IOS, &Setting::admobPublisherIdForIos},
        {Setting::KEY_ADMOB_INTERSTITIAL_ANDROID, &Setting::admobInterstitialIdForAndroid},
        {Setting::KEY_ADMOB_INTERSTITIAL_IOS, &Setting::admobInterstitialIdForIos},
        {Setting::KEY_ADMOB_REWARD_VIDEO_ANDROID, &Setting::admobRewardVideoIdForAndroid},
        {Setting::KEY_ADMOB_REWARD_VIDEO_IOS, &Setting::admobRewardVideoIdForIos},
        {Setting::KEY_APPLE_ID, &Setting::appleId},
        {Setting::KEY_NEND_API_KEY_ANDROID, &Setting::nendApiKeyForAndroid},
        {Setting::KEY_NEND_SPOT_ID_ANDROID, &Setting::nendSpotIdForAndroid},
        {Setting::KEY_NEND_API_KEY_IOS, &Setting::nendApiKeyForIos},
        {Setting::KEY_NEND_SPOT_ID_IOS, &Setting::nendSpotIdForIos},
        {Setting::KEY_APPBANK_API_KEY, &Setting::appbankApiKey},
        {Setting::KEY_APPBANK_SPOT_ID, &Setting::appbankSpotId},
        {Setting::KEY_GAMEFEAT_IOS_ID, &Setting::gamefeatIosId},
        {Setting::KEY_GCM_PROJECT_NUMBER, &Setting::gcmProjectNumber},
        {Setting::KEY_GOOGLE_ANALYTICS_ID, &Setting::googleAnalyticsId},
    };
    const Setting empty(Settings{});
    for (const Case& c : cases) {
        EXPECT_EQ((empty.*c.get)(), "") << c.key;
        // Only one key is set, and its value contains the key's own name. A getter wired to
        // another key would therefore return "" and fail, which a map holding all the keys with
        // one shared value would not show.
        const Setting given(Settings{{c.key, std::string("value of ") + c.key}});
        EXPECT_EQ((given.*c.get)(), std::string("value of ") + c.key);
    }
}

TEST_F(PurrloftApplicationSettingTest, TheDevelopmentSwitchUsesThePublicTestUnitsOnAndroid) {
    const Setting s(Settings{{Setting::KEY_ADMOB_BANNER_ANDROID, "banner"},
                     {Setting::KEY_ADMOB_INTERSTITIAL_ANDROID, "interstitial"},
                     {Setting::KEY_ADMOB_BANNER_IOS, "ios banner"}});
    // The switch is flipped after the object was built, and flipped back below, so the getters
    // have to consult it at each call rather than in the constructor.
    tovaro::Platform::setIsDevelopment(true);
    EXPECT_EQ(s.admobPublisherIdForAndroid(), Setting::TEST_BANNER_UNIT_ANDROID);
    EXPECT_EQ(s.admobInterstitialIdForAndroid(), Setting::TEST_INTERSTITIAL_UNIT_ANDROID);
    // The iOS unit stays the configured one while the switch is on.
    EXPECT_EQ(s.admobPublisherIdForIos(), "ios banner");
    tovaro::Platform::setIsDevelopment(false);
    EXPECT_EQ(s.admobPublisherIdForAndroid(), "banner");
    EXPECT_EQ(s.admobInterstitialIdForAndroid(), "interstitial");
}

}  // namespace
}  // namespace purrloft
