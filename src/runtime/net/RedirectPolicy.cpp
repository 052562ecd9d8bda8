/*
 * Decides whether a redirect may be followed by comparing the schemes of the two addresses,
 * without parsing the rest of either.
 */
#include "runtime/net/RedirectPolicy.h"

#include <cctype>
#include <string>

namespace rt::net {

namespace {

// The scheme of an absolute reference, lower-cased; empty for a relative one.
std::string schemeOf(std::string_view reference) {
    size_t i = 0;
    while (i < reference.size() && (reference[i] == ' ' || reference[i] == '\t')) ++i;
    const size_t start = i;
    if (i >= reference.size() || !std::isalpha(static_cast<unsigned char>(reference[i]))) return {};
    while (i < reference.size()) {
        const unsigned char c = static_cast<unsigned char>(reference[i]);
        if (c == ':') break;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
        ++i;
    }
    // No colon was reached, so a bare word such as "page" counts as relative. "a/b:c" already
    // returned at the slash, which no scheme may contain.
    if (i >= reference.size()) return {};
    std::string scheme(reference.substr(start, i - start));
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

bool mayFollowRedirect(std::string_view fromUrl, std::string_view location) {
    const std::string from = schemeOf(fromUrl);
    std::string to = schemeOf(location);
    // A relative location inherits the scheme, so "/next" from an https address is judged as https
    // to https and allowed.
    if (to.empty()) to = from;
    if (to != "http" && to != "https") return false;
    return !(from == "https" && to == "http");
}

}  // namespace rt::net
