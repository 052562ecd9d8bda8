#pragma once
// One web page in a native web view under a blue bar with a close button. The web view exists
// only while the scene is active; each activation loads the page again. Locations that begin
// with a registered prefix go to the system browser instead. Pushed; it pops itself.
#include <memory>
#include <string>
#include <vector>

#include "tovaro/ad/AdScene.h"
#include "velvane/display/texture/XFrameClip.h"

namespace rt::native {
class LocationChangeEvent;
}

namespace velvane {
class XStageWebView;
}

namespace tovaro {

class WebViewScene : public AdScene {
public:
    explicit WebViewScene(std::string url);
    ~WebViewScene() override;

    // After a location went to the system browser: pop the scene (true) or stay on the page.
    bool popSceneWhenExternalNavigate = true;
    // Locations beginning with the prefix go to the system browser; the first match wins.
    void addExternalBrowseDomain(const std::string& prefix);

    // Run on activation and deactivation.
    void start(const std::string& url);
    void end();

    const std::string& url() const { return url_; }
    const std::vector<std::string>& externalBrowseDomains() const { return _externalBrowseDomains; }
    const std::shared_ptr<velvane::XStageWebView>& webView() const { return _webView; }
    const velvane::XFrameClipPtr& connectingIcon() const { return icon_; }

protected:
    void initDisplay() override;

private:
    void checkExternal(rt::native::LocationChangeEvent& event);
    void onError();
    void close();

    std::string url_;
    std::vector<std::string> _externalBrowseDomains;
    std::shared_ptr<velvane::XStageWebView> _webView;
    velvane::XFrameClipPtr icon_;
    bool errorShown_ = false;
    bool closing_ = false;
};

}  // namespace tovaro
