#pragma once
// A native web view for headless tests: records what it was asked to load and raises the
// events a test scripts (or, by default, completes every load on the next step).
#include <memory>
#include <string>
#include <vector>

#include "runtime/native/NativeWebView.h"

namespace rt::native {

class FakeOverlays;

class FakeWebView : public NativeWebView, public std::enable_shared_from_this<FakeWebView> {
public:
    struct Load {
        std::string url;      // "about:blank" for loadString
        std::string content;  // the document of loadString
    };

    explicit FakeWebView(FakeOverlays* owner);
    ~FakeWebView() override;

    const Rectangle& viewPort() const override { return viewPort_; }
    void setViewPort(const Rectangle& rect) override { viewPort_ = rect; }
    bool attached() const override { return attached_; }
    void attach() override { attached_ = !disposed_; }
    void detach() override { attached_ = false; }
    void loadURL(const std::string& url) override;
    void loadString(const std::string& text, const std::string& mimeType = "text/html") override;
    void historyBack() override;
    void historyForward() override;
    bool isHistoryBackEnabled() const override { return index_ > 0; }
    bool isHistoryForwardEnabled() const override { return index_ + 1 < static_cast<int>(history_.size()); }
    void reload() override;
    void stop() override { pending_.clear(); }
    std::string location() const override { return location_; }
    std::string title() const override { return title_; }
    void assignFocus(const std::string& direction = "none") override;
    void drawViewPortToBitmap(Bitmap& bitmap) override;
    void dispose() override;
    bool disposed() const override { return disposed_; }

    // Script: every load completes on the next step (default), or waits for completeLoad.
    void setAutoComplete(bool on) { autoComplete_ = on; }
    // The load in progress arrives: "locationChange" (unless cancelled), then "complete".
    void completeLoad(const std::string& title = "");
    // The load in progress fails with "error".
    void failLoad(const std::string& text = "Network error", int errorID = 0);
    // The page navigates (a tapped link): "locationChanging"; unless cancelled, and when it is a
    // page (http, https), it loads like loadURL. Returns whether a load went ahead.
    bool navigate(const std::string& url);
    // The page's own picture for drawViewPortToBitmap.
    void setPicture(Bitmap picture) { picture_ = std::move(picture); }
    // Whether a load is waiting to complete, and its address.
    bool loading() const { return !pending_.empty(); }
    const std::string& pendingUrl() const { return pending_; }
    const std::vector<Load>& loads() const { return loads_; }
    int focusRequests() const { return focusRequests_; }

    // Completes loads that wait for the step (autoComplete); the overlays call it.
    void step();

private:
    friend class FakeOverlays;
    void begin(const std::string& url, bool addToHistory);
    FakeOverlays* owner_;
    Rectangle viewPort_;
    bool attached_ = false;
    bool disposed_ = false;
    bool autoComplete_ = true;
    bool stepDue_ = false;
    bool pendingIsNew_ = false;
    std::string pending_;
    std::string pendingTitle_;
    std::string location_;
    std::string title_;
    std::vector<std::string> history_;
    int index_ = -1;
    std::vector<Load> loads_;
    Bitmap picture_;
    int focusRequests_ = 0;
};

}  // namespace rt::native
