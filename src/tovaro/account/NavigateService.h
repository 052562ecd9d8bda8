#pragma once
// Opens the platform's web pages in the system browser, through a one-time login address while
// the player is logged in, so the page knows the player. The one-time address is a secret: it
// is never logged. Make a new instance (std::make_shared) for each use.
#include <functional>
#include <string>

#include "tovaro/JsonRpcService.h"

namespace tovaro {

class NavigateService : public JsonRpcService {
public:
    NavigateService() = default;

    // Under the loading indicator, asks the server for a one-time login address and hands the
    // callback that address + "?continue=" + the target, percent-encoded. A reply that is no
    // http(s) address is a fault: nothing is handed on.
    void publishOnetimeLoginUrl(const std::string& url, std::function<void(const std::string&)> callback);
    void navigateToOnetimeLoginUrl(const std::string& url);
    // Logged in: through a one-time login address; otherwise the address itself.
    void navigateToUrlWithLoginStatus(const std::string& url);

    // The target as the "continue" parameter carries it: UTF-8, every byte but ASCII letters,
    // digits and @*_-./ as %XX ("+" too, which a form decoder would read as a space).
    static std::string encodeTarget(const std::string& url);

protected:
    std::string serviceName() const override { return "account"; }
};

}  // namespace tovaro
