/*
 * Simulates a browser with one pending load and a history list. Requests record the address
 * through begin, and completeLoad later commits it to the history and location, from step or from
 * a direct call. A new request replaces the pending one. Events go out synchronously, so listeners
 * may dispose or release the view in the middle of a method.
 */
#include "runtime/native/FakeWebView.h"

#include "runtime/native/FakeOverlays.h"

namespace rt::native {

FakeWebView::FakeWebView(FakeOverlays* owner) : owner_(owner) {}

FakeWebView::~FakeWebView() {
    if (owner_) owner_->forget(this);
}

void FakeWebView::begin(const std::string& url, bool addToHistory) {
    pending_ = url;
    pendingIsNew_ = addToHistory;
    pendingTitle_.clear();
    // With automatic completion off, step leaves the load alone until completeLoad or failLoad is
    // called.
    stepDue_ = autoComplete_;
}

void FakeWebView::loadURL(const std::string& url) {
    if (disposed_) return;
    loads_.push_back(Load{url, ""});
    begin(url, true);
}

void FakeWebView::loadString(const std::string& text, const std::string&) {
    if (disposed_) return;
    loads_.push_back(Load{"about:blank", text});
    begin("about:blank", true);
}

void FakeWebView::historyBack() {
    if (disposed_ || !isHistoryBackEnabled()) return;
    // The index moves before the load, and false tells completeLoad not to add an entry.
    --index_;
    begin(history_[index_], false);
}

void FakeWebView::historyForward() {
    if (disposed_ || !isHistoryForwardEnabled()) return;
    ++index_;
    begin(history_[index_], false);
}

void FakeWebView::reload() {
    if (disposed_ || location_.empty()) return;
    loads_.push_back(Load{location_, ""});
    begin(location_, false);
}

void FakeWebView::assignFocus(const std::string& direction) {
    if (disposed_) return;
    ++focusRequests_;
    sigFocusIn().dispatch(WebViewFocusEvent{"focusIn", direction});
}

void FakeWebView::drawViewPortToBitmap(Bitmap& bitmap) {
    if (disposed_ || picture_.empty()) return;
    bitmap.copyPixels(picture_, 0, 0, std::min(bitmap.width(), picture_.width()),
                      std::min(bitmap.height(), picture_.height()), 0, 0);
}

void FakeWebView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    attached_ = false;
    pending_.clear();
    // Done last, after the flag is set, so later calls return early and no listener remains.
    clearSignals();
}

void FakeWebView::completeLoad(const std::string& title) {
    const auto keep = weak_from_this().lock();  // a listener may drop the last owner
    if (disposed_ || pending_.empty()) return;
    // The pending state is copied and cleared before any event, so a load that a listener starts
    // is not wiped out here.
    std::string url = pending_;
    bool isNew = pendingIsNew_;
    pending_.clear();
    stepDue_ = false;
    LocationChangeEvent change(url);
    sigLocationChange().dispatch(change);
    // A listener may have disposed the view or cancelled the change; location, title and history
    // then stay as they are.
    if (disposed_ || change.isDefaultPrevented()) return;
    if (isNew) {
        // A new page drops the forward entries. With a, b, c and index 1, loading d leaves a, b, d
        // and index 2. The first load starts from index -1, so the list is cut to zero entries.
        history_.resize(static_cast<size_t>(index_ + 1));
        history_.push_back(url);
        index_ = static_cast<int>(history_.size()) - 1;
    }
    location_ = url;
    title_ = title;
    sigComplete().dispatch();
}

void FakeWebView::failLoad(const std::string& text, int errorID) {
    const auto keep = weak_from_this().lock();  // a listener may drop the last owner
    if (disposed_) return;
    // The event takes the pending address before it is cleared.
    WebViewErrorEvent e{errorID, text, pending_};
    pending_.clear();
    stepDue_ = false;
    sigError().dispatch(e);
}

bool FakeWebView::navigate(const std::string& url) {
    const auto keep = weak_from_this().lock();  // a listener may drop the last owner
    if (disposed_) return false;
    LocationChangeEvent changing(url);
    sigLocationChanging().dispatch(changing);
    // Disposal is checked again because the listener just ran.
    if (disposed_ || changing.isDefaultPrevented() || !isPageLocation(url)) return false;
    loads_.push_back(Load{url, ""});
    begin(url, true);
    return true;
}

void FakeWebView::step() {
    // Both tests are needed, since stop empties the address but leaves stepDue_ set.
    if (stepDue_ && !pending_.empty()) completeLoad(pendingTitle_);
}

}  // namespace rt::native
