/*
 * Answers the platform client's questions from a string map copied out of the running app when the
 * object is built, so settings the app gains later are not seen. The lookups go through setting(),
 * which turns a missing key into an empty string, and the link prefixes go through settingOr(),
 * which puts a default in place of an empty one. Under the development switch the Android banner
 * and interstitial ids ignore the map and use the test units; the iOS and reward-video ids come
 * from the map either way.
 */
#include "purrloft/PurrloftApplicationSetting.h"

#include "runtime/app/App.h"
#include "tovaro/Platform.h"
#include "tovaro/appli/Application.h"
#include "tovaro/path/PlatformApiUrl.h"
#include "tovaro/score/local/ScoreOrder.h"
#include "velvane/error/GlobalErrorHandler.h"

namespace purrloft {

namespace {

// Without a running app the map is empty, so every key then reads as unset.
std::map<std::string, std::string> currentSettings() {
    const rt::App* app = rt::App::current();
    return app ? app->options().settings : std::map<std::string, std::string>{};
}

}  // namespace

PurrloftApplicationSetting::PurrloftApplicationSetting() : PurrloftApplicationSetting(currentSettings()) {}

// From the outside in, the braces are the description, its channel list and the single channel.
PurrloftApplicationSetting::PurrloftApplicationSetting(std::map<std::string, std::string> settings)
    : settings_(std::move(settings)), notificationService_{{{"default01", "デフォルト"}}} {}

// Uses find because operator[] would insert missing keys and cannot be called in a const method.
std::string PurrloftApplicationSetting::setting(const std::string& key) const {
    const auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

// An empty value counts as unset, so setting a link key to "" brings back its default instead of
// removing the prefix.
std::string PurrloftApplicationSetting::settingOr(const std::string& key, const std::string& fallback) const {
    const std::string value = setting(key);
    return value.empty() ? fallback : value;
}

std::vector<std::string> PurrloftApplicationSetting::afterwordExternalDomains() const {
    const std::string web = tovaro::Platform::serverRoots().webRoot;
    // Cuts the scheme off so that both forms can be built below. In a root starting with https,
    // the mark is found at 5 and the text is kept from 8 on; a root without a scheme is used
    // whole.
    const size_t scheme = web.find("://");
    const std::string site = scheme == std::string::npos ? web : web.substr(scheme + 3);
    return {"http://" + site,
            "https://" + site,
            settingOr(KEY_LINK_TWITTER, "https://twitter.com/"),
            settingOr(KEY_LINK_FACEBOOK, "https://www.facebook.com/"),
            settingOr(KEY_LINK_MIXI, "http://mixi.jp/"),
            settingOr(KEY_LINK_COMIC, "http://potemaru.example/pc/4koma"),
            settingOr(KEY_LINK_SHOP, "http://shop.orvel.example/")};
}

std::string PurrloftApplicationSetting::displayLoginExplain() const {
    return "ログインをすると、自分のスコアをランキングに登録することができます。"
           "ログインすることでユーザの許可なく、つぶやきなどを投稿することはありません。";
}

std::string PurrloftApplicationSetting::loginCallbackUrl() const { return tovaro::PlatformApiUrl::DOMAIN(); }

std::string PurrloftApplicationSetting::admobPublisherIdForAndroid() const {
    return tovaro::Platform::isDevelopment() ? TEST_BANNER_UNIT_ANDROID : setting(KEY_ADMOB_BANNER_ANDROID);
}

std::string PurrloftApplicationSetting::admobPublisherIdForIos() const { return setting(KEY_ADMOB_BANNER_IOS); }

std::string PurrloftApplicationSetting::admobInterstitialIdForAndroid() const {
    return tovaro::Platform::isDevelopment() ? TEST_INTERSTITIAL_UNIT_ANDROID
                                             : setting(KEY_ADMOB_INTERSTITIAL_ANDROID);
}

std::string PurrloftApplicationSetting::admobInterstitialIdForIos() const {
    return setting(KEY_ADMOB_INTERSTITIAL_IOS);
}

std::string PurrloftApplicationSetting::admobRewardVideoIdForAndroid() const {
    return setting(KEY_ADMOB_REWARD_VIDEO_ANDROID);
}

std::string PurrloftApplicationSetting::admobRewardVideoIdForIos() const {
    return setting(KEY_ADMOB_REWARD_VIDEO_IOS);
}

// Makes a new object on each call, so a caller may change its copy. The optional part is an empty
// object, not null.
std::shared_ptr<tovaro::Application> PurrloftApplicationSetting::defaultApplication() const {
    auto app = std::make_shared<tovaro::Application>();
    app->name = "ろふ";
    app->id = "PURRLOFT";
    app->url = tovaro::PlatformApiUrl::DOMAIN();
    app->iconUrl = tovaro::PlatformApiUrl::DOMAIN() + "/blob/" + setting(KEY_DEFAULT_ICON_BLOB);
    app->optional = rt::Value::object();
    return app;
}

std::shared_ptr<tovaro::ScoreOrder> PurrloftApplicationSetting::scoreOrder() const {
    return tovaro::ScoreOrder::DESCEND();
}

std::shared_ptr<velvane::GlobalErrorHandler> PurrloftApplicationSetting::createGlobalErrorHandler(
    UncaughtErrorEvents& events) {
    rt::App* app = rt::App::current();
    // The handler is built on the app, not on the events passed in. Comparing addresses makes sure
    // that both are the same source; for other events, or with no app running, the result is null.
    if (!app || &app->sigUncaughtError() != &events) return nullptr;
    return std::make_shared<velvane::GlobalErrorHandler>(*app);
}

}  // namespace purrloft
