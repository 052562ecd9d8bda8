/*
 * Drives a web view wrapper against a fake native view and checks the order of its events, the
 * loading indicator and its state after removal. The fixture holds the wrapper, a borrowed pointer
 * to the fake behind it and an indicator quad. A test acts through the wrapper, plays the page's
 * part through the fake and steps frames so that loads complete. Call record() before the action
 * under test, because the tests compare the whole event list.
 */
#include "velvane/native_stage/XStageWebView.h"

#include <gtest/gtest.h>

#include "NativeStageTestApp.h"
#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/native/FakeWebView.h"

namespace velvane::test {
namespace {

class XStageWebViewTest : public NativeStageTestApp {
protected:
    void SetUp() override {
        NativeStageTestApp::SetUp();
        web = std::make_unique<XStageWebView>(rt::Rectangle{0, 100, 480, 600});
        // Borrowed from the wrapper, so it must not be used after web is reset. The cast gives
        // null if the app hands out another kind of view, and the assertion then ends the set-up.
        native = dynamic_cast<rt::native::FakeWebView*>(web->webView().get());
        ASSERT_TRUE(native);
        icon = std::make_shared<rt::Quad>(20, 20);
    }
    void TearDown() override {
        // The wrapper goes first, while the base fixture still has its app and stage.
        web.reset();
        NativeStageTestApp::TearDown();
    }
    // Records every event of the wrapper with the indicator's state at that moment.
    void record() {
        web->sigLocationChanging().add([this](rt::native::LocationChangeEvent& e) {
            events.push_back("locationChanging " + e.location + iconState());
            // Cancelling from inside the handler is what makes navigate() return false for the
            // blocked page. The line is pushed first, so the refused attempt still shows in the
            // list.
            if (e.location.find("blocked") != std::string::npos) e.preventDefault();
        });
        web->sigLocationChange().add(
            [this](rt::native::LocationChangeEvent& e) { events.push_back("locationChange " + e.location + iconState()); });
        web->sigComplete().add([this] { events.push_back("complete" + iconState()); });
        web->sigError().add([this](const rt::native::WebViewErrorEvent& e) { events.push_back("error " + e.text + iconState()); });
        auto focus = [this](const rt::native::WebViewFocusEvent& e) { events.push_back(e.type + " " + e.direction); };
        web->sigForcusIn().add(focus);
        web->sigForcusOut().add(focus);
    }
    // Shown means being a direct child of the stage, so an indicator inside some other container
    // would count as hidden.
    bool iconShown() const { return icon->parent() == &headless->stage(); }
    std::string iconState() const { return iconShown() ? " (icon)" : ""; }

    std::unique_ptr<XStageWebView> web;
    rt::native::FakeWebView* native = nullptr;
    std::shared_ptr<rt::Quad> icon;
    std::vector<std::string> events;
};

TEST_F(XStageWebViewTest, SitsOnTheNativeStageAtItsViewport) {
    EXPECT_TRUE(native->attached());
    EXPECT_EQ(native->viewPort().y, 100);
    EXPECT_EQ(native->viewPort().height, 600);
}

TEST_F(XStageWebViewTest, EventsInOrderAndACancelledNavigationLeavesThePage) {
    web->setConnectioningIcon(icon, 150, 10);
    EXPECT_EQ(icon->x(), 150);
    record();
    // A load started by loadURL() reports no locationChanging; the expected list below starts with
    // locationChange.
    web->loadURL("https://help.example/help_PURRLOFT.html");
    EXPECT_TRUE(iconShown());
    // Above every layer of the framework.
    EXPECT_EQ(headless->stage().getChildIndex(icon.get()), headless->stage().numChildren() - 1);
    step();
    EXPECT_FALSE(iconShown());
    EXPECT_EQ(web->location(), "https://help.example/help_PURRLOFT.html");

    EXPECT_FALSE(native->navigate("https://help.example/blocked.html"));
    // Three frames give a wrongly continued load time to complete and change the location.
    step(3);
    EXPECT_EQ(web->location(), "https://help.example/help_PURRLOFT.html");
    EXPECT_FALSE(native->loading());
    // Whoever cancels a navigation hides the indicator that its start showed.
    EXPECT_TRUE(iconShown());
    web->hideConnectioningIcon();

    EXPECT_TRUE(native->navigate("https://help.example/next.html"));
    step();
    EXPECT_TRUE(web->isHistoryBackEnabled());
    web->assignFocus("down");
    // A location that is no page never completes: it shows no indicator.
    native->navigate("mailto:support@maker.example");

    // The suffix shows the order inside the wrapper: the indicator is up before locationChanging
    // is sent, still up at locationChange and already down when complete arrives.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "locationChange https://help.example/help_PURRLOFT.html (icon)",
                          "complete",
                          "locationChanging https://help.example/blocked.html (icon)",
                          "locationChanging https://help.example/next.html (icon)",
                          "locationChange https://help.example/next.html (icon)",
                          "complete",
                          "focusIn down",
                          "locationChanging mailto:support@maker.example",
                      }));
    // The two loads are the help page and the next page; the blocked page and the mail location
    // add none.
    EXPECT_EQ(native->loads().size(), 2u);
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(XStageWebViewTest, AFailedPageHidesTheIndicatorADocumentDoesNotShowIt) {
    web->setConnectioningIcon(icon, 0, 0);
    record();
    // With automatic completion off, a load stays open until the test calls failLoad() or
    // completeLoad().
    native->setAutoComplete(false);
    web->loadURL("https://help.example/missing.html");
    EXPECT_TRUE(iconShown());
    native->failLoad("Not Found", 404);
    EXPECT_FALSE(iconShown());

    web->loadString("<html><title>t</title>本文</html>");
    EXPECT_FALSE(iconShown());
    native->completeLoad("t");
    EXPECT_EQ(web->title(), "t");
    EXPECT_EQ(native->loads().back().content, "<html><title>t</title>本文</html>");
    // The error line has no icon suffix, so the indicator is hidden before listeners hear of the
    // failure. A document loaded from a string reports about:blank as its location.
    EXPECT_EQ(events, (std::vector<std::string>{"error Not Found", "locationChange about:blank", "complete"}));
}

TEST_F(XStageWebViewTest, RemoveClearsDisposesAndHidesThenRefusesUse) {
    web->setConnectioningIcon(icon, 0, 0);
    web->loadURL("https://help.example/");
    ASSERT_TRUE(iconShown());
    // Removal happens while the load is still open, so it has to take the indicator down itself.
    web->remove();
    EXPECT_FALSE(iconShown());
    EXPECT_TRUE(web->removed());
    // Hiding stays allowed after removal and must not throw, unlike loadURL(), location() and a
    // second remove().
    web->hideConnectioningIcon();
    EXPECT_THROW(web->loadURL("https://help.example/"), rt::IllegalOperationError);
    EXPECT_THROW(web->location(), rt::IllegalOperationError);
    EXPECT_THROW(web->remove(), rt::IllegalOperationError);
    // Two more frames let anything left from the abandoned load surface as a reported error.
    step(2);
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(XStageWebViewTest, WithoutAnIndicatorShowingDoesNothing) {
    // No indicator was set, so both the direct call and the one made by loading must cope with its
    // absence.
    web->showConnectioningIcon();
    web->loadURL("https://help.example/");
    step();
    EXPECT_EQ(web->location(), "https://help.example/");
}

}  // namespace
}  // namespace velvane::test
