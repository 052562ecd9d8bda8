/*
 * Overlays settings on a base set of server roots and refuses the result if a root does not
 * qualify. fromSettings replaces the named fields and then calls validate, which puts each root
 * through one of two tests: the form alone for the two web roots, or the form plus HTTPS or a
 * loopback host for the others. Both tests rest on parseRoot, which splits an address into scheme
 * and host.
 */
#include "tovaro/path/ServerRoots.h"

#include <string_view>

#include "runtime/base/Error.h"

namespace tovaro {

namespace {

// The host is kept in lower case without its port; an IPv6 host keeps its brackets.
struct ParsedRoot {
    std::string scheme;
    std::string host;
};

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Scheme and host of an absolute http(s) address; false when it is not one.
bool parseRoot(const std::string& root, ParsedRoot& out) {
    std::string_view rest = root;
    if (startsWith(rest, "https://"))
        out.scheme = "https";
    else if (startsWith(rest, "http://"))
        out.scheme = "http";
    else
        return false;
    // The 3 covers "://".
    rest.remove_prefix(out.scheme.size() + 3);
    // With no delimiter, end is npos and substr takes all that remains.
    const size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    // "http://127.0.0.1@elsewhere/" goes to elsewhere: no user information at all.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    // An IPv6 address holds colons itself, so it is cut after "]" and not at the first colon:
    // "[::1]:8080" gives "[::1]".
    if (host.front() == '[') {
        const size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return false;
    out.host.clear();
    // Lower case lets isLoopbackHost compare "LOCALHOST" with a plain ==.
    for (char c : host) out.host += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return true;
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!startsWith(host, "127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

void check(bool ok, const char* key, const std::string& root, const char* need) {
    if (!ok) throw rt::ArgumentError(std::string(key) + ": \"" + root + "\" is not " + need);
}

}  // namespace

bool ServerRoots::isWellFormedRoot(const std::string& root) {
    ParsedRoot parsed;
    // The closing "/" is required because addresses are formed by plain appending.
    return parseRoot(root, parsed) && !root.empty() && root.back() == '/';
}

bool ServerRoots::isSafeForCredentials(const std::string& root) {
    ParsedRoot parsed;
    if (!isWellFormedRoot(root) || !parseRoot(root, parsed)) return false;
    return parsed.scheme == "https" || isLoopbackHost(parsed.host);
}

// Checks in a fixed order and throws at the first root that fails, so the error names one setting
// even when several are wrong.
void ServerRoots::validate() const {
    constexpr const char* credentials = "an https address ending in \"/\" (plain http only to this machine)";
    constexpr const char* address = "an http or https address ending in \"/\"";
    check(isSafeForCredentials(apiRoot), KEY_API_ROOT, apiRoot, credentials);
    check(isSafeForCredentials(developmentRoot), KEY_DEVELOPMENT_ROOT, developmentRoot, credentials);
    check(isWellFormedRoot(webRoot), KEY_WEB_ROOT, webRoot, address);
    check(isWellFormedRoot(webWwwRoot), KEY_WEB_WWW_ROOT, webWwwRoot, address);
    check(isSafeForCredentials(contentRoot), KEY_CONTENT_ROOT, contentRoot, credentials);
    check(isSafeForCredentials(contentStorageRoot), KEY_CONTENT_STORAGE_ROOT, contentStorageRoot, credentials);
    check(isSafeForCredentials(probeRoot), KEY_PROBE_ROOT, probeRoot, credentials);
}

ServerRoots ServerRoots::fromSettings(const std::map<std::string, std::string>& settings, ServerRoots base) {
    ServerRoots roots = std::move(base);
    auto take = [&settings](const char* key, std::string& field) {
        // An absent key keeps the base value. A key that is present but empty does replace it, and
        // validate then refuses the empty root.
        if (auto it = settings.find(key); it != settings.end()) field = it->second;
    };
    take(KEY_API_ROOT, roots.apiRoot);
    take(KEY_DEVELOPMENT_ROOT, roots.developmentRoot);
    take(KEY_WEB_ROOT, roots.webRoot);
    take(KEY_WEB_WWW_ROOT, roots.webWwwRoot);
    take(KEY_CONTENT_ROOT, roots.contentRoot);
    take(KEY_CONTENT_STORAGE_ROOT, roots.contentStorageRoot);
    take(KEY_PROBE_ROOT, roots.probeRoot);
    // Runs after all replacements, so roots taken over from base are checked as well.
    roots.validate();
    return roots;
}

ServerRoots ServerRoots::fromSettings(const std::map<std::string, std::string>& settings) {
    return fromSettings(settings, ServerRoots{});
}

}  // namespace tovaro
