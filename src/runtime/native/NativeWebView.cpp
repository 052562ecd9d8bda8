/*
 * Tells page addresses from others by their leading scheme, ignoring letter case.
 */
#include "runtime/native/NativeWebView.h"

#include <cctype>

namespace rt::native {

bool NativeWebView::isPageLocation(const std::string& url) {
    // Schemes passed here must be lower case, since only url is lowered.
    auto startsWith = [&](const char* scheme) {
        size_t i = 0;
        for (; scheme[i]; ++i)
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace rt::native
