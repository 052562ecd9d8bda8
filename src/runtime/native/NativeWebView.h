#pragma once
// A web view of the system laid over the stage, placed in target pixels. Its events come on the
// main loop after the call that caused them, never inside it.
#include <string>

#include "runtime/base/Geom.h"
#include "runtime/data/Bitmap.h"
#include "runtime/signals/Signal.h"

namespace rt::native {

// "locationChanging" and "locationChange": the new location; a handler may cancel.
class LocationChangeEvent {
public:
    explicit LocationChangeEvent(std::string location) : location(std::move(location)) {}
    std::string location;
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    bool defaultPrevented_ = false;
};

// "focusIn" and "focusOut": the direction the focus came from ("none", "up" or "down").
struct WebViewFocusEvent {
    std::string type;
    std::string direction = "none";
};

struct WebViewErrorEvent {
    int errorID = 0;
    std::string text;
    std::string location;
};

class NativeWebView {
public:
    virtual ~NativeWebView() = default;

    // Whether the view can load the location as a page (http and https). Any other location
    // (mailto, javascript, tel...) raises "locationChanging" when a link is followed and then
    // loads nothing: it is never a network failure.
    static bool isPageLocation(const std::string& url);

    virtual const Rectangle& viewPort() const = 0;
    // An empty rectangle hides the view.
    virtual void setViewPort(const Rectangle& rect) = 0;
    virtual bool attached() const = 0;
    virtual void attach() = 0;
    virtual void detach() = 0;

    // Loads an address: "locationChange" when it has arrived (the final address), then
    // "complete", or "error".
    virtual void loadURL(const std::string& url) = 0;
    // Shows a document given as text (location "about:blank"), then "complete".
    virtual void loadString(const std::string& text, const std::string& mimeType = "text/html") = 0;
    virtual void historyBack() = 0;
    virtual void historyForward() = 0;
    virtual bool isHistoryBackEnabled() const = 0;
    virtual bool isHistoryForwardEnabled() const = 0;
    virtual void reload() = 0;
    // Abandons a load in progress.
    virtual void stop() = 0;
    virtual std::string location() const = 0;
    virtual std::string title() const = 0;
    // "none", "up" or "down"; raises "focusIn".
    virtual void assignFocus(const std::string& direction = "none") = 0;
    // Copies the current picture into the bitmap, from its top left corner, as far as it fits.
    virtual void drawViewPortToBitmap(Bitmap& bitmap) = 0;
    // Releases the view; later calls do nothing. Idempotent.
    virtual void dispose() = 0;
    virtual bool disposed() const = 0;

    Signal<>& sigComplete() { return sigComplete_; }
    Signal<LocationChangeEvent&>& sigLocationChanging() { return sigLocationChanging_; }
    Signal<LocationChangeEvent&>& sigLocationChange() { return sigLocationChange_; }
    Signal<const WebViewErrorEvent&>& sigError() { return sigError_; }
    Signal<const WebViewFocusEvent&>& sigFocusIn() { return sigFocusIn_; }
    Signal<const WebViewFocusEvent&>& sigFocusOut() { return sigFocusOut_; }

protected:
    NativeWebView() = default;
    void clearSignals() {
        sigComplete_.removeAll();
        sigLocationChanging_.removeAll();
        sigLocationChange_.removeAll();
        sigError_.removeAll();
        sigFocusIn_.removeAll();
        sigFocusOut_.removeAll();
    }

private:
    Signal<> sigComplete_;
    Signal<LocationChangeEvent&> sigLocationChanging_, sigLocationChange_;
    Signal<const WebViewErrorEvent&> sigError_;
    Signal<const WebViewFocusEvent&> sigFocusIn_, sigFocusOut_;
};

}  // namespace rt::native
