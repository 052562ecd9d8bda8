#pragma once
// A native web view laid over the stage at a viewport in screen pixels, its six events as
// signals, and an optional drawn loading indicator shown from a location change until the page
// completes or fails.
#include <memory>
#include <string>

#include "runtime/base/Geom.h"
#include "runtime/data/Bitmap.h"
#include "runtime/native/NativeWebView.h"
#include "runtime/signals/Signal.h"

namespace rt {
class DisplayObject;
}

namespace velvane {

class XStageWebView {
public:
    using LocationSignal = rt::Signal<rt::native::LocationChangeEvent&>;
    using ErrorSignal = rt::Signal<const rt::native::WebViewErrorEvent&>;
    using FocusSignal = rt::Signal<const rt::native::WebViewFocusEvent&>;

    // Creates the native view with that viewport on the native stage. Throws
    // IllegalOperationError when the app has no native overlays.
    explicit XStageWebView(const rt::Rectangle& viewPort);
    ~XStageWebView();
    XStageWebView(const XStageWebView&) = delete;
    XStageWebView& operator=(const XStageWebView&) = delete;

    // Places the object at (x, y) in stage points and makes it the loading indicator; each call
    // adds its show and hide handlers again.
    void setConnectioningIcon(std::shared_ptr<rt::DisplayObject> icon, double x, double y);
    // On the stage root above every layer, unless there already.
    void showConnectioningIcon();
    void hideConnectioningIcon();

    // Shows the indicator, then loads.
    void loadURL(const std::string& url);
    void loadString(const std::string& text, const std::string& mimeType = "text/html");
    void assignFocus(const std::string& direction = "none");
    void drawViewPortToBitmapData(rt::Bitmap& bitmap);
    void historyBack();
    void historyForward();
    void reload();
    void stop();
    std::string location() const;
    std::string title() const;
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;

    // Clears the viewport, disposes the view and hides the indicator. Everything but
    // hideConnectioningIcon throws IllegalOperationError afterwards.
    void remove();
    bool removed() const { return !webView_; }

    LocationSignal& sigLocationChanging() { return sigLocationChanging_; }
    LocationSignal& sigLocationChange() { return sigLocationChange_; }
    rt::Signal<>& sigComplete() { return sigComplete_; }
    ErrorSignal& sigError() { return sigError_; }
    FocusSignal& sigForcusIn() { return sigForcusIn_; }
    FocusSignal& sigForcusOut() { return sigForcusOut_; }

    const std::shared_ptr<rt::native::NativeWebView>& webView() const { return webView_; }

private:
    rt::native::NativeWebView& view() const;

    std::shared_ptr<rt::native::NativeWebView> webView_;
    std::shared_ptr<rt::DisplayObject> icon_;
    rt::ConnectionList connections_;
    LocationSignal sigLocationChanging_, sigLocationChange_;
    rt::Signal<> sigComplete_;
    ErrorSignal sigError_;
    FocusSignal sigForcusIn_, sigForcusOut_;
};

}  // namespace velvane
