#pragma once
// The server roots the platform client forms its addresses from. Each is a setting: the
// program reads them from its --set options, so a local server can stand in for the maker's.
// Roots that carry tokens (the API root and the development root, which also serves the API)
// and the maker's content roots (its pages, its content storage, the network probe) must be
// HTTPS unless they point at this machine; a root names no user or password.
#include <map>
#include <string>

namespace tovaro {

struct ServerRoots {
    static constexpr const char* KEY_API_ROOT = "tovaro.api-root";
    static constexpr const char* KEY_DEVELOPMENT_ROOT = "tovaro.development-root";
    static constexpr const char* KEY_WEB_ROOT = "tovaro.web-root";
    static constexpr const char* KEY_WEB_WWW_ROOT = "tovaro.web-www-root";
    static constexpr const char* KEY_CONTENT_ROOT = "tovaro.content-root";
    static constexpr const char* KEY_CONTENT_STORAGE_ROOT = "tovaro.content-storage-root";
    static constexpr const char* KEY_PROBE_ROOT = "tovaro.probe-root";

    std::string apiRoot = "https://api.tovaro.example/";
    std::string developmentRoot = "http://127.0.0.1:8080/";
    std::string webRoot = "https://tovaro.example/";
    std::string webWwwRoot = "https://www.tovaro.example/";
    // The maker's content host (help, second-game and afterword pages).
    std::string contentRoot = "https://contents.orvel.example/";
    // The folder of the maker's content storage (the mini-banner list and its pictures).
    std::string contentStorageRoot = "https://storage.orvel.example/common/";
    // The host of the network probe's "check.txt".
    std::string probeRoot = "https://probe.orvel.example/";

    // The base roots with those that the settings name replaced; throws rt::ArgumentError
    // naming the setting when a root is not acceptable.
    static ServerRoots fromSettings(const std::map<std::string, std::string>& settings, ServerRoots base);
    // Over the default roots.
    static ServerRoots fromSettings(const std::map<std::string, std::string>& settings);
    // Throws rt::ArgumentError when any root is not acceptable.
    void validate() const;

    // An absolute http or https address ending in "/", without user information.
    static bool isWellFormedRoot(const std::string& root);
    // Well formed, and HTTPS or plain HTTP to a loopback host.
    static bool isSafeForCredentials(const std::string& root);
};

}  // namespace tovaro
