#include "tovaro/display/WebViewScene.h"

#include <gtest/gtest.h>

#include "runtime/app/SystemBrowser.h"
#include "runtime/native/FakeDialogs.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "velvane/Director.h"
#include "velvane/native_stage/XStageWebView.h"

namespace tovaro::test {
namespace {

class WebViewSceneTest : public PlatformSceneTestApp {
protected:
    void SetUp() override {
        PlatformSceneTestApp::SetUp();
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        velvane::NativeUi::setNativeDialogs(dialogs);
    }
    void TearDown() override {
        rt::SystemBrowser::setOpenerForTest(nullptr);
        PlatformSceneTestApp::TearDown();
    }
    std::shared_ptr<WebViewScene> open(const std::string& url = "https://help.example/page.html") {
        first = runPlain();
        auto scene = velvane::make<WebViewScene>(url);
        director().pushScene(scene);
        step();
        return scene;
    }
    // Shared: the scene drops its view on an error, and the test may still poke it afterwards.
    std::shared_ptr<rt::native::FakeWebView> fake(const WebViewScene& scene) {
        return scene.webView() ? std::dynamic_pointer_cast<rt::native::FakeWebView>(scene.webView()->webView())
                               : nullptr;
    }

    velvane::ScenePtr first;
    std::vector<std::string> opened;
    std::shared_ptr<rt::native::FakeDialogs> dialogs;
};

TEST_F(WebViewSceneTest, AWebViewBelowTheBarLoadsThePageWithTheConnectingIcon) {
    auto scene = open();
    auto view = fake(*scene);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->loads().at(0).url, "https://help.example/page.html");
    // The 640 x 960 screen draws the stage at twice its size: 80 pixels for the 40-point bar.
    EXPECT_EQ(view->viewPort(), (rt::Rectangle{0, 80, 640, 880}));
    ASSERT_TRUE(scene->connectingIcon());
    EXPECT_EQ(scene->connectingIcon()->parent(), &stage());
    EXPECT_EQ(scene->connectingIcon()->x(), 274);
    EXPECT_EQ(scene->connectingIcon()->y(), 2);
    EXPECT_EQ(scene->connectingIcon()->width(), 36);
    step(2);
    EXPECT_EQ(scene->connectingIcon()->parent(), nullptr);
    EXPECT_EQ(headless->pixel(300, 20), 0x155CCFu);
    screenshot("WebViewScene");
}

TEST_F(WebViewSceneTest, TheCloseButtonPopsAndTheWebViewGoesWithTheDeactivation) {
    auto scene = open();
    ASSERT_EQ(overlays->webViews().size(), 1u);
    headless->tap(30, 20);
    EXPECT_FALSE(scene->webView());
    EXPECT_TRUE(overlays->webViews().empty());
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(WebViewSceneTest, TheFirstMatchingPrefixSendsTheLocationToTheBrowserOnce) {
    auto scene = open();
    scene->addExternalBrowseDomain("https://maker.example/");
    scene->addExternalBrowseDomain("https://maker.example/shop/");
    step(2);
    auto view = fake(*scene);
    EXPECT_FALSE(view->navigate("https://maker.example/shop/item"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://maker.example/shop/item"}));
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(WebViewSceneTest, WithoutPopTheLinkOpensTheBrowserAndThePageStays) {
    auto scene = open();
    scene->popSceneWhenExternalNavigate = false;
    scene->addExternalBrowseDomain("https://sns.example/");
    step(2);
    auto view = fake(*scene);
    EXPECT_FALSE(view->navigate("https://sns.example/share"));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(scene->connectingIcon()->parent(), nullptr);
    EXPECT_FALSE(view->loading());
    EXPECT_TRUE(view->navigate("https://help.example/other.html"));
    EXPECT_EQ(opened.size(), 1u);
    step(20);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(view->location(), "https://help.example/other.html");
}

TEST_F(WebViewSceneTest, APageThatBeginsWithAPrefixGoesToTheBrowserOnItsFirstLoad) {
    first = runPlain();
    auto scene = velvane::make<WebViewScene>("https://maker.example/about");
    scene->addExternalBrowseDomain("https://maker.example/");
    director().pushScene(scene);
    step(3);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://maker.example/about"}));
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(WebViewSceneTest, AnErrorShowsTheDialogOnceAndPops) {
    auto scene = open();
    auto view = fake(*scene);
    view->setAutoComplete(false);
    view->loadURL("https://help.example/broken");
    view->failLoad();
    view->failLoad();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "通信エラー");
    EXPECT_EQ(dialogs->shown()[0].message, "サーバーとの通信に失敗しました");
    step(20);
    EXPECT_EQ(director().runningScene(), first);
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

TEST_F(WebViewSceneTest, EachActivationMakesANewWebViewAndLoadsAgain) {
    auto scene = open();
    step(2);
    director().pushScene(velvane::make<PlainScene>());
    step(2);
    EXPECT_FALSE(scene->webView());
    director().popScene();
    step(2);
    ASSERT_TRUE(scene->webView());
    EXPECT_EQ(overlays->webViews().size(), 1u);
    EXPECT_EQ(fake(*scene)->loads().at(0).url, "https://help.example/page.html");
}

}  // namespace
}  // namespace tovaro::test
