/*
 * Tests the scene that fetches the app tokens and then hands over to the scene made by a
 * registered factory. Each case replaces the running scene, waits until the server has received
 * the request, and follows the outcome: an answer leads straight on, while a fault waits for its
 * dialog to be closed. The loading indicator's count is checked along the way, since it is shared
 * by all callers.
 */
#include "tovaro/account/GetAppTokenScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tovaro/RpcTestApp.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/Director.h"

namespace tovaro {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

// An empty scene that serves only as a recognisable type for the tests to look for.
class NextScene : public velvane::Scene {
protected:
    void initDisplay() override {}
};

class GetAppTokenSceneTest : public test::RpcTestApp {
protected:
    void SetUp() override {
        RpcTestApp::SetUp();
        // The factory is static and outlives a test, so TearDown clears it. It builds a new scene
        // on each call.
        GetAppTokenScene::setSceneWithoutTitle([] { return velvane::make<NextScene>(); });
        server.accounts().addUser("neko@example.com", "pw-1");
        director().run(velvane::make<NextScene>());
    }
    void TearDown() override {
        GetAppTokenScene::setSceneWithoutTitle(nullptr);
        RpcTestApp::TearDown();
    }
    velvane::Director& director() { return velvane::Director::instance(); }
    // The login address opened the app: the token-fetching scene runs until its call is answered.
    void openLoginScene() {
        // The server keeps its call list across the passes of a loop, so waiting for it to grow
        // picks out this scene's request.
        const size_t before = server.calls("getAppTokens").size();
        director().replaceScene(velvane::make<GetAppTokenScene>());
        EXPECT_EQ(LoadingIcon::numConnection(), 1);
        ASSERT_TRUE(pump([&] { return server.calls("getAppTokens").size() > before; }));
    }
    bool nextSceneRuns() {
        // The shorter limit of 200 frames makes a scene that never moves on fail sooner than
        // pump's default of 2000.
        return pump([&] { return dynamic_cast<NextScene*>(director().runningScene().get()) != nullptr; }, 200);
    }
};

TEST_F(GetAppTokenSceneTest, AnAppWithoutAnInstallTokenAsksWithNullAndGoesOn) {
    for (const bool webLogin : {false, true}) {
        // Drops the previous pass's account, so that the request again goes out with null for the
        // missing install token.
        AccountService::resetForTest();
        ASSERT_TRUE(server.accounts().setWebLogin(webLogin ? "neko@example.com" : ""));
        openLoginScene();
        EXPECT_EQ(server.calls("getAppTokens").back().params, json::array({nullptr}));
        EXPECT_TRUE(nextSceneRuns()) << webLogin;
        // A reply without a login is a normal outcome here and must not raise an alert.
        EXPECT_FALSE(dialogShown()) << dialogMessage();
        EXPECT_EQ(LoadingIcon::numConnection(), 0);
        EXPECT_EQ(AccountService::instance().isLogin(), webLogin);
        // What was stored is what a restart finds.
        AccountService::resetForTest();
        EXPECT_EQ(AccountService::instance().isLogin(), webLogin);
    }
}

TEST_F(GetAppTokenSceneTest, AFaultGoesOnToTheNextSceneOnceItsDialogIsClosed) {
    const std::pair<RpcFault, const char*> cases[] = {
        {RpcFault::error(1500, "maintenance"), "1500 maintenance"},
        {RpcFault::of(RpcFault::Kind::Status500), "サーバーとの通信に失敗しました"},
    };
    for (const auto& [fault, message] : cases) {
        AccountService::resetForTest();
        // Another caller's indicator, shown as the fault arrives: the policy hid the scene's, so
        // the scene hides nothing more.
        AccountService::instance().sigFault().addOnce(
            [](const std::string&, const std::string&) { LoadingIcon::show(); });
        server.failMethod("getAppTokens", fault);
        openLoginScene();
        ASSERT_TRUE(pump([&] { return dialogShown(); }));
        EXPECT_EQ(dialogTitle(), "エラー");
        EXPECT_EQ(dialogMessage(), message);
        // Until the player closes the dialog the scene waits.
        headless->advanceSeconds(1);
        EXPECT_TRUE(dynamic_cast<GetAppTokenScene*>(director().runningScene().get())) << message;
        closeDialog();
        EXPECT_TRUE(nextSceneRuns()) << message;
        EXPECT_EQ(LoadingIcon::numConnection(), 1);
        LoadingIcon::hide();
        // A later fault of the account service no longer moves any scene.
        const auto shown = director().runningScene();
        AccountService::instance().sigFault().dispatch("1500", "later");
        headless->advanceSeconds(0.2);
        // Compares the scene objects and not their type, because a leftover listener would bring
        // in another NextScene.
        EXPECT_EQ(director().runningScene(), shown);
    }
}

}  // namespace
}  // namespace tovaro
