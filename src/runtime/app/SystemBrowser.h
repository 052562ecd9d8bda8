#pragma once
// Opens addresses in the system's browser. Only http and https addresses (and mailto where the
// caller allows it) are passed on, to xdg-open as one argument, never through a shell. Headless
// runs open nothing. Tests install an opener that records instead.
#include <functional>
#include <string>

namespace rt {

class SystemBrowser {
public:
    using Opener = std::function<void(const std::string& url)>;

    // False, and nothing opens, for any other scheme or an address with control characters.
    static bool navigateToURL(const std::string& url, bool allowMailto = false);
    static bool isAllowed(const std::string& url, bool allowMailto = false);

    // Null restores the system's opener.
    static void setOpenerForTest(Opener opener);
};

}  // namespace rt
