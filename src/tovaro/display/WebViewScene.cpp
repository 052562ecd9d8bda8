/*
 * Ties the life of a native web view to the time the scene is active. Activation runs start, which
 * creates the view, loads the page and connects the events; deactivation runs end, which removes
 * the view. Location events go to checkExternal and errors to onError, and both can leave through
 * close, as the button does. The flags closing_ and errorShown_ hold for one showing and are
 * cleared by the next start.
 */
#include "tovaro/display/WebViewScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/app/SystemBrowser.h"
#include "runtime/display/Quad.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/NativeStageUtil.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/native_stage/XStageWebView.h"

namespace tovaro {

namespace {
constexpr double BAR_HEIGHT = 40;
}

WebViewScene::WebViewScene(std::string url) : url_(std::move(url)) {
    sigSceneActive().add([this](const velvane::ScenePtr&) { start(url_); });
    sigSceneDeactive().add([this](const velvane::ScenePtr&) { end(); });
}

// Covers a scene destroyed while its view still exists; after end the pointer is null and there is
// nothing to remove.
WebViewScene::~WebViewScene() {
    if (_webView) _webView->remove();
}

void WebViewScene::initDisplay() {
    auto bar = std::make_shared<rt::Quad>(320, BAR_HEIGHT, 0x155CCF);
    addChild(bar);
    auto body = std::make_shared<rt::Quad>(320, 440, 0xFFFFFF);
    body->setPosition(0, BAR_HEIGHT);
    addChild(body);
    auto button = UiHelper::createTovaroButton("閉じる", 16, [this](const velvane::SpriteButtonPtr&) { close(); });
    button->setPosition(4, 4);
    addChild(button);
}

void WebViewScene::addExternalBrowseDomain(const std::string& prefix) { _externalBrowseDomains.push_back(prefix); }

void WebViewScene::close() {
    // One pop per showing, however many events ask for it before the pop takes effect.
    if (closing_) return;
    closing_ = true;
    velvane::Director::instance().popScene(velvane::SceneTransitionFactory::createSlideToRight(0.2));
}

void WebViewScene::start(const std::string& url) {
    // Without this reset, a scene shown a second time could neither close nor report an error.
    closing_ = false;
    errorShown_ = false;
    icon_ = TovaroResourcesUtil::getFrameClip("iconKurage", 24);
    icon_->setWidth(36);
    icon_->setHeight(36);
    rt::Rectangle port = velvane::Velvane::viewPort();
    // The bar height is scaled before it is taken off the view port: a scale of 2.34375 gives
    // 93.75, cut to 93. The area moves down and shrinks by the same amount, so its bottom edge
    // stays in place.
    const double top = std::trunc(BAR_HEIGHT * velvane::NativeStageUtil::scale());
    port.y += top;
    port.height -= top;
    _webView = std::make_shared<velvane::XStageWebView>(port);
    _webView->setConnectioningIcon(icon_, 274, 2);
    _webView->loadURL(url);
    _webView->sigLocationChanging().add([this](rt::native::LocationChangeEvent& e) { checkExternal(e); });
    _webView->sigLocationChange().add([this](rt::native::LocationChangeEvent& e) { checkExternal(e); });
    _webView->sigError().add([this](const rt::native::WebViewErrorEvent&) { onError(); });
}

void WebViewScene::end() {
    if (!_webView) return;
    _webView->remove();
    _webView.reset();
}

void WebViewScene::checkExternal(rt::native::LocationChangeEvent& event) {
    if (!_webView) return;
    // A mail link cannot load as a page: it goes to the system browser as a registered prefix does.
    const bool mail = event.location.size() >= 7 && std::equal(event.location.begin(), event.location.begin() + 7,
                                                               "mailto:", [](char a, char b) {
                                                                   // The cast is needed because std::tolower is
                                                                   // undefined for negative char values other than EOF.
                                                                   return std::tolower(static_cast<unsigned char>(a)) == b;
                                                               });
    // Prefixes are compared from the first character and with regard to case, unlike the mail
    // test. An empty prefix would match every location.
    const bool external = mail || std::any_of(_externalBrowseDomains.begin(), _externalBrowseDomains.end(),
                                              [&](const std::string& prefix) { return event.location.rfind(prefix, 0) == 0; });
    if (!external) return;
    // Only http and https (and mailto here) ever reach the browser; anything else is refused there.
    rt::SystemBrowser::navigateToURL(event.location, mail);
    if (popSceneWhenExternalNavigate) {
        close();
    } else {
        // The scene stays open here, so the web view is told not to follow the location as well.
        event.preventDefault();
        _webView->hideConnectioningIcon();
    }
}

void WebViewScene::onError() {
    if (errorShown_) return;
    errorShown_ = true;
    // Registered before close, so that the deactivation brought on by the pop finds it. addOnce
    // keeps the dialog from coming back at a later deactivation, and errorShown_ keeps a second
    // error from adding another.
    sigSceneDeactive().addOnce([](const velvane::ScenePtr&) {
        velvane::NativeUi::showConfirmDialog("通信エラー", "サーバーとの通信に失敗しました");
    });
    close();
}

}  // namespace tovaro
