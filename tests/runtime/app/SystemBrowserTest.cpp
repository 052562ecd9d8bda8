/*
 * Feeds a table of addresses to navigateToURL with a recording opener in place of the real one,
 * and checks both the returned flag and whether the opener was called.
 */
#include "runtime/app/SystemBrowser.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

TEST(SystemBrowserTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool allowMailto;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.example/#/gamelist", false, true},
        {"HTTP://example/a?b=c&d", false, true},
        {"mailto:support@example", true, true},
        {"mailto:support@example", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", true, false},
        {"--help", false, false},
        {"https://example/\nfile:///", false, false},
        {"", false, false},
    };
    std::vector<std::string> opened;
    SystemBrowser::setOpenerForTest([&](const std::string& url) { opened.push_back(url); });
    for (const Case& c : cases) {
        const size_t before = opened.size();
        EXPECT_EQ(SystemBrowser::navigateToURL(c.url, c.allowMailto), c.opened) << c.url;
        // Counting launches apart from the result catches an address that is reported as refused
        // but opened all the same.
        EXPECT_EQ(opened.size(), before + (c.opened ? 1 : 0)) << c.url;
    }
    // The recorder refers to the local vector, so it is taken out before that vector is destroyed.
    SystemBrowser::setOpenerForTest(nullptr);
}

}  // namespace
}  // namespace rt
