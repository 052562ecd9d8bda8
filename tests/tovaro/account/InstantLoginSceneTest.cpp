/*
 * Tests the scene that goes straight to one provider's web login and reports a single true or
 * false when it ends. It first needs the server's provider list; from there it either opens a web
 * view through its login controller or, when the provider is missing, ends at once. Both ways must
 * lead back to the first scene.
 */
#include "tovaro/account/InstantLoginScene.h"

#include <gtest/gtest.h>

#include "runtime/native/FakeWebView.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/LoginController.h"
#include "tovaro/account/LoginTestApp.h"
#include "tovaro/account/Provider.h"
#include "velvane/native_stage/XStageWebView.h"

namespace tovaro::test {
namespace {

using nlohmann::json;

class InstantLoginSceneTest : public LoginTestApp {};

TEST_F(InstantLoginSceneTest, TheWebLoginStartsAtOnceAndItsEndDecidesTheOutcome) {
    // One pass leaves the login with the back key and one completes it, with the account reset in
    // between so that neither sees the other's state.
    for (const bool link : {false, true}) {
        AccountService::resetForTest();
        returned.clear();
        auto scene = velvane::make<InstantLoginScene>("facebook");
        // Begun before the scene is shown.
        EXPECT_EQ(http->numPending(), 1u);
        EXPECT_EQ(LoadingIcon::numConnection(), 1);
        push(scene);
        ASSERT_TRUE(pump([&] { return scene->isRunningLoginController(); }));
        EXPECT_EQ(scene->loginController()->provider()->name(), "facebook");
        // The controller runs by now, so the install token has been fetched and can be compared
        // with the address the view loaded.
        const std::string auth = AccountService::instance().authToken().value_or("");
        auto* view = dynamic_cast<rt::native::FakeWebView*>(scene->loginController()->webView()->webView().get());
        ASSERT_TRUE(view);
        EXPECT_EQ(view->loads().at(0).url, server.root() + "login/facebook?auth=" + auth);
        if (link) {
            // The link is made on the server before the view reaches the completion address, so
            // that the login is already there when the page reports its end.
            ASSERT_TRUE(server.accounts().linkProvider(auth, "facebook"));
            view->navigate(server.root() + "login/complete?provider=facebook");
        } else {
            headless->pressBack();
        }
        ASSERT_TRUE(shows(first)) << link;
        // Comparing the whole list also catches a result reported twice.
        EXPECT_EQ(returned, std::vector<bool>{link});
        EXPECT_EQ(AccountService::instance().isLoginByFacebook(), link);
        EXPECT_TRUE(noIndicator());
    }
}

TEST_F(InstantLoginSceneTest, AProviderTheServerDoesNotOfferEndsTheSceneWithFalse) {
    server.rpc("account", "listAuthProviders", [](const platform_server::RpcCall&) {
        // Only email is offered, so a request for mixi finds no match.
        return json::array({{{"name", "email"}, {"url", "http://127.0.0.1/regist"}}});
    });
    auto scene = push(velvane::make<InstantLoginScene>("mixi"));
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(returned, std::vector<bool>{false});
    // The missing provider is noticed before any web view is made.
    EXPECT_TRUE(overlays->webViews().empty());
    EXPECT_TRUE(errors->empty()) << errors->summary();
    // With the providers already known the scene ends as soon as it is shown.
    returned.clear();
    // The account is not reset here, so the list from the first scene is still known.
    push(velvane::make<InstantLoginScene>("mixi"));
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(returned, std::vector<bool>{false});
}

}  // namespace
}  // namespace tovaro::test
