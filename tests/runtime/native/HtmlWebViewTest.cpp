/*
 * Runs the desktop web view against a scripted transport inside a headless app, so that replies
 * arrive by the test's own clock and frames. loadURL() only starts a load; a later frame delivers
 * the reply and fires change and complete, or error. A tapped link takes a longer path: mouse
 * events enter through the overlays, are matched with the laid out page and fire changing, which
 * can be refused before a request is made. The fixture logs these signals in order, and tests that
 * need laid out text skip when no font is found.
 */
#include "runtime/native/HtmlWebView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NativeTestEvents.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/net/FakeTransport.h"
#include "runtime/net/Http.h"
#include "support/HeadlessApp.h"

namespace {

using namespace rt::test;
using rt::native::DesktopOverlays;
using rt::native::HtmlWebView;
using rt::native::LocationChangeEvent;
using rt::net::FakeTransport;

// Has one relative and one absolute link, so tests can cover both resolving against the page's
// address and leaving its site.
const char* kPage = R"(<html><head><title>あとがき</title></head><body>
<h1>ありがとう</h1><p>最後まで遊んでくれて<a href="next.html">ありがとう</a>。</p>
<p><a href="https://shop.example/item">ショップ</a></p></body></html>)";

struct WebFixture : ::testing::Test {
    HeadlessApp h;
    // Borrowed from the transport that http owns, so it is valid only until http is reset.
    FakeTransport* fake = nullptr;
    std::unique_ptr<rt::net::Http> http;
    std::unique_ptr<DesktopOverlays> overlays;
    std::shared_ptr<rt::native::NativeWebView> view;
    std::vector<std::string> log;

    void SetUp() override {
        auto t = std::make_unique<FakeTransport>(h.clock());
        // Taken before the move below, which leaves t empty.
        fake = t.get();
        http = std::make_unique<rt::net::Http>(h.app(), std::move(t));
        // The overlays get a plain pointer to http, so http has to outlive them.
        overlays = std::make_unique<DesktopOverlays>(h.app(), http.get());
        view = overlays->createWebView();
        // The view starts 60 pixels down the window, so window and page positions differ; tap()
        // needs window positions.
        view->setViewPort({0, 60, 640, 900});
        view->attach();
        view->sigLocationChanging().add([this](LocationChangeEvent& e) { log.push_back("changing " + e.location); });
        view->sigLocationChange().add([this](LocationChangeEvent& e) { log.push_back("change " + e.location); });
        view->sigComplete().add([this] { log.push_back("complete"); });
        view->sigError().add([this](const rt::native::WebViewErrorEvent& e) { log.push_back("error " + e.location); });
    }
    // Users go before what they use: the view, then the overlays, then http. The headless app is
    // the first member and so is destroyed last.
    void TearDown() override {
        view.reset();
        overlays.reset();
        http.reset();
    }
    // The headers are replaced as a whole, which makes the given content type the only one.
    // Passing it without a charset tests how the page's own declaration is used.
    static FakeTransport::Reply html(std::string body, std::string contentType = "text/html; charset=utf-8") {
        FakeTransport::Reply r = FakeTransport::ok(std::move(body));
        r.headers = {{"Content-Type", std::move(contentType)}};
        return r;
    }
    HtmlWebView& web() { return static_cast<HtmlWebView&>(*view); }
    // Press and release land on the same point, the centre of the area, which keeps this a tap and
    // not a drag.
    void tap(const rt::Rectangle& r) {
        int x = int(r.x + r.width / 2), y = int(r.y + r.height / 2);
        overlays->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        overlays->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, x, y));
    }
};

using HtmlWebViewTest = WebFixture;

TEST_F(HtmlWebViewTest, LoadsAPageOnALaterFrameWithItsTitleAndText) {
    fake->reply("/atogaki.html", html(kPage));
    view->loadURL("https://content.example/help/atogaki.html");
    // No signal may fire inside loadURL(), though the view already reports that it is loading.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(web().loading());
    h.stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"change https://content.example/help/atogaki.html", "complete"}));
    EXPECT_EQ(view->title(), "あとがき");
    EXPECT_EQ(view->location(), "https://content.example/help/atogaki.html");
    EXPECT_EQ(web().document().text(), "ありがとう\n最後まで遊んでくれてありがとう。\nショップ");
    EXPECT_FALSE(view->isHistoryBackEnabled());
    EXPECT_EQ(fake->lastRequest().method, "GET");
}

TEST_F(HtmlWebViewTest, ATappedLinkAsksFirstThenLoads) {
    // Standing replies, so that the history steps below can ask for either page again.
    fake->replyAlways("/atogaki.html", html(kPage));
    fake->replyAlways("/help/next.html", html("<title>次</title><p>つぎ</p>"));
    // Runs after the fixture's logging listener, so a refused address still appears in the log.
    view->sigLocationChanging().add([](LocationChangeEvent& e) {
        if (e.location.rfind("https://shop.example/", 0) == 0) e.preventDefault();
    });
    view->loadURL("https://content.example/help/atogaki.html");
    h.stepFrame();
    // Links get their areas from text layout, so without a font there is nothing to tap.
    if (!overlays->font()) GTEST_SKIP() << "no system CJK font to lay links out with";
    log.clear();
    rt::Rectangle shop = web().linkArea("https://shop.example/item");
    ASSERT_FALSE(shop.isEmpty());
    tap(shop);
    EXPECT_EQ(log, (std::vector<std::string>{"changing https://shop.example/item"}));
    EXPECT_FALSE(web().loading());
    // Still only the first page's request: the refused link never reached the transport.
    EXPECT_EQ(fake->requests().size(), 1u);

    log.clear();
    // linkArea() looks up the link as written in the page, while the event carries the resolved
    // address: next.html under /help/ becomes /help/next.html.
    tap(web().linkArea("next.html"));
    EXPECT_EQ(log, (std::vector<std::string>{"changing https://content.example/help/next.html"}));
    h.stepFrame();
    EXPECT_EQ(view->title(), "次");
    EXPECT_TRUE(view->isHistoryBackEnabled());
    view->historyBack();
    h.stepFrame();
    EXPECT_EQ(view->location(), "https://content.example/help/atogaki.html");
    EXPECT_TRUE(view->isHistoryForwardEnabled());
    view->historyForward();
    h.stepFrame();
    EXPECT_EQ(view->title(), "次");
    // A drag scrolls instead of following the link under it.
    log.clear();
    overlays->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300));
    overlays->handleEvent(mouseMotion(100, 200));
    overlays->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 100, 200));
    EXPECT_TRUE(log.empty());
}

TEST_F(HtmlWebViewTest, RedirectsFailuresAndCancelledArrivals) {
    FakeTransport::Reply moved = html("<p>moved</p>");
    // The address after redirects. Both the change event and location() must report it in place of
    // the requested one.
    moved.finalUrl = "https://content.example/new.html";
    fake->reply("/old.html", moved);
    view->loadURL("https://content.example/old.html");
    h.stepFrame();
    EXPECT_EQ(log[0], "change https://content.example/new.html");
    EXPECT_EQ(view->location(), "https://content.example/new.html");

    log.clear();
    FakeTransport::Reply down;
    down.failure = rt::net::ResultKind::ConnectFailed;
    down.message = "Connection refused";
    fake->reply("/down.html", down);
    view->loadURL("https://content.example/down.html");
    h.stepFrame();
    // A failed load gives a single error with the requested address and no change, and the view
    // stays at the page it had.
    EXPECT_EQ(log, (std::vector<std::string>{"error https://content.example/down.html"}));
    EXPECT_EQ(view->location(), "https://content.example/new.html");

    log.clear();
    // change fires once the reply is there, so refusing it discards a page already fetched: no
    // complete follows and the old document stays. The connection is kept so that the listener can
    // be removed again.
    auto veto = view->sigLocationChange().add([](LocationChangeEvent& e) { e.preventDefault(); });
    fake->reply("/other.html", html("<p>other</p>"));
    view->loadURL("https://content.example/other.html");
    h.stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"change https://content.example/other.html"}));
    EXPECT_EQ(web().document().text(), "moved");
    veto.disconnect();
}

TEST_F(HtmlWebViewTest, ShiftJisPagesAndPlainText) {
    // Here the charset comes from the Content-Type header.
    fake->reply("/sjis.html", html("<p>\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd</p>", "text/html; charset=Shift_JIS"));
    view->loadURL("https://content.example/sjis.html");
    h.stepFrame();
    EXPECT_EQ(web().document().text(), "こんにちは");
    // The header names no charset this time, so the meta element in the page has to decide.
    fake->reply("/meta.html", html("<meta charset=\"shift_jis\"><p>\x83\x8d\x83\x74\x83\x67\x83\x93</p>", "text/html"));
    view->loadURL("https://content.example/meta.html");
    h.stepFrame();
    EXPECT_EQ(web().document().text(), "ロフトン");
    // With text/plain the tags are content: they stay in the text and the line break is kept.
    fake->reply("/check.txt", html("test\n<b>not markup</b>", "text/plain"));
    view->loadURL("https://content.example/check.txt");
    h.stepFrame();
    EXPECT_EQ(web().document().text(), "test\n<b>not markup</b>");
}

TEST_F(HtmlWebViewTest, LoadStringCompletesNextFrameWithoutARequest) {
    view->loadString("<title>t</title><p>本文</p>");
    EXPECT_TRUE(log.empty());
    h.stepFrame();
    // A page given as a string has no address to arrive at, so there is no change event and the
    // location reads about:blank.
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(view->location(), "about:blank");
    EXPECT_EQ(view->title(), "t");
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(HtmlWebViewTest, DisposingMidLoadCancelsAndSilences) {
    FakeTransport::Reply slow = html(kPage);
    slow.delayMs = 500;
    fake->reply("", slow);
    view->loadURL("https://content.example/slow.html");
    view->assignFocus();
    view->dispose();
    // One second takes the clock well past the 500 ms delay, so an empty log means the reply was
    // dropped and not merely still on its way.
    h.advanceSeconds(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(fake->requests()[0].cancelled);
    view->loadURL("https://content.example/again.html");
    // Loading after dispose() sends nothing, so the count stays at one.
    EXPECT_EQ(fake->requests().size(), 1u);
    EXPECT_TRUE(web().picture().empty());
}

TEST_F(HtmlWebViewTest, WithoutANetworkEveryLoadFails) {
    // With no Http object a load must still fail like any other, through an error event on the
    // next frame and not inside the call.
    DesktopOverlays offline(h.app(), nullptr);
    auto v = offline.createWebView();
    std::vector<std::string> events;
    v->sigError().add([&](const rt::native::WebViewErrorEvent& e) { events.push_back(e.location); });
    v->loadURL("https://content.example/x.html");
    EXPECT_TRUE(events.empty());
    h.stepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"https://content.example/x.html"}));
}

TEST_F(HtmlWebViewTest, ThePageIsAWhitePictureWithDarkText) {
    fake->reply("", html(kPage));
    view->loadURL("https://content.example/a.html");
    h.stepFrame();
    if (!overlays->font()) GTEST_SKIP() << "no system CJK font";
    const rt::Bitmap& pic = web().picture();
    ASSERT_EQ(pic.width(), 640);
    ASSERT_EQ(pic.height(), 900);
    int dark = 0, white = 0;
    // Every second pixel in both directions is enough: 320 x 450, or 144,000 samples.
    for (int y = 0; y < pic.height(); y += 2)
        for (int x = 0; x < pic.width(); x += 2) {
            // The mask drops alpha. White must match exactly, and dark is judged by the red
            // channel alone, below 0x60; shades between, such as smoothed glyph edges, count as
            // neither.
            uint32_t p = pic.getPixel(x, y) & 0xFFFFFF;
            if (p == 0xFFFFFF) ++white;
            else if (((p >> 16) & 0xFF) < 0x60) ++dark;
        }
    EXPECT_GT(dark, 100);
    EXPECT_GT(white, dark * 10);
    // The same size as the picture, so the drawn copy must match it pixel for pixel.
    rt::Bitmap copy(640, 900, 0);
    view->drawViewPortToBitmap(copy);
    EXPECT_EQ(copy.rgba(), pic.rgba());
}

}  // namespace
