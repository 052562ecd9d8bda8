/*
 * Turns fetched or supplied text into a scrollable picture of positioned characters and routes
 * pointer and key input back to links. Loads end in show(), which replaces the document, updates
 * the history and marks layout and picture stale; neither is rebuilt until picture(), scrolling or
 * a link query calls layoutPage(). Positions are kept in page pixels and scrollY_ is subtracted
 * only when drawing or answering, so scrolling repaints without a new layout. Work posted to the
 * owner holds a weak pointer and checks disposed_ again, because the view may be gone or disposed
 * when it runs.
 */
#include "runtime/native/HtmlWebView.h"

#include <SDL_keycode.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>

#include "runtime/base/Text.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/OverlayCanvas.h"
#include "runtime/native/SystemFont.h"
#include "runtime/net/Http.h"

namespace rt::native {

namespace {

constexpr uint32_t kTextColor = 0x222222;
constexpr uint32_t kLinkColor = 0x1A0DAB;
constexpr uint32_t kRuleColor = 0xCCCCCC;
constexpr int kStreamErrorID = 2032;

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(std::string s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"')) s.erase(s.begin());
    while (!s.empty() && (s.back() == ' ' || s.back() == '"')) s.pop_back();
    return s;
}

// Pages in other encodings (Shift_JIS, EUC-JP) are shown as UTF-8; bytes that do not convert
// become the replacement character.
std::string toUtf8(const std::string& bytes, const std::string& charset) {
    // iconv stops at the first bad byte or when the buffer is full. E2BIG just means another round
    // with an empty buffer; any other failure writes U+FFFD and skips one input byte, so the loop
    // keeps advancing. An unknown charset returns the bytes unchanged.
    std::string cs = lower(trim(charset));
    if (cs.empty() || cs == "utf-8" || cs == "utf8" || cs == "us-ascii") return bytes;
    iconv_t cd = iconv_open("UTF-8", cs.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* o = buffer;
        size_t oLeft = sizeof buffer;
        size_t rc = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buffer, static_cast<size_t>(o - buffer));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

// The search runs on a lowered copy, so name must be lower case, but the value is cut from the
// original: "text/html; Charset=UTF-8" gives "UTF-8". Lowering works byte by byte, so offsets
// match in both strings.
std::string headerParam(const std::string& header, const std::string& name) {
    std::string h = lower(header);
    size_t at = h.find(name + "=");
    if (at == std::string::npos) return {};
    std::string value = header.substr(at + name.size() + 1);
    return trim(value.substr(0, value.find(';')));
}

}  // namespace

HtmlWebView::HtmlWebView(DesktopOverlays* owner) : owner_(owner) {}

// The pending request's callback holds a plain this, so the request is cancelled before the
// members go.
HtmlWebView::~HtmlWebView() {
    stop();
    if (owner_) owner_->forget(this);
}

// stop() reaches the HTTP client through owner_, so it has to run before the pointer is cleared.
// Afterwards loads do nothing.
void HtmlWebView::detachOwner() {
    stop();
    owner_ = nullptr;
}

void HtmlWebView::setViewPort(const Rectangle& rect) {
    if (disposed_) return;
    viewPort_ = rect;
    pictureDirty_ = true;
}

void HtmlWebView::attach() {
    if (!disposed_) attached_ = true;
}

void HtmlWebView::detach() { attached_ = false; }

std::string HtmlWebView::title() const { return document_.title(); }

// A request_ of 0 means that nothing is loading, so repeated calls are harmless.
void HtmlWebView::stop() {
    if (request_ != 0 && owner_ && owner_->http()) owner_->http()->cancel(request_);
    request_ = 0;
}

void HtmlWebView::loadURL(const std::string& url) {
    if (disposed_) return;
    fetch(url, -1, true);
}

// Cancels the load under way even when the new address turns out not to be a page. A historyIndex
// of 0 or more moves to that entry on success, while addToHistory appends a new one.
void HtmlWebView::fetch(const std::string& url, int historyIndex, bool addToHistory) {
    stop();
    // Not a page (mailto, javascript...): nothing to load, and no failure either.
    if (!owner_ || !isPageLocation(url)) return;
    net::Http* http = owner_->http();
    if (!http) {
        std::weak_ptr<HtmlWebView> weak = weak_from_this();
        owner_->post([weak, url] {
            if (auto self = weak.lock(); self && !self->disposed_)
                self->sigError().dispatch(WebViewErrorEvent{kStreamErrorID, "No network", url});
        });
        return;
    }
    net::Request r;
    r.url = url;
    r.header("Accept", "text/html, text/plain;q=0.9, */*;q=0.5");
    r.idleTimeoutMs = 30000;
    r.timeoutMs = PAGE_DEADLINE_MS;
    request_ = http->request(r, [this, url, historyIndex, addToHistory](const net::Response& res) {
        // Cleared before any event goes out, so a listener sees loading() as false and a load it
        // starts keeps its own id.
        request_ = 0;
        // Listeners may release the view: it stays alive until its events have been sent.
        const auto keep = weak_from_this().lock();
        if (disposed_) return;
        // A failed load leaves the document, location and history as they were.
        if (!res.ok()) {
            sigError().dispatch(WebViewErrorEvent{kStreamErrorID, res.message, url});
            return;
        }
        std::string contentType = res.header("Content-Type");
        std::string mime = lower(trim(contentType.substr(0, contentType.find(';'))));
        std::string charset = headerParam(contentType, "charset");
        // Without a content type, a '<' anywhere in the body decides for HTML; otherwise the body
        // is read as plain text. Any other type, such as image/png, leaves doc empty, yet it is
        // still shown and completes.
        bool html = mime == "text/html" || mime == "application/xhtml+xml" ||
                    (mime.empty() && res.body.find('<') != std::string::npos);
        if (html && charset.empty()) charset = HtmlDocument::declaredCharset(res.body);
        HtmlDocument doc;
        if (html) doc = HtmlDocument::parse(toUtf8(res.body, charset));
        else if (mime.rfind("text/", 0) == 0 || mime.empty()) doc = HtmlDocument::fromPlainText(toUtf8(res.body, charset));
        // The address reported by the response takes precedence, since relative links are later
        // resolved against location_.
        std::string finalUrl = res.url.empty() ? url : res.url;
        show(std::move(doc), finalUrl, historyIndex, addToHistory, Entry{finalUrl, "", ""}, true);
    });
}

void HtmlWebView::show(HtmlDocument document, const std::string& location, int historyIndex, bool addToHistory,
                       const Entry& entry, bool raiseLocationChange) {
    const auto keep = weak_from_this().lock();
    if (raiseLocationChange) {
        LocationChangeEvent change(location);
        sigLocationChange().dispatch(change);
        // A cancelled change drops the new document before history, location or page have been
        // touched.
        if (disposed_ || change.isDefaultPrevented()) return;
    }
    if (addToHistory) {
        // A new page discards the entries ahead of the current one: at index_ 1 of 4 entries, the
        // list is cut to 2, the new entry is pushed and index_ becomes 2. With index_ at -1 it
        // starts empty.
        history_.resize(static_cast<size_t>(index_ + 1));
        history_.push_back(entry);
        index_ = static_cast<int>(history_.size()) - 1;
    } else if (historyIndex >= 0) {
        index_ = historyIndex;
    }
    document_ = std::move(document);
    location_ = location;
    scrollY_ = 0;
    // No real width equals -1, so the next layoutPage() cannot take its early return and keep the
    // old page's characters.
    laidOutWidth_ = -1;
    pictureDirty_ = true;
    sigComplete().dispatch();
}

void HtmlWebView::loadString(const std::string& text, const std::string& mimeType) {
    if (disposed_ || !owner_) return;
    stop();
    std::weak_ptr<HtmlWebView> weak = weak_from_this();
    owner_->post([weak, text, mimeType] {
        auto self = weak.lock();
        if (!self || self->disposed_) return;
        bool html = lower(mimeType).find("html") != std::string::npos;
        // The text and its type go into the history entry because "about:blank" cannot be fetched
        // again; restore() parses them anew.
        self->show(html ? HtmlDocument::parse(text) : HtmlDocument::fromPlainText(text), "about:blank", -1, true,
                   Entry{"about:blank", text, mimeType}, false);
    });
}

// index_ moves only once show() accepts the page, so a failed or cancelled step back leaves the
// position unchanged. The range check also makes reload() do nothing before the first page.
void HtmlWebView::restore(int historyIndex) {
    if (disposed_ || historyIndex < 0 || historyIndex >= static_cast<int>(history_.size()) || !owner_) return;
    // A copy, since history_ may change before the posted task runs.
    const Entry entry = history_[historyIndex];
    if (entry.url != "about:blank") {
        fetch(entry.url, historyIndex, false);
        return;
    }
    stop();
    std::weak_ptr<HtmlWebView> weak = weak_from_this();
    owner_->post([weak, entry, historyIndex] {
        auto self = weak.lock();
        if (!self || self->disposed_) return;
        bool html = lower(entry.mimeType).find("html") != std::string::npos;
        self->show(html ? HtmlDocument::parse(entry.document) : HtmlDocument::fromPlainText(entry.document),
                   "about:blank", historyIndex, false, entry, false);
    });
}

void HtmlWebView::historyBack() {
    if (isHistoryBackEnabled()) restore(index_ - 1);
}

void HtmlWebView::historyForward() {
    if (isHistoryForwardEnabled()) restore(index_ + 1);
}

void HtmlWebView::reload() { restore(index_); }

void HtmlWebView::follow(const std::string& href) {
    // A listener of "locationChanging" may release the view (its page scene pops).
    const auto keep = weak_from_this().lock();
    if (disposed_) return;
    std::string url = HtmlDocument::resolve(location_, href);
    auto withoutFragment = [](const std::string& u) { return u.substr(0, u.find('#')); };
    // A jump inside the page loads nothing.
    if (!href.empty() && href[0] == '#' && withoutFragment(url) == withoutFragment(location_)) return;
    // Handlers hear of targets that are not pages too, such as mailto links; fetch() drops those
    // afterwards.
    LocationChangeEvent changing(url);
    sigLocationChanging().dispatch(changing);
    if (disposed_ || changing.isDefaultPrevented()) return;
    fetch(url, -1, true);
}

void HtmlWebView::assignFocus(const std::string& direction) {
    if (disposed_ || !owner_) return;
    std::weak_ptr<HtmlWebView> weak = weak_from_this();
    DesktopOverlays* owner = owner_;
    owner_->post([weak, owner, direction] {
        // The owner may have been detached since posting, so the captured pointer is used only
        // while it is still the view's own.
        if (auto self = weak.lock(); self && !self->disposed_ && self->owner_ == owner)
            owner->focusWeb(self.get(), direction);
    });
}

void HtmlWebView::dispose() {
    if (disposed_) return;
    stop();
    // The owner's focus pointer must not keep naming a disposed view.
    if (owner_ && owner_->webFocused_ == this) owner_->webFocused_ = nullptr;
    disposed_ = true;
    attached_ = false;
    clearSignals();
    picture_ = Bitmap();
}

// Text scales with the view: 15 pixels at width 320, 30 at 640, held between 12 and 48.
int HtmlWebView::basePixelSize() const {
    return std::clamp(static_cast<int>(std::lround(viewPort_.width * 15.0 / 320.0)), 12, 48);
}

// Rebuilds placed_, links_ and rules_ from the document unless the rounded width is unchanged; a
// new height alone needs no new line breaks. It must run before those lists are read.
void HtmlWebView::layoutPage() {
    int width = static_cast<int>(std::lround(viewPort_.width));
    if (laidOutWidth_ == width) return;
    laidOutWidth_ = width;
    placed_.clear();
    links_.clear();
    rules_.clear();
    SystemFont* font = owner_ ? owner_->font() : nullptr;
    const int base = basePixelSize();
    const int margin = base * 2 / 3;
    int y = margin;
    if (!font) {
        contentHeight_ = 0;
        return;
    }

    struct Char {
        char32_t c;
        bool bold;
        int link;
        bool title;
    };
    // Places characters line by line from the shared y and leaves y below the last line. Width 320
    // gives base 15 and margin 10, so unindented text wraps at 300.
    auto flow = [&](const std::vector<Char>& chars, int px, int left, uint32_t color) {
        auto m = font->lineMetrics(px);
        int lineH = m.height + px / 4;
        int wrap = width - left - margin;
        size_t start = 0;
        if (chars.empty()) return;
        while (start < chars.size()) {
            int w = 0;
            size_t breakAfter = 0, i = start;
            for (; i < chars.size(); ++i) {
                int adv = font->advance(chars[i].c, px, chars[i].bold);
                bool space = chars[i].c == ' ' || chars[i].c == 0x3000;
                // Spaces may hang past the edge. An overflowing line goes back to just after its
                // last space, or breaks inside the word if it has none. Requiring i > start keeps
                // at least one character a line, so even a very narrow view ends the loop.
                if (!space && i > start && w + adv > wrap) {
                    if (breakAfter > start) i = breakAfter;
                    break;
                }
                w += adv;
                if (space) breakAfter = i + 1;
            }
            int x = left;
            int baseline = y + m.ascent;
            for (size_t k = start; k < i; ++k) {
                int adv = font->advance(chars[k].c, px, chars[k].bold);
                uint32_t col = chars[k].link >= 0 ? kLinkColor : color;
                placed_.push_back(Placed{chars[k].c, x, baseline, px, chars[k].bold, col, chars[k].link});
                if (chars[k].link >= 0) {
                    Rectangle r{double(x), double(y), double(adv), double(lineH)};
                    auto& box = links_[chars[k].link];
                    // A link's box grows to enclose all its characters, across lines as well.
                    box.rect = box.rect.isEmpty() ? r : box.rect.united(r);
                }
                x += adv;
            }
            y += lineH;
            start = i;
        }
    };
    auto toChars = [&](const std::string& text, bool bold, int link) {
        std::vector<Char> out;
        for (char32_t c : utf8ToCodePoints(text)) out.push_back(Char{c == 0xA0 ? U' ' : c, bold, link, false});
        return out;
    };

    if (!document_.title().empty()) {
        flow(toChars(document_.title(), true, -1), base * 6 / 5, margin, 0x000000);
        rules_.push_back(y + base / 4);
        y += base / 2 + base / 4;
    }
    for (const auto& block : document_.blocks()) {
        using Kind = HtmlDocument::Block::Kind;
        if (block.kind == Kind::Rule) {
            rules_.push_back(y + base / 2);
            y += base;
            continue;
        }
        int px = base;
        if (block.kind == Kind::Heading) {
            static const double scale[] = {1.0, 1.6, 1.4, 1.2, 1.1, 1.0, 0.9};
            // With base 15, a level 1 heading is 24 pixels and level 2 is 21. The clamp keeps the
            // level inside the table.
            px = static_cast<int>(std::lround(base * scale[std::clamp(block.level, 0, 6)]));
        }
        std::vector<Char> chars;
        for (const auto& run : block.runs) {
            int link = -1;
            if (!run.href.empty()) {
                // Consecutive runs of one link share its box.
                if (!chars.empty() && chars.back().link >= 0 && links_[chars.back().link].href == run.href) {
                    link = chars.back().link;
                } else {
                    links_.push_back(LinkBox{run.href, {}});
                    link = static_cast<int>(links_.size()) - 1;
                }
            }
            auto more = toChars(run.text, run.bold || block.kind == Kind::Heading, link);
            chars.insert(chars.end(), more.begin(), more.end());
        }
        int left = margin;
        if (block.kind == Kind::ListItem) {
            int bullet = font->advance(U'•', px, false) + font->advance(' ', px, false);
            placed_.push_back(Placed{U'•', left, y + font->lineMetrics(px).ascent, px, false, kTextColor, -1});
            // The indent applies to the whole item, so wrapped lines align with its text and not
            // with the bullet.
            left += bullet;
        }
        flow(chars, px, left, kTextColor);
        if (block.kind != Kind::Preformatted) y += px / 3;
    }
    contentHeight_ = y + margin;
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, contentHeight_ - static_cast<int>(viewPort_.height)));
}

// Repaints only when marked dirty or when the size differs, and raises version_ each time so that
// a holder can tell the picture changed.
const Bitmap& HtmlWebView::picture() {
    int w = static_cast<int>(std::lround(viewPort_.width));
    int h = static_cast<int>(std::lround(viewPort_.height));
    if (disposed_ || w <= 0 || h <= 0) {
        picture_ = Bitmap();
        return picture_;
    }
    layoutPage();
    if (!pictureDirty_ && picture_.width() == w && picture_.height() == h) return picture_;
    pictureDirty_ = false;
    ++version_;
    picture_ = Bitmap(w, h, 0xFFFFFFFF);
    OverlayCanvas canvas(picture_);
    SystemFont* font = owner_ ? owner_->font() : nullptr;
    if (!font) return picture_;
    for (int ry : rules_) canvas.fillRect(basePixelSize() / 2, ry - scrollY_, w - basePixelSize(), 1, kRuleColor);
    for (const auto& p : placed_) {
        int baseline = p.baseline - scrollY_;
        // Characters wholly above or below the view are skipped, with a margin of one text size
        // around the baseline.
        if (baseline + p.px < 0 || baseline - p.px > h) continue;
        font->draw(canvas, p.c, p.x, baseline, p.px, p.bold, p.color);
        if (p.link >= 0)
            canvas.fillRect(p.x, baseline + 2, font->advance(p.c, p.px, p.bold), std::max(1, p.px / 14), p.color);
    }
    return picture_;
}

// Copies the overlapping top left part without scaling.
void HtmlWebView::drawViewPortToBitmap(Bitmap& bitmap) {
    const Bitmap& pic = picture();
    if (pic.empty() || bitmap.empty()) return;
    bitmap.copyPixels(pic, 0, 0, std::min(bitmap.width(), pic.width()), std::min(bitmap.height(), pic.height()), 0, 0);
}

// Returns the first box with this exact href, moved from page to target pixels. Scrolling can put
// it outside the view port.
Rectangle HtmlWebView::linkArea(const std::string& href) {
    layoutPage();
    for (const auto& box : links_) {
        if (box.href != href) continue;
        return Rectangle{viewPort_.x + box.rect.x, viewPort_.y + box.rect.y - scrollY_, box.rect.width, box.rect.height};
    }
    return {};
}

void HtmlWebView::scrollBy(int dy) {
    layoutPage();
    int before = scrollY_;
    // Limits the offset to the page; a page shorter than the view stays at 0.
    scrollY_ = std::clamp(scrollY_ + dy, 0, std::max(0, contentHeight_ - static_cast<int>(viewPort_.height)));
    if (scrollY_ != before) pictureDirty_ = true;
}

void HtmlWebView::mouseDown(double x, double y) {
    pressX_ = x;
    pressY_ = y;
    pressScroll_ = scrollY_;
    dragged_ = false;
}

void HtmlWebView::mouseDrag(double x, double y) {
    // Movement up to 6 pixels still counts as a tap. Once exceeded, dragged_ stays set until the
    // next press, so mouseUp() follows no link.
    if (std::abs(y - pressY_) > 6 || std::abs(x - pressX_) > 6) dragged_ = true;
    // The goal is measured from the press, then turned into a step: pressed at y 300 with scroll
    // 100, now at 260, the goal is 140; from a scroll of 120 the step is 20.
    if (dragged_) scrollBy(pressScroll_ - static_cast<int>(y - pressY_) - scrollY_);
}

void HtmlWebView::mouseUp(double x, double y) {
    if (dragged_ || disposed_) return;
    layoutPage();
    double px = x - viewPort_.x, py = y - viewPort_.y + scrollY_;
    for (const auto& box : links_) {
        if (box.rect.contains(px, py)) {
            // Copied because listeners called by follow() may rebuild links_ or release the view.
            std::string href = box.href;
            follow(href);
            return;
        }
    }
}

// A positive count scrolls towards the top, three text sizes a line: 45 pixels at base 15.
void HtmlWebView::wheel(int lines) { scrollBy(-lines * basePixelSize() * 3); }

void HtmlWebView::keyDown(int key) {
    // A page step keeps a tenth of the view visible for continuity. Home and End overshoot on
    // purpose and rely on the clamp in scrollBy().
    int page = static_cast<int>(viewPort_.height * 0.9);
    switch (key) {
        case SDLK_UP: scrollBy(-basePixelSize() * 2); break;
        case SDLK_DOWN: scrollBy(basePixelSize() * 2); break;
        case SDLK_PAGEUP: scrollBy(-page); break;
        case SDLK_PAGEDOWN:
        case SDLK_SPACE: scrollBy(page); break;
        case SDLK_HOME: scrollBy(-contentHeight_); break;
        case SDLK_END: scrollBy(contentHeight_); break;
        default: break;
    }
}

}  // namespace rt::native
