/*
 * Wraps one native web view and passes its events on through signals of its own, so listeners
 * connect to the wrapper and not to the view. The loading indicator hangs on these same signals.
 * Calls reach the native view through view(), which throws once remove() has let it go.
 */
#include "velvane/native_stage/XStageWebView.h"

#include "runtime/base/Error.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/native/NativeOverlays.h"
#include "velvane/Velvane.h"

namespace velvane {

XStageWebView::XStageWebView(const rt::Rectangle& viewPort) {
    rt::native::NativeOverlays* overlays = rt::native::NativeOverlays::current();
    if (!overlays) throw rt::IllegalOperationError("No native overlays to lay a web view over the stage");
    webView_ = overlays->createWebView();
    // Set before attach, so the view joins the stage with its rectangle in place.
    webView_->setViewPort(viewPort);
    webView_->attach();
    auto& v = *webView_;
    // The event goes on by mutable reference, so a listener's change to it is made on the native
    // view's own event.
    connections_ += v.sigLocationChanging().add([this](auto& e) { sigLocationChanging_.dispatch(e); });
    connections_ += v.sigLocationChange().add([this](auto& e) { sigLocationChange_.dispatch(e); });
    connections_ += v.sigComplete().add([this] { sigComplete_.dispatch(); });
    connections_ += v.sigError().add([this](const auto& e) { sigError_.dispatch(e); });
    connections_ += v.sigFocusIn().add([this](const auto& e) { sigForcusIn_.dispatch(e); });
    connections_ += v.sigFocusOut().add([this](const auto& e) { sigForcusOut_.dispatch(e); });
}

XStageWebView::~XStageWebView() {
    // Disconnected before dispose, so an event raised while the view closes does not reach this
    // half-destroyed object.
    connections_.disconnectAll();
    // An owner that forgot remove() leaves no view on the screen.
    if (webView_) webView_->dispose();
    hideConnectioningIcon();
}

rt::native::NativeWebView& XStageWebView::view() const {
    if (!webView_) throw rt::IllegalOperationError("The web view has been removed");
    return *webView_;
}

void XStageWebView::setConnectioningIcon(std::shared_ptr<rt::DisplayObject> icon, double x, double y) {
    // Called for its exception: after remove() the call fails before the icon is touched.
    view();
    if (icon) {
        icon->setX(x);
        icon->setY(y);
    }
    icon_ = std::move(icon);
    // Only a page comes to complete or fail; another location (mailto...) would leave it shown.
    connections_ += sigLocationChanging_.add([this](rt::native::LocationChangeEvent& e) {
        if (rt::native::NativeWebView::isPageLocation(e.location)) showConnectioningIcon();
    });
    connections_ += sigComplete_.add([this] { hideConnectioningIcon(); });
    connections_ += sigError_.add([this](const auto&) { hideConnectioningIcon(); });
}

void XStageWebView::showConnectioningIcon() {
    if (!icon_) return;
    rt::Stage* stage = Velvane::nativeStage();
    // Without a native stage nothing is shown. An icon already there is not added again.
    if (!stage || icon_->parent() == stage) return;
    stage->addChild(icon_);
}

void XStageWebView::hideConnectioningIcon() {
    if (!icon_ || !icon_->parent()) return;
    // An icon that has since been put in another container is left there.
    if (icon_->parent() == Velvane::nativeStage()) icon_->removeFromParent();
}

void XStageWebView::loadURL(const std::string& url) {
    // Fetched first, so a removed view throws before the indicator appears. The indicator in turn
    // comes before the load, so a completion or error raised during loadURL can still hide it.
    auto& v = view();
    showConnectioningIcon();
    v.loadURL(url);
}

void XStageWebView::loadString(const std::string& text, const std::string& mimeType) {
    view().loadString(text, mimeType);
}

void XStageWebView::assignFocus(const std::string& direction) { view().assignFocus(direction); }

void XStageWebView::drawViewPortToBitmapData(rt::Bitmap& bitmap) { view().drawViewPortToBitmap(bitmap); }

void XStageWebView::historyBack() { view().historyBack(); }

void XStageWebView::historyForward() { view().historyForward(); }

void XStageWebView::reload() { view().reload(); }

void XStageWebView::stop() { view().stop(); }

std::string XStageWebView::location() const { return view().location(); }

std::string XStageWebView::title() const { return view().title(); }

bool XStageWebView::isHistoryBackEnabled() const { return view().isHistoryBackEnabled(); }

bool XStageWebView::isHistoryForwardEnabled() const { return view().isHistoryForwardEnabled(); }

void XStageWebView::remove() {
    auto& v = view();
    v.setViewPort(rt::Rectangle{});
    v.dispose();
    // From here removed() is true, and the destructor has no view left to dispose.
    webView_.reset();
    hideConnectioningIcon();
}

}  // namespace velvane
