#pragma once
// The desktop's web view: a small HTML text viewer. It fetches pages over the runtime's HTTP
// client, shows their title, text and links (white page, system font, scrolling), and loads a
// tapped link after "locationChanging" when no handler cancels it and it is a page (http,
// https). Every other event arrives on a later step of the main loop. A view that a listener
// releases stays alive until its own event has been sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/Bitmap.h"
#include "runtime/native/HtmlDocument.h"
#include "runtime/native/NativeWebView.h"

namespace rt::native {

class DesktopOverlays;

class HtmlWebView : public NativeWebView, public std::enable_shared_from_this<HtmlWebView> {
public:
    // A page that has not arrived whole by then fails, however its data trickles in.
    static constexpr double PAGE_DEADLINE_MS = 60000;

    explicit HtmlWebView(DesktopOverlays* owner);
    ~HtmlWebView() override;

    const Rectangle& viewPort() const override { return viewPort_; }
    void setViewPort(const Rectangle& rect) override;
    bool attached() const override { return attached_; }
    void attach() override;
    void detach() override;
    void loadURL(const std::string& url) override;
    void loadString(const std::string& text, const std::string& mimeType = "text/html") override;
    void historyBack() override;
    void historyForward() override;
    bool isHistoryBackEnabled() const override { return index_ > 0; }
    bool isHistoryForwardEnabled() const override { return index_ + 1 < static_cast<int>(history_.size()); }
    void reload() override;
    void stop() override;
    std::string location() const override { return location_; }
    std::string title() const override;
    void assignFocus(const std::string& direction = "none") override;
    void drawViewPortToBitmap(Bitmap& bitmap) override;
    void dispose() override;
    bool disposed() const override { return disposed_; }

    bool shown() const { return attached_ && !disposed_ && !viewPort_.isEmpty(); }
    const HtmlDocument& document() const { return document_; }
    bool loading() const { return request_ != 0; }
    // The picture as it is drawn over the stage.
    const Bitmap& picture();
    int version() const { return version_; }
    // Where a link's text lies, in target pixels (as far as it is scrolled into view); empty
    // when the page has no such link.
    Rectangle linkArea(const std::string& href);

    // Input, in target pixels (the overlays pass the window's on).
    void mouseDown(double x, double y);
    void mouseDrag(double x, double y);
    void mouseUp(double x, double y);
    void wheel(int lines);
    void keyDown(int sdlKey);

private:
    friend class DesktopOverlays;
    struct Entry {
        std::string url;
        std::string document;  // loadString's text
        std::string mimeType;
    };
    struct Placed {
        char32_t c;
        int x, baseline, px;
        bool bold;
        uint32_t color;
        int link;  // index into links_, -1: none
    };
    struct LinkBox {
        std::string href;
        Rectangle rect;  // in page pixels
    };
    void detachOwner();
    void fetch(const std::string& url, int historyIndex, bool addToHistory);
    void show(HtmlDocument document, const std::string& location, int historyIndex, bool addToHistory,
              const Entry& entry, bool raiseLocationChange);
    void restore(int historyIndex);
    void follow(const std::string& href);
    void layoutPage();
    void scrollBy(int dy);
    int basePixelSize() const;

    DesktopOverlays* owner_;
    Rectangle viewPort_;
    bool attached_ = false;
    bool disposed_ = false;
    HtmlDocument document_;
    std::string location_;
    std::vector<Entry> history_;
    int index_ = -1;
    uint64_t request_ = 0;
    std::vector<Placed> placed_;
    std::vector<LinkBox> links_;
    std::vector<int> rules_;  // page y of horizontal rules
    int contentHeight_ = 0;
    int scrollY_ = 0;
    int laidOutWidth_ = -1;
    bool pictureDirty_ = true;
    int version_ = 0;
    Bitmap picture_;
    double pressX_ = 0, pressY_ = 0;
    int pressScroll_ = 0;
    bool dragged_ = false;
};

}  // namespace rt::native
