/*
 * Fetches the pages, pictures and login addresses of a local server and checks their status, type,
 * title and links. Most tests ask through Client; one loads a login page in the app's own web view
 * and clicks its link. The login tests share one path: publishAuthToken names the install, an
 * authorize address links a network to it, and getAppTokens shows what was linked. Redirects are
 * followed unless a test has to see the 302 itself.
 */
#include "platform-server/WebContent.h"

#include <gtest/gtest.h>

#include <string>

#include "platform-server/PlatformServer.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/HtmlWebView.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "runtime/native/NativeTestEvents.h"
#include "support/HeadlessApp.h"
#include "tools/platform-server/ServerClient.h"

namespace {

using nlohmann::json;
using platform_server::PlatformServer;
using platform_server::test::Client;

struct WebContentTest : ::testing::Test {
    void SetUp() override { server.start(); }
    // The type is compared as a prefix, so a charset after text/html is accepted. The title is a
    // prefix too: a page titled with more text after the expected words still matches.
    bool isPage(const std::optional<rt::net::Response>& r, const std::string& title) {
        return r && r->status == 200 && r->header("Content-Type").rfind("text/html", 0) == 0 &&
               r->text().find("<title>" + title) != std::string::npos;
    }
    // Declared before the client, so it is destroyed after it.
    PlatformServer server;
    Client c;
};

TEST_F(WebContentTest, TheContentHostServesEveryPageOfTheGame) {
    const std::pair<const char*, const char*> pages[] = {
        {"help_PURRLOFT.html", "遊び方"},           {"help_ext_PURRLOFT.html", "遊び方（裏モード）"},
        {"secondgame_PURRLOFT.html", "裏モードのご案内"}, {"atogaki_PURRLOFT.html", "あとがき"},
        {"atogaki_ext_PURRLOFT.html", "あとがき（裏モード）"}};
    for (const auto& [page, title] : pages) EXPECT_TRUE(isPage(c.get(server.contentRoot() + page), title)) << page;
    // The afterword leads out to the platform site and the maker's other sites.
    const std::string atogaki = c.get(server.contentRoot() + "atogaki_PURRLOFT.html")->text();
    EXPECT_NE(atogaki.find("href=\"" + server.root() + "\""), std::string::npos);
    EXPECT_NE(atogaki.find("/pc/4koma\""), std::string::npos);
    // A help page exists for the known application id only.
    EXPECT_EQ(c.get(server.contentRoot() + "help_OTHER.html")->status, 404);
}

TEST_F(WebContentTest, ThePlatformSiteServesItsPagesForTheBrowser) {
    // HTTP does not send the part after #, so the first two rows both ask for the root page, the
    // first of them with a query.
    const std::pair<std::string, const char*> pages[] = {
        {"?utm_source=PURRLOFT&utm_medium=TovaroAppli#/gamelist", "トバロ"},
        {"#/inquiry?title=%E3%83%AD%E3%83%95%E3%83%88%E3%83%B3(1.0.0)%E3%81%AB%E3%81%A4%E3%81%84%E3%81%A6", "トバロ"},
        {"s/PURRLOFT", "ロフトン"},
        {"privacy_policy.htm", "プライバシーポリシー"},
        {"regist", "トバロ会員登録"},
        {"forgot", "パスワードの再設定"}};
    for (const auto& [path, title] : pages) EXPECT_TRUE(isPage(c.get(server.root() + path), title)) << path;
    // The root page must carry the full address of the game's own page.
    EXPECT_NE(c.get(server.root())->text().find(server.root() + "s/PURRLOFT"), std::string::npos);
}

TEST_F(WebContentTest, TheBannerListAndItsPicturesAreInTheStorageFolder) {
    auto list = c.get(server.storageRoot() + "js/banner.json");
    // Fatal, since the lines below read through the optional.
    ASSERT_TRUE(list && list->succeeded());
    const json banners = json::parse(list->text());
    ASSERT_TRUE(banners.is_array());
    ASSERT_GE(banners.size(), 2u);
    for (const auto& b : banners) {
        ASSERT_TRUE(b["image"].is_string() && b["url"].is_string()) << b.dump();
        // Both target lists may be absent, but one that is present must be an array.
        for (const char* target : {"include_target", "exclude_target"})
            EXPECT_TRUE(!b.contains(target) || b[target].is_array()) << b.dump();
        // The image member is a bare file name, looked up in the small_banner folder.
        auto picture = c.get(server.storageRoot() + "small_banner/" + b["image"].get<std::string>());
        ASSERT_TRUE(picture && picture->succeeded()) << b["image"];
        EXPECT_EQ(picture->header("Content-Type"), "image/png");
        // The first four bytes of the PNG signature. The hex escape ends at P, which is not a hex
        // digit.
        EXPECT_EQ(picture->text().substr(0, 4), "\x89PNG");
    }
    // Only plain names of existing pictures are served: a missing file, an encoded step to the
    // parent folder, a dot file and a nested path all give 404.
    for (const char* bad : {"small_banner/missing.png", "small_banner/..%2Fjs%2Fbanner.json", "small_banner/.hidden",
                            "small_banner/a/b.png"})
        EXPECT_EQ(c.get(server.storageRoot() + bad)->status, 404) << bad;
}

TEST_F(WebContentTest, AProviderLoginPageLinksTheInstallAndEndsAtLoginComplete) {
    const std::string auth = c.result(server, "account", "publishAuthToken", {"PURRLOFT"});
    const json providers = c.result(server, "account", "listAuthProviders", {auth});
    std::string twitter, mixi;
    for (const auto& p : providers) {
        // Picked by name, so the order in which the server lists the providers does not matter
        // here.
        if (p["name"] == "twitter") twitter = p["url"];
        if (p["name"] == "mixi") mixi = p["url"];
    }
    ASSERT_FALSE(twitter.empty());
    auto page = c.get(twitter);
    ASSERT_TRUE(isPage(page, "Twitterでログイン"));
    // The link carries the auth token, which is how the server knows which install to link when
    // the page itself holds no login.
    const std::string authorize = server.root() + "login/twitter/authorize?auth=" + auth;
    EXPECT_NE(page->text().find("href=\"" + authorize + "\""), std::string::npos) << page->text();
    // Redirects are off here, so the 302 and its Location can be checked.
    auto moved = c.get(authorize, false);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 302);
    EXPECT_EQ(moved->header("Location").rfind(server.root() + "login/complete", 0), 0u);
    // The same address again, now followed to its end. The network has then been authorised twice,
    // yet it appears once in the list below.
    EXPECT_TRUE(isPage(c.get(authorize), "ログイン完了"));
    json tokens = c.result(server, "account", "getAppTokens", {auth});
    EXPECT_TRUE(tokens["accessToken"].is_string());
    EXPECT_EQ(tokens["authorizedProviders"], json::array({"twitter"}));
    // A second network joins the same account.
    c.get(server.root() + "login/mixi/authorize?auth=" + auth);
    EXPECT_EQ(c.result(server, "account", "getAppTokens", {auth})["authorizedProviders"], json::array({"twitter", "mixi"}));
    // An unknown auth token and an unknown network are both refused with 400 instead of a
    // redirect.
    EXPECT_EQ(c.get(server.root() + "login/twitter/authorize?auth=unknown", false)->status, 400);
    EXPECT_EQ(c.get(server.root() + "login/myspace/authorize?auth=" + auth, false)->status, 400);
}

TEST_F(WebContentTest, TheLoginPageWorksInTheAppsWebView) {
    const std::string auth = c.result(server, "account", "publishAuthToken", {"PURRLOFT"});
    std::string url;
    for (const auto& p : c.result(server, "account", "listAuthProviders", {auth}))
        if (p["name"] == "facebook") url = p["url"];
    rt::test::HeadlessApp h;
    // Runs on the app's clock, so stepping frames drives the requests as well.
    rt::net::Http http(h.app(), std::make_unique<rt::net::CurlTransport>());
    rt::native::DesktopOverlays overlays(h.app(), &http);
    auto view = overlays.createWebView();
    view->setViewPort({0, 96, 640, 864});
    view->attach();
    std::vector<std::string> locations;
    // Collects the addresses the view reports; their number tells the test how far the login has
    // come.
    view->sigLocationChange().add([&](rt::native::LocationChangeEvent& e) { locations.push_back(e.location); });
    // Steps frames until the condition holds or 3000 rounds are over, waiting on the network
    // between frames. The condition is evaluated once more at the end, so the result tells success
    // from a timeout.
    auto frames = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            h.stepFrame();
            http.wait(5);
        }
        return done();
    };
    view->loadURL(url);
    ASSERT_TRUE(frames([&] { return !locations.empty(); }));
    EXPECT_EQ(view->title(), "Facebookでログイン");
    // Without a font there is no layout and so no link area to click. The title check above needs
    // none and has already run.
    if (!overlays.font()) GTEST_SKIP() << "no system CJK font to lay links out with";
    auto& web = static_cast<rt::native::HtmlWebView&>(*view);
    // The address must equal the link's target on the page, auth token included.
    const rt::Rectangle allow = web.linkArea(server.root() + "login/facebook/authorize?auth=" + auth);
    ASSERT_FALSE(allow.isEmpty());
    // The middle of the link: an area at x 100 with width 40 is clicked at 120.
    const int x = int(allow.x + allow.width / 2), y = int(allow.y + allow.height / 2);
    overlays.handleEvent(rt::test::mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
    overlays.handleEvent(rt::test::mouseButton(SDL_MOUSEBUTTONUP, x, y));
    // Exactly two: the click leads through a redirect, and only the address it ends at is
    // reported.
    ASSERT_TRUE(frames([&] { return locations.size() == 2; }));
    // The login scene watches for this address.
    EXPECT_EQ(locations[1].rfind(server.root() + "login/complete", 0), 0u);
    EXPECT_EQ(view->title(), "ログイン完了");
    EXPECT_EQ(c.result(server, "account", "getAppTokens", {auth})["authorizedProviders"], json::array({"facebook"}));
    view->dispose();
}

TEST_F(WebContentTest, AOneTimeLoginAddressWorksOnceAndOnlyForThisSite) {
    // No networks are linked; a mail and password login is enough for this test.
    server.accounts().addUser("neko@example.com", "pw-1");
    const std::string auth = c.result(server, "account", "publishAuthToken", {"PURRLOFT"});
    const std::string access =
        c.result(server, "account", "loginWithMailPasswordCredentials", {auth, "neko@example.com", "pw-1"})["accessToken"];
    // Each call asks for a fresh address, which takes a valid access token. The target is
    // percent-encoded so that its own ?, & and # stay inside the continue value.
    auto onetime = [&](const std::string& target) {
        const std::string url = c.result(server, "account", "publishOnetimeLoginUrl", json::array(), access);
        return url + "?continue=" + rt::net::UrlEncoding::percentEncode(target, "@*_+-./");
    };
    const std::string target = server.root() + "?utm_source=PURRLOFT&utm_medium=TovaroAppli#/gamelist";
    const std::string address = onetime(target);
    EXPECT_EQ(address.rfind(server.root() + "onetime/", 0), 0u);
    auto first = c.get(address, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 302);
    // The target must come back whole, query and fragment included, which shows that the encoding
    // was undone.
    EXPECT_EQ(first->header("Location"), target);
    // The first visit used the address up, although its redirect was not followed.
    EXPECT_EQ(c.get(address, false)->status, 403);
    // A fresh address, so the 400 is due to the foreign target and not to a second use.
    EXPECT_EQ(c.get(onetime("https://elsewhere.example/"), false)->status, 400);
    EXPECT_EQ(c.get(server.root() + "onetime/made-up", false)->status, 403);
}

}  // namespace
