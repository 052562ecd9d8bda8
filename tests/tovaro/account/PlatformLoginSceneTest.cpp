/*
 * Drives the platform login from the server's provider list to the value it hands back, which
 * push() records in returned. A tap on a web provider starts a login controller with a web view.
 * The login/complete address, the return button or the back key ends it; the scene then asks for
 * the tokens, and their answer decides between true and false. One test draws the server's real
 * pages with desktop overlays, the others look into fake web views. Counting the getAppTokens
 * calls shows that a login is not ended twice.
 */
#include "tovaro/account/PlatformLoginScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/FakeWebView.h"
#include "runtime/native/HtmlWebView.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/LoginController.h"
#include "tovaro/account/LoginTestApp.h"
#include "tovaro/account/MailLoginScene.h"
#include "tovaro/account/ProviderList.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageWebView.h"

namespace tovaro::test {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

class PlatformLoginSceneTest : public LoginTestApp {
protected:
    void TearDown() override {
        // The desktop overlays were given the app and the transport, so they have to go before the
        // base class takes those down.
        desktop.reset();
        LoginTestApp::TearDown();
    }
    // Returns only once the provider list has arrived, as the buttons to tap do not exist before
    // that.
    std::shared_ptr<PlatformLoginScene> open() {
        auto scene = push(velvane::make<PlatformLoginScene>("ログインしてください"));
        EXPECT_TRUE(pump([&] { return scene->providerList() != nullptr; }));
        return scene;
    }
    std::vector<std::string> buttonNames(const PlatformLoginScene& scene) {
        std::vector<std::string> names;
        // Name and whole y position in one string, such as "mixi@244", so one comparison covers
        // choice, order and layout.
        for (const auto& b : scene.providerButtons()) names.push_back(b->name() + "@" + std::to_string(int(b->y())));
        return names;
    }
    // Null while no login controller runs, while it has no web view, or when the view is not a
    // fake one.
    rt::native::FakeWebView* fakeView(const PlatformLoginScene& scene) {
        const auto& c = scene.loginController();
        return c && c->webView() ? dynamic_cast<rt::native::FakeWebView*>(c->webView()->webView().get()) : nullptr;
    }
    std::string completeUrl() { return server.root() + "login/complete"; }
    // Read anew at each call, because a login that ends without a user drops the token.
    std::string authToken() { return AccountService::instance().authToken().value_or(""); }

    // Filled only by the test that draws real pages, where it takes the place of the fake
    // overlays.
    std::unique_ptr<rt::native::DesktopOverlays> desktop;
};

TEST_F(PlatformLoginSceneTest, OneButtonPerOfferedProviderFacebookNone) {
    struct Case {
        std::vector<const char*> offered;
        std::vector<std::string> buttons;
    };
    // Buttons start at y 170 and follow 74 apart in the server's order. Facebook takes up no slot:
    // in the first row email is offered fourth but stands third, at 170 + 2 x 74 = 318.
    const Case cases[] = {
        {{"twitter", "mixi", "facebook", "email"}, {"twitter@170", "mixi@244", "email@318"}},
        {{"email", "mixi"}, {"mixi@170", "email@244"}},
        {{"facebook"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        server.rpc("account", "listAuthProviders", [&](const platform_server::RpcCall&) {
            json list = json::array();
            for (const char* name : c.offered) list.push_back({{"name", name}, {"url", server.root() + "login/" + name}});
            return list;
        });
        // The account service is shared and holds the provider list, so each case starts from a
        // fresh one and has to ask the server again.
        AccountService::resetForTest();
        auto scene = open();
        EXPECT_EQ(buttonNames(*scene), c.buttons) << c.offered.size();
        EXPECT_TRUE(noIndicator());
        for (const auto& b : scene->providerButtons()) EXPECT_EQ(b->x(), 45);
        // Leads back to the first scene, so that the next case does not pile its login on top of
        // this one.
        scene->terminateThisScene(false);
        ASSERT_TRUE(shows(first));
    }
    // The explanation is a native text over the stage while the scene shows.
    auto scene = open();
    // The last case's empty offer is still in force, so the text shows even with no button under
    // it.
    EXPECT_NE(overlays->fieldWithText("ログインしてください"), nullptr);
}

TEST_F(PlatformLoginSceneTest, AProviderLoginThroughTheServersPagesLogsInAndReturnsTrue) {
    // The fakes go before the desktop overlays are made, so the two sets never exist side by side.
    overlays.reset();
    desktop = std::make_unique<rt::native::DesktopOverlays>(headless->app(), http.get());
    if (!desktop->font()) GTEST_SKIP() << "no system CJK font to draw the page with";
    auto scene = open();
    shot("PlatformLoginScene");
    tapOn(scene->providerButtons().at(0));
    ASSERT_TRUE(scene->isRunningLoginController());
    auto* web = dynamic_cast<rt::native::HtmlWebView*>(scene->loginController()->webView()->webView().get());
    ASSERT_TRUE(web);
    // Below the top band of 48 points, on the 640 x 960 screen.
    EXPECT_EQ(web->viewPort(), (rt::Rectangle{0, 96, 640, 864}));
    // The link is looked up on the loaded page, so its title has to be there first.
    ASSERT_TRUE(pump([&] { return web->title() == "Twitterでログイン"; }));
    EXPECT_EQ(web->location(), server.root() + "login/twitter?auth=" + authToken());
    shot("PlatformLoginScene-twitter");
    const rt::Rectangle link = web->linkArea(server.root() + "login/twitter/authorize?auth=" + authToken());
    ASSERT_FALSE(link.isEmpty());
    // Press and release at the middle of the link make up one click on it.
    web->mouseDown(link.x + link.width / 2, link.y + link.height / 2);
    web->mouseUp(link.x + link.width / 2, link.y + link.height / 2);
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(returned, std::vector<bool>{true});
    EXPECT_TRUE(AccountService::instance().isLoginByTwitter());
    EXPECT_FALSE(scene->isRunningLoginController());
    EXPECT_TRUE(noIndicator());
    EXPECT_EQ(server.calls("getAppTokens").size(), 1u);
}

TEST_F(PlatformLoginSceneTest, LeavingDuringAWebLoginAsksForTheTokensAndReturnsWhatTheyTell) {
    // The first round leaves by the return button, the second by the back key; both must come out
    // the same.
    for (const bool back : {false, true}) {
        AccountService::resetForTest();
        returned.clear();
        // The server's record runs on through both rounds, so each compares with the count at its
        // own start.
        const size_t asked = server.calls("getAppTokens").size();
        auto scene = open();
        tapOn(scene->getChildByName("mixi"));
        ASSERT_TRUE(scene->isRunningLoginController());
        auto* view = fakeView(*scene);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->loads().at(0).url, server.root() + "login/mixi?auth=" + authToken());
        // The other provider buttons do nothing while it runs.
        tapOn(scene->getChildByName("twitter"));
        EXPECT_EQ(scene->loginController()->provider()->name(), "mixi");
        tapOn(scene->getChildByName("email"));
        // A few frames give a mail login wrongly pushed by the tap time to show up.
        headless->stepFrames(5, 1);
        EXPECT_EQ(director().runningScene(), scene);
        if (back)
            headless->pressBack();
        else
            tapOn(scene->getChildByName("return"));
        // The web view is gone as soon as the tap or key is handled, before the scene itself has
        // ended.
        EXPECT_TRUE(overlays->webViews().empty());
        ASSERT_TRUE(shows(first)) << back;
        EXPECT_EQ(server.calls("getAppTokens").size(), asked + 1);
        // Nobody logged in: the install token goes too.
        EXPECT_EQ(returned, std::vector<bool>{false});
        EXPECT_FALSE(AccountService::instance().authToken());
        EXPECT_TRUE(noIndicator());
    }
}

TEST_F(PlatformLoginSceneTest, TheLoginCompleteAddressEndsTheLoginOnceWhateverFollowsIt) {
    // A second plain scene lies below the login so that a double ending shows: one pop too many
    // would end at the first scene instead of this one.
    auto second = velvane::make<Plain>();
    director().pushScene(second);
    ASSERT_TRUE(shows(second));
    auto scene = open();
    tapOn(scene->getChildByName("twitter"));
    // Does on the server what the provider's pages would do for this token, so the tokens asked
    // for later belong to a logged-in user.
    ASSERT_TRUE(server.accounts().linkProvider(authToken(), "twitter"));
    auto* view = fakeView(*scene);
    ASSERT_TRUE(view);
    // A redirect chain and a reload: the address arrives twice.
    view->navigate(completeUrl() + "?provider=twitter&state=1");
    view->completeLoad();
    ASSERT_TRUE(pump([&] { return server.calls("getAppTokens").size() == 1; }));
    ASSERT_TRUE(shows(second));
    // Time for a second request or pop to come through before the counts are taken.
    headless->stepFrames(30, 1);
    EXPECT_EQ(director().runningScene(), second);
    EXPECT_EQ(director().stackScenes(), std::vector<velvane::ScenePtr>{first});
    EXPECT_EQ(server.calls("getAppTokens").size(), 1u);
    EXPECT_EQ(returned, std::vector<bool>{true});
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(PlatformLoginSceneTest, AFaultClosesTheSceneOnlyUntilItWasFirstCovered) {
    // Set before the push, since the scene asks for the list as it starts.
    server.failMethod("listAuthProviders", RpcFault::error(1500, "maintenance"));
    // Pushed directly, because open() would wait for a list that this fault holds back.
    auto scene = push(velvane::make<PlatformLoginScene>("ログインしてください"));
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogMessage(), "1500 maintenance");
    closeDialog();
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(returned, std::vector<bool>{false});
    EXPECT_TRUE(noIndicator());

    // Covered by the mail login and uncovered: a fault no longer closes it.
    returned.clear();
    scene = open();
    tapOn(scene->getChildByName("email"));
    ASSERT_TRUE(pump([&] { return running<MailLoginScene>() && running<MailLoginScene>()->isActive(); }));
    director().popScene();
    ASSERT_TRUE(shows(scene));
    // Sent straight through the service's signal, so the scene meets a fault with no request of
    // its own behind it.
    AccountService::instance().sigFault().dispatch("1500", "later");
    headless->stepFrames(20, 1);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_TRUE(returned.empty());
}

TEST_F(PlatformLoginSceneTest, TheBackKeyWaitsWhileTheIndicatorShows) {
    // The list arrives late instead of failing, which keeps the indicator up long enough for a key
    // press.
    server.failMethod("listAuthProviders", RpcFault::of(RpcFault::Kind::Delay, 300));
    auto scene = push(velvane::make<PlatformLoginScene>("ログインしてください"));
    ASSERT_FALSE(noIndicator());
    headless->pressBack();
    headless->stepFrames(20, 1);
    EXPECT_EQ(director().runningScene(), scene);
    // With the list there the same key works again and ends the scene with false.
    ASSERT_TRUE(pump([&] { return scene->providerList() != nullptr; }));
    headless->pressBack();
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(returned, std::vector<bool>{false});
}

}  // namespace
}  // namespace tovaro::test
