/*
 * Opens web pages in the system browser, with a one-time login address when a player is logged in.
 * The request goes out through postWithAuth(), and its result is checked, joined with the encoded
 * target and handed to the callback.
 */
#include "tovaro/account/NavigateService.h"

#include "runtime/app/SystemBrowser.h"
#include "runtime/net/UrlEncoding.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/display/LoadingIcon.h"

namespace tovaro {

std::string NavigateService::encodeTarget(const std::string& url) {
    // "b?c=1&d=2" becomes "b%3Fc%3D1%26d%3D2", so the target's own "&" cannot cut the continue
    // parameter short.
    return rt::net::UrlEncoding::percentEncode(url, "@*_-./");
}

void NavigateService::publishOnetimeLoginUrl(const std::string& url, std::function<void(const std::string&)> callback) {
    LoadingIcon::show();
    // Registered before the request is posted so that no reply can be missed, and for one result
    // only.
    sigResult().addOnce([this, url, callback](const std::shared_ptr<rt::ObjectProxy>& result) {
        // A missing result becomes null and so ends in the fault branch below.
        const rt::Value value = result ? result->object() : rt::Value::null();
        if (!value.isString() || !rt::SystemBrowser::isAllowed(value.asString())) {
            // The policy's dialog hides the indicator.
            reportFault("fault", "illegal result.");
            return;
        }
        LoadingIcon::hide();
        if (callback) callback(value.asString() + "?continue=" + encodeTarget(url));
    });
    postWithAuth("publishOnetimeLoginUrl");
}

void NavigateService::navigateToOnetimeLoginUrl(const std::string& url) {
    publishOnetimeLoginUrl(url, [](const std::string& address) { rt::SystemBrowser::navigateToURL(address); });
}

void NavigateService::navigateToUrlWithLoginStatus(const std::string& url) {
    if (AccountService::instance().isLogin())
        navigateToOnetimeLoginUrl(url);
    else
        rt::SystemBrowser::navigateToURL(url);
}

}  // namespace tovaro
