#pragma once
// A provider's web login: a native web view below the scene's top band loads the provider's
// login page; reaching the platform's login-complete address ends it with sigComplete (once).
// Errors inside the provider's pages are ignored: the player leaves with the scene's return.
#include <memory>

#include "runtime/signals/Signal.h"
#include "velvane/display/texture/XFrameClip.h"

namespace velvane {
class XStageWebView;
}

namespace rt::native {
class LocationChangeEvent;
}

namespace tovaro {

class Provider;

class LoginController {
public:
    // The band of the scene left visible above the web view, in points.
    static constexpr double TOP_BAND = 48;

    explicit LoginController(std::shared_ptr<const Provider> provider);
    ~LoginController();
    LoginController(const LoginController&) = delete;
    LoginController& operator=(const LoginController&) = delete;

    // Opens the web view on the provider's login page.
    void start();
    // Removes and disposes the web view with its indicator. Idempotent.
    void end();

    rt::Signal<>& sigComplete() { return sigComplete_; }
    // Never dispatched by the controller itself.
    rt::Signal<>& sigCancel() { return sigCancel_; }

    const std::shared_ptr<const Provider>& provider() const { return provider_; }
    const std::shared_ptr<velvane::XStageWebView>& webView() const { return webView_; }
    const velvane::XFrameClipPtr& connectingIcon() const { return icon_; }

private:
    void onLocationChange(const rt::native::LocationChangeEvent& event);

    std::shared_ptr<const Provider> provider_;
    std::shared_ptr<velvane::XStageWebView> webView_;
    velvane::XFrameClipPtr icon_;
    rt::Signal<> sigComplete_, sigCancel_;
    bool completed_ = false;
};

}  // namespace tovaro
