/*
 * Drives a fake web view through loads, history, scripted navigation, focus and drawing. A load
 * stays pending until the overlays' step() finishes it or, with auto completion off, until the
 * test calls completeLoad() or failLoad(). navigate() first asks the changing listeners, any of
 * which can stop it with preventDefault(), while loadURL() goes ahead without asking. Signals are
 * turned into strings in one log, so the tests compare their order and content together.
 */
#include "runtime/native/FakeWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/native/FakeOverlays.h"

namespace {

using rt::native::FakeOverlays;
using rt::native::FakeWebView;
using rt::native::LocationChangeEvent;

// The listeners capture this, so a recorder must stay at its address and still exist whenever the
// view fires a signal.
struct Recorder {
    std::vector<std::string> log;
    void listen(rt::native::NativeWebView& v) {
        v.sigLocationChanging().add([this](LocationChangeEvent& e) { log.push_back("changing " + e.location); });
        v.sigLocationChange().add([this](LocationChangeEvent& e) { log.push_back("change " + e.location); });
        v.sigComplete().add([this] { log.push_back("complete"); });
        v.sigError().add([this](const rt::native::WebViewErrorEvent& e) { log.push_back("error " + e.text); });
    }
};

TEST(FakeWebViewTest, LoadsCompleteOnTheNextStep) {
    FakeOverlays overlays;
    auto view = overlays.createWebView();
    // The scripting calls exist only on the fake; the unchecked cast relies on FakeOverlays
    // creating that type.
    auto& fake = static_cast<FakeWebView&>(*view);
    Recorder r;
    r.listen(*view);
    view->loadURL("https://content.example/atogaki_PURRLOFT.html");
    EXPECT_TRUE(r.log.empty());
    overlays.step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"change https://content.example/atogaki_PURRLOFT.html", "complete"}));
    EXPECT_EQ(view->location(), "https://content.example/atogaki_PURRLOFT.html");
    EXPECT_FALSE(view->isHistoryBackEnabled());
    EXPECT_TRUE(fake.navigate("https://content.example/b.html"));
    overlays.step();
    EXPECT_TRUE(view->isHistoryBackEnabled());
    view->historyBack();
    overlays.step();
    EXPECT_EQ(view->location(), "https://content.example/atogaki_PURRLOFT.html");
    EXPECT_TRUE(view->isHistoryForwardEnabled());
    // Two loads are counted, one from loadURL() and one from navigate(); going back adds none.
    EXPECT_EQ(fake.loads().size(), 2u);
}

TEST(FakeWebViewTest, ScriptedNavigationFailureAndCancelling) {
    FakeOverlays overlays;
    auto view = overlays.createWebView();
    auto& fake = static_cast<FakeWebView&>(*view);
    // From here step() leaves a load pending, so the test decides when and how it ends.
    fake.setAutoComplete(false);
    Recorder r;
    r.listen(*view);
    // Added after the recorder's listener, so a refused address is still logged. rfind() with
    // position 0 matches only at the start of the string.
    view->sigLocationChanging().add([](LocationChangeEvent& e) {
        if (e.location.rfind("https://shop.example", 0) == 0) e.preventDefault();
    });
    view->loadURL("https://content.example/a.html");
    overlays.step();
    EXPECT_TRUE(fake.loading());
    fake.completeLoad("あとがき");
    EXPECT_EQ(view->title(), "あとがき");
    EXPECT_FALSE(fake.navigate("https://shop.example/item"));
    EXPECT_FALSE(fake.loading());
    EXPECT_TRUE(fake.navigate("https://content.example/next.html"));
    fake.failLoad("timed out");
    // The failed load logs no change, because change belongs to a page's arrival. For the same
    // reason the location below is still a.html.
    EXPECT_EQ(r.log, (std::vector<std::string>{"change https://content.example/a.html", "complete",
                                               "changing https://shop.example/item",
                                               "changing https://content.example/next.html", "error timed out"}));
    EXPECT_EQ(view->location(), "https://content.example/a.html");
    view->dispose();
    // After dispose() both ways of loading are ignored: the count stays at two, for a.html and
    // next.html.
    EXPECT_FALSE(fake.navigate("https://content.example/x"));
    view->loadURL("https://content.example/y");
    EXPECT_EQ(fake.loads().size(), 2u);
}

TEST(FakeWebViewTest, PictureAndFocus) {
    FakeOverlays overlays;
    auto view = overlays.createWebView();
    auto& fake = static_cast<FakeWebView&>(*view);
    fake.setPicture(rt::Bitmap(4, 4, 0xFF00FF00));
    rt::Bitmap out(2, 3, 0);
    view->drawViewPortToBitmap(out);
    // The 4 x 4 picture and the 2 x 3 target differ in shape; (1, 2) is the target's far corner,
    // so the drawing must reach all the way there.
    EXPECT_EQ(out.getPixel(1, 2), 0xFF00FF00u);
    int focus = 0;
    view->sigFocusIn().add([&](const rt::native::WebViewFocusEvent& e) {
        ++focus;
        EXPECT_EQ(e.direction, "down");
    });
    view->assignFocus("down");
    EXPECT_EQ(focus, 1);
    EXPECT_EQ(fake.focusRequests(), 1);
}

}  // namespace
