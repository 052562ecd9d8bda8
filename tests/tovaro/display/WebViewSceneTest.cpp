/*
 * Opens web pages in a scene and follows what happens to the page, the system browser, the native
 * dialogs and the scene stack. One fixture uses a fake web view whose navigation and failures the
 * test commands. The other lays out real HTML fetched from a scripted transport and taps its links
 * through window events. In both, opened collects the addresses handed to the system browser and
 * first is the scene that a pop must bring back. Scene changes take several frames, which is why
 * most checks of the running scene follow step(20).
 */
#include "tovaro/display/WebViewScene.h"

#include <gtest/gtest.h>

#include "runtime/app/SystemBrowser.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/FakeDialogs.h"
#include "runtime/native/HtmlWebView.h"
#include "runtime/native/NativeTestEvents.h"
#include "runtime/net/FakeTransport.h"
#include "runtime/net/Http.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "velvane/Director.h"
#include "velvane/native_stage/XStageWebView.h"

namespace tovaro::test {
namespace {

class WebViewSceneTest : public PlatformSceneTestApp {
protected:
    void SetUp() override {
        PlatformSceneTestApp::SetUp();
        // The opener is static and captures this fixture, so TearDown must clear it before the
        // fixture is destroyed.
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        velvane::NativeUi::setNativeDialogs(dialogs);
    }
    void TearDown() override {
        rt::SystemBrowser::setOpenerForTest(nullptr);
        PlatformSceneTestApp::TearDown();
    }
    // Starts a plain scene on the first call, so that a later pop has somewhere to return to, then
    // pushes the web scene and steps once to activate it. A second call in the same test keeps the
    // earlier first.
    std::shared_ptr<WebViewScene> open(const std::string& url = "https://help.example/page.html") {
        if (!first) first = runPlain();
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
    // The load has been requested by the time the scene is active, with no further step needed.
    EXPECT_EQ(view->loads().at(0).url, "https://help.example/page.html");
    // The 640 x 960 screen draws the stage at twice its size: 80 pixels for the 40-point bar.
    EXPECT_EQ(view->viewPort(), (rt::Rectangle{0, 80, 640, 880}));
    ASSERT_TRUE(scene->connectingIcon());
    // The icon is a child of the stage while the page loads and is detached, not destroyed, when
    // it is done. That lets the tests ask for its parent afterwards.
    EXPECT_EQ(scene->connectingIcon()->parent(), &stage());
    EXPECT_EQ(scene->connectingIcon()->x(), 274);
    EXPECT_EQ(scene->connectingIcon()->y(), 2);
    EXPECT_EQ(scene->connectingIcon()->width(), 36);
    step(2);
    EXPECT_EQ(scene->connectingIcon()->parent(), nullptr);
    // Raw pixels: (300, 20) is the point (150, 10), inside the bar and clear of the icon's place.
    EXPECT_EQ(headless->pixel(300, 20), 0x155CCFu);
    screenshot("WebViewScene");
}

TEST_F(WebViewSceneTest, TheCloseButtonPopsAndTheWebViewGoesWithTheDeactivation) {
    auto scene = open();
    ASSERT_EQ(overlays->webViews().size(), 1u);
    headless->tap(30, 20);
    // The view goes with the tap itself, before any step. A native view lies over the display list
    // and would otherwise cover the scene change.
    EXPECT_FALSE(scene->webView());
    EXPECT_TRUE(overlays->webViews().empty());
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(WebViewSceneTest, TheFirstMatchingPrefixSendsTheLocationToTheBrowserOnce) {
    auto scene = open();
    // Both prefixes match the address below, yet it may be opened only once.
    scene->addExternalBrowseDomain("https://maker.example/");
    scene->addExternalBrowseDomain("https://maker.example/shop/");
    step(2);
    auto view = fake(*scene);
    // False means the view's own navigation was cancelled, so the page is not loaded here as well
    // as in the browser.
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
    // A cancelled navigation must leave neither the icon nor the view waiting for a load that will
    // not come.
    EXPECT_EQ(scene->connectingIcon()->parent(), nullptr);
    EXPECT_FALSE(view->loading());
    // Cancelling one link does not block the next: an address outside the prefixes loads in the
    // view as usual.
    EXPECT_TRUE(view->navigate("https://help.example/other.html"));
    EXPECT_EQ(opened.size(), 1u);
    step(20);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(view->location(), "https://help.example/other.html");
}

TEST_F(WebViewSceneTest, APageThatBeginsWithAPrefixGoesToTheBrowserOnItsFirstLoad) {
    first = runPlain();
    auto scene = velvane::make<WebViewScene>("https://maker.example/about");
    // The prefix has to be known before the push, because activation starts the first load. That
    // is why open is not used here.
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
    // Keeps the load pending, so that failLoad has something to fail.
    view->setAutoComplete(false);
    view->loadURL("https://help.example/broken");
    view->failLoad();
    // The first failure already makes the scene drop its view. The local pointer keeps the object
    // alive for a second one, which must not raise another dialog.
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
    // Being covered deactivates the scene and removes its native view, which would otherwise lie
    // over the new scene.
    EXPECT_FALSE(scene->webView());
    director().popScene();
    step(2);
    ASSERT_TRUE(scene->webView());
    // One view in the overlays shows that the old one is gone, and load 0 shows that the new one
    // began again with the scene's address.
    EXPECT_EQ(overlays->webViews().size(), 1u);
    EXPECT_EQ(fake(*scene)->loads().at(0).url, "https://help.example/page.html");
}

// The same scene over the desktop's HTML view, with pages from a scripted transport.
class WebViewSceneOverHtmlTest : public WebViewSceneTest {
protected:
    // One link for each kind of location the tests follow. They find a link by its href, so these
    // strings must agree with the ones passed to tapLink.
    static constexpr const char* PAGE = R"html(<html><head><title>ヘルプ</title></head><body>
<p><a href="https://maker.example/shop">ショップ</a></p>
<p><a href="mailto:support@maker.example?subject=hello">お問い合わせ</a></p>
<p><a href="javascript:void(0)">なにもしない</a></p>
<p><a href="tel:0120000000">電話</a></p>
<p><a href="other.html">つぎへ</a></p></body></html>)html";

    void SetUp() override {
        WebViewSceneTest::SetUp();
        auto transport = std::make_unique<rt::net::FakeTransport>(headless->clock());
        // Taken before the move: Http owns the transport from then on, and this pointer is good
        // for as long as http lives.
        fakeNet = transport.get();
        http = std::make_unique<rt::net::Http>(headless->app(), std::move(transport));
        // Made after the recording overlays, so scenes lay their web views on these.
        desktop = std::make_unique<rt::native::DesktopOverlays>(headless->app(), http.get());
        rt::net::FakeTransport::Reply page = rt::net::FakeTransport::ok(PAGE);
        // Declares the type and charset, so that the Japanese text is read as UTF-8 HTML.
        page.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        fakeNet->replyAlways("https://help.example/", page);
        fakeNet->replyAlways("https://maker.example/", page);
    }
    void TearDown() override {
        // The overlays hold a plain pointer to http, so they go first. Both were built on the
        // headless app and must be gone before the base tears it down.
        desktop.reset();
        http.reset();
        WebViewSceneTest::TearDown();
    }
    std::shared_ptr<rt::native::HtmlWebView> html(const WebViewScene& scene) {
        return scene.webView() ? std::dynamic_pointer_cast<rt::native::HtmlWebView>(scene.webView()->webView())
                               : nullptr;
    }
    // Taps the link through the overlays' input, as the window delivers it.
    void tapLink(const WebViewScene& scene, const std::string& href) {
        auto view = html(scene);
        ASSERT_TRUE(view);
        // The link's rectangle in the coordinates of window input. It is empty when the page has
        // no such link laid out, and the tap would then hit nothing.
        const rt::Rectangle r = view->linkArea(href);
        ASSERT_FALSE(r.isEmpty()) << href;
        const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
        // Gives up the test's own reference, so that during the event the view lives only by what
        // the overlays and the scene hold. Keeping it would hide a view destroyed too early.
        view.reset();
        desktop->handleEvent(rt::test::mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        desktop->handleEvent(rt::test::mouseButton(SDL_MOUSEBUTTONUP, x, y));
    }
    // Links have no area without a font to lay them out, so tests that tap one skip when this is
    // false.
    bool hasFont() const { return desktop->font() != nullptr; }

    rt::net::FakeTransport* fakeNet = nullptr;
    std::unique_ptr<rt::net::Http> http;
    std::unique_ptr<rt::native::DesktopOverlays> desktop;
};

// The pop that follows a location sent to the browser removes the view from inside its own
// event: it stays alive until that event has been dispatched (the sanitizers watch this).
TEST_F(WebViewSceneOverHtmlTest, ALocationSentToTheBrowserClosesThePageFromInsideTheViewsEvent) {
    // Checks the hand-over at once and the pop after its frames: the view is gone immediately, the
    // scene under it returns later, and neither a dialog nor an error comes of the cancelled load.
    // Clearing opened lets the second half start from an empty list.
    const auto sentAndClosed = [this](const WebViewScene& scene, const std::string& url) {
        EXPECT_EQ(opened, (std::vector<std::string>{url}));
        EXPECT_FALSE(scene.webView());
        step(20);
        EXPECT_EQ(director().runningScene(), first);
        EXPECT_TRUE(dialogs->shown().empty());
        EXPECT_TRUE(errors->empty()) << errors->summary();
        opened.clear();
    };
    // The page's own address, at the location change of its first load.
    first = runPlain();
    auto own = velvane::make<WebViewScene>("https://maker.example/about");
    own->addExternalBrowseDomain("https://maker.example/");
    director().pushScene(own);
    step(3);
    sentAndClosed(*own, "https://maker.example/about");

    // A tapped link, at its location-changing event.
    auto tapped = open();
    // Adding it after open is early enough here, since the first page lies outside the prefix and
    // only the tapped link matches.
    tapped->addExternalBrowseDomain("https://maker.example/");
    step(2);
    if (!hasFont()) GTEST_SKIP() << "no system CJK font to lay links out with";
    tapLink(*tapped, "https://maker.example/shop");
    sentAndClosed(*tapped, "https://maker.example/shop");
}

// A location that is no page is never a network failure: mailto goes to the system browser as
// a registered prefix would, any other scheme is ignored.
TEST_F(WebViewSceneOverHtmlTest, LinksThatAreNoPagesNeverFailThePage) {
    // Runs both settings on the same app. The ignored links behave alike in both, and only the
    // mailto link may close the scene, when pop is true.
    for (bool pop : {false, true}) {
        SCOPED_TRACE(pop);
        opened.clear();
        auto scene = open();
        scene->popSceneWhenExternalNavigate = pop;
        step(2);
        if (!hasFont()) GTEST_SKIP() << "no system CJK font to lay links out with";
        // Taken after the page has loaded, so an unchanged number later means that none of the
        // links reached the network.
        const size_t requests = fakeNet->requests().size();
        for (const char* href : {"javascript:void(0)", "tel:0120000000"}) {
            tapLink(*scene, href);
            step(3);
            EXPECT_EQ(scene->connectingIcon()->parent(), nullptr) << href;
        }
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(fakeNet->requests().size(), requests);
        EXPECT_EQ(director().runningScene(), scene);

        tapLink(*scene, "mailto:support@maker.example?subject=hello");
        EXPECT_EQ(opened, (std::vector<std::string>{"mailto:support@maker.example?subject=hello"}));
        step(20);
        EXPECT_EQ(fakeNet->requests().size(), requests);
        EXPECT_TRUE(dialogs->shown().empty());
        EXPECT_EQ(scene->connectingIcon()->parent(), nullptr);
        // With pop the scene beneath returns. Without it the page stays, still showing its title.
        EXPECT_EQ(director().runningScene(), pop ? first : scene);
        if (!pop) {
            ASSERT_TRUE(scene->webView());
            EXPECT_EQ(scene->webView()->title(), "ヘルプ");
            // Closes the page by hand, so that the second round also starts with first running.
            director().popScene();
            step(20);
        }
    }
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

// The focus signals hand on the view's event, with the direction the focus came from.
TEST_F(WebViewSceneOverHtmlTest, FocusSignalsCarryTheirEvent) {
    auto scene = open();
    step(2);
    std::vector<std::string> focus;
    // Joins type and direction into one string, so a single comparison covers both events and
    // their order.
    auto record = [&](const rt::native::WebViewFocusEvent& e) { focus.push_back(e.type + " " + e.direction); };
    scene->webView()->sigForcusIn().add(record);
    scene->webView()->sigForcusOut().add(record);
    // The direction given here is the one the focusIn event must carry. Losing the focus to a
    // press has no direction and reports none.
    scene->webView()->assignFocus("up");
    step();
    // A press outside every overlay takes the focus away.
    desktop->handleEvent(rt::test::mouseButton(SDL_MOUSEBUTTONDOWN, 300, 20));
    desktop->handleEvent(rt::test::mouseButton(SDL_MOUSEBUTTONUP, 300, 20));
    EXPECT_EQ(focus, (std::vector<std::string>{"focusIn up", "focusOut none"}));
}

// A page that trickles in is given up at its deadline, as a failed load.
TEST_F(WebViewSceneOverHtmlTest, APageThatNeverEndsFailsAtItsDeadline) {
    rt::net::FakeTransport::Reply trickle;
    // The reply keeps sending without coming to an end, so only a deadline on the whole load can
    // stop it.
    trickle.trickle = true;
    fakeNet->reply("https://slow.example/", trickle);
    auto scene = open("https://slow.example/page.html");
    // The wait runs in steps of 500 and gives up after 300000, so a deadline that does not fire
    // fails the test instead of hanging it.
    const double start = headless->app().getTimer();
    while (dialogs->shown().empty() && headless->app().getTimer() - start < 300000) step(1, 500);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, "通信エラー");
    // The 1000 on top allows for two such steps, as the failure is noticed only at a step and not
    // at the exact deadline.
    EXPECT_LE(headless->app().getTimer() - start, rt::native::HtmlWebView::PAGE_DEADLINE_MS + 1000);
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

}  // namespace
}  // namespace tovaro::test
