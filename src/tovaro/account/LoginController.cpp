/*
 * Runs one provider's web login in a native web view below a band left free at the top. After
 * start(), each location change is compared with the login-complete address, and the first match
 * dispatches sigComplete. Completion leaves the view in place; end(), which the destructor also
 * calls, takes it away.
 */
#include "tovaro/account/LoginController.h"

#include <cmath>

#include "tovaro/account/Provider.h"
#include "tovaro/path/PlatformApiUrl.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Velvane.h"
#include "velvane/native_stage/NativeStageUtil.h"
#include "velvane/native_stage/XStageWebView.h"

namespace tovaro {

LoginController::LoginController(std::shared_ptr<const Provider> provider) : provider_(std::move(provider)) {}

LoginController::~LoginController() { end(); }

void LoginController::start() {
    if (webView_) return;
    rt::Rectangle port = velvane::Velvane::viewPort();
    // At a scale of 1.5 the band is 72; y grows and the height shrinks by it, so the bottom edge
    // stays put.
    const double top = std::trunc(TOP_BAND * velvane::NativeStageUtil::scale());
    port.y += top;
    port.height -= top;
    webView_ = std::make_shared<velvane::XStageWebView>(port);
    icon_ = TovaroResourcesUtil::getFrameClip("iconKurage", 24);
    webView_->setConnectioningIcon(icon_, 274, 5);
    webView_->sigLocationChange().add([this](rt::native::LocationChangeEvent& e) { onLocationChange(e); });
    webView_->loadURL(provider_ ? provider_->url() : std::string());
}

void LoginController::end() {
    if (!webView_) return;
    webView_->remove();
    webView_.reset();
}

void LoginController::onLocationChange(const rt::native::LocationChangeEvent& event) {
    // A redirect chain or a reload can arrive at the address twice; the login ends once.
    if (completed_ || !webView_) return;
    // Only the start must match, so parameters after the address do no harm.
    if (event.location.rfind(PlatformApiUrl::LOGIN_COMPLETE_URL(), 0) != 0) return;
    // Set before the dispatch, so a location change caused by a listener cannot complete the login
    // again.
    completed_ = true;
    sigComplete_.dispatch();
}

}  // namespace tovaro
