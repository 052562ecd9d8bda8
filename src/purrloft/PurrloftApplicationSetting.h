#pragma once
// The game's settings record: what the platform client learns of this game (ids, names, advert
// units, score settings) and the local-notification channel of the rent-full notice. Unit ids and
// the other networks' keys are program settings, empty unless given.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tovaro/ApplicationSetting.h"

namespace purrloft {

// The local-notification service's description: its channels.
struct NotificationServiceDescription {
    struct Channel {
        std::string id;
        std::string name;
    };
    std::vector<Channel> channels;
};

class PurrloftApplicationSetting : public tovaro::ApplicationSetting {
public:
    static constexpr const char* KEY_ADMOB_BANNER_ANDROID = "purrloft.admob-banner-android";
    static constexpr const char* KEY_ADMOB_BANNER_IOS = "purrloft.admob-banner-ios";
    static constexpr const char* KEY_ADMOB_INTERSTITIAL_ANDROID = "purrloft.admob-interstitial-android";
    static constexpr const char* KEY_ADMOB_INTERSTITIAL_IOS = "purrloft.admob-interstitial-ios";
    static constexpr const char* KEY_ADMOB_REWARD_VIDEO_ANDROID = "purrloft.admob-reward-video-android";
    static constexpr const char* KEY_ADMOB_REWARD_VIDEO_IOS = "purrloft.admob-reward-video-ios";
    static constexpr const char* KEY_APPLE_ID = "purrloft.apple-id";
    static constexpr const char* KEY_NEND_API_KEY_ANDROID = "purrloft.nend-api-key-android";
    static constexpr const char* KEY_NEND_SPOT_ID_ANDROID = "purrloft.nend-spot-id-android";
    static constexpr const char* KEY_NEND_API_KEY_IOS = "purrloft.nend-api-key-ios";
    static constexpr const char* KEY_NEND_SPOT_ID_IOS = "purrloft.nend-spot-id-ios";
    static constexpr const char* KEY_APPBANK_API_KEY = "purrloft.appbank-api-key";
    static constexpr const char* KEY_APPBANK_SPOT_ID = "purrloft.appbank-spot-id";
    static constexpr const char* KEY_GAMEFEAT_IOS_ID = "purrloft.gamefeat-ios-id";
    static constexpr const char* KEY_GCM_PROJECT_NUMBER = "purrloft.gcm-project-number";
    static constexpr const char* KEY_GOOGLE_ANALYTICS_ID = "purrloft.google-analytics-id";
    static constexpr const char* KEY_DEFAULT_ICON_BLOB = "purrloft.default-icon-blob";
    // Address prefixes of the afterword page's links that leave the app.
    static constexpr const char* KEY_LINK_TWITTER = "purrloft.link-twitter";
    static constexpr const char* KEY_LINK_FACEBOOK = "purrloft.link-facebook";
    static constexpr const char* KEY_LINK_MIXI = "purrloft.link-mixi";
    static constexpr const char* KEY_LINK_COMIC = "purrloft.link-comic";
    static constexpr const char* KEY_LINK_SHOP = "purrloft.link-shop";

    // The ad network's public test units, used under the development switch.
    static constexpr const char* TEST_BANNER_UNIT_ANDROID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TEST_INTERSTITIAL_UNIT_ANDROID = "ca-app-pub-3940256099942544/1033173712";

    // The settings of the running app (none without one).
    PurrloftApplicationSetting();
    explicit PurrloftApplicationSetting(std::map<std::string, std::string> settings);

    std::string id() const override { return "PURRLOFT"; }
    std::string name() const override { return "ロフトン"; }
    std::string displayLoginExplain() const override;
    std::string loginCallbackUrl() const override;
    std::string mailLoginCallbackUrl() const override { return "potemaru-purrloft://login"; }
    std::vector<std::string> rankingCategories() const override { return {"daily", "weekly", "monthly", "all"}; }
    std::string admobPublisherIdForAndroid() const override;
    std::string admobPublisherIdForIos() const override;
    std::string admobInterstitialIdForAndroid() const override;
    std::string admobInterstitialIdForIos() const override;
    std::string admobRewardVideoIdForAndroid() const override;
    std::string admobRewardVideoIdForIos() const override;
    std::shared_ptr<tovaro::Application> defaultApplication() const override;
    std::string scoreUnit() const override { return "点"; }
    std::string expUnit() const override { return "点"; }
    std::string expName() const override { return "スコア"; }
    std::string totalScoreLabel() const override { return "累計スコア"; }
    int32_t fixedPoint() const override { return 0; }
    // None: the token-fetching scene then starts the game's own first scene.
    std::shared_ptr<velvane::Scene> createTitleScene() override { return nullptr; }
    std::shared_ptr<tovaro::ScoreOrder> scoreOrder() const override;
    uint32_t localScoreLimit() const override { return 5; }
    std::string appleId() const override { return setting(KEY_APPLE_ID); }
    std::string nendApiKeyForAndroid() const override { return setting(KEY_NEND_API_KEY_ANDROID); }
    std::string nendSpotIdForAndroid() const override { return setting(KEY_NEND_SPOT_ID_ANDROID); }
    std::string nendApiKeyForIos() const override { return setting(KEY_NEND_API_KEY_IOS); }
    std::string nendSpotIdForIos() const override { return setting(KEY_NEND_SPOT_ID_IOS); }
    std::string appbankApiKey() const override { return setting(KEY_APPBANK_API_KEY); }
    std::string appbankSpotId() const override { return setting(KEY_APPBANK_SPOT_ID); }
    std::string gamefeatIosId() const override { return setting(KEY_GAMEFEAT_IOS_ID); }
    std::string gcmProjectNumber() const override { return setting(KEY_GCM_PROJECT_NUMBER); }
    std::string googleAnalyticsId() const override { return setting(KEY_GOOGLE_ANALYTICS_ID); }
    std::string userDataSummary() const override { return ""; }
    // Never called: the game hands the platform no error events and reports crashes itself.
    std::shared_ptr<velvane::GlobalErrorHandler> createGlobalErrorHandler(UncaughtErrorEvents& events) override;

    // The seven address prefixes whose links the afterword page opens in the system browser: the
    // platform web site over http and https, Twitter, Facebook, mixi, the franchise's comic page
    // and the maker's shop.
    std::vector<std::string> afterwordExternalDomains() const;

    // The rent-full notification's channel.
    const NotificationServiceDescription& notificationService() const { return notificationService_; }

private:
    std::string setting(const std::string& key) const;
    std::string settingOr(const std::string& key, const std::string& fallback) const;

    std::map<std::string, std::string> settings_;
    NotificationServiceDescription notificationService_;
};

}  // namespace purrloft
