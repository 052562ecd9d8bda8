/*
 * Checks from which address a redirect may be followed to which target, one table row at a time. A
 * web address or a relative one is accepted, unless it would lead from https down to http; the
 * other schemes tried are refused.
 */
#include "runtime/net/RedirectPolicy.h"

#include <gtest/gtest.h>

namespace rt::net {
namespace {

TEST(RedirectPolicyTest, OnlyToWebAddressesAndNeverFromHttpsToHttp) {
    // A target without a scheme takes the page's, so //b.example/y stays on https. Case and a
    // leading space must not hide an http target.
    const struct {
        const char* from;
        const char* location;
        bool allowed;
    } cases[] = {
        {"http://a.example/x", "/y", true},
        {"http://a.example/x", "y/z?q=1", true},
        {"http://a.example/x", "http://b.example/", true},
        {"http://a.example/x", "https://b.example/", true},
        {"https://a.example/x", "https://b.example/", true},
        {"https://a.example/x", "/y", true},
        {"https://a.example/x", "//b.example/y", true},
        {"https://a.example/x", "http://b.example/", false},
        {"HTTPS://a.example/x", "Http://b.example/", false},
        {"https://a.example/x", " http://b.example/", false},
        {"http://a.example/x", "file:///etc/passwd", false},
        {"http://a.example/x", "ftp://b.example/", false},
        {"http://a.example/x", "javascript:alert(1)", false},
        {"http://a.example/x", "mailto:neko@example.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mayFollowRedirect(c.from, c.location), c.allowed) << c.from << " -> " << c.location;
}

}  // namespace
}  // namespace rt::net
