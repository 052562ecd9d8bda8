#pragma once
// The maker's web content on the local server, all under its root:
//   the platform web site:   "" (the game list, with the inquiry form), "s/<key>" (store pages),
//                            "privacy_policy.htm", "regist", "forgot", the provider login pages
//                            "login/<provider>?auth=<token>" with their "…/authorize" link, the
//                            login-complete page "login/complete" and the one-time login
//                            addresses "onetime/<token>?continue=<address>";
//   the content host:        "content/" + the help, second-game and afterword pages;
//   the content storage:     "storage/" + "js/banner.json" and "small_banner/<image>".
// The mini-banner pictures are read from the asset folder (ServerAssetFiles).
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace platform_server {

class PlatformServer;

class WebContent {
public:
    static constexpr const char* CONTENT_FOLDER = "content/";
    static constexpr const char* STORAGE_FOLDER = "storage/";
    // The pages of the content host for an application id.
    static constexpr const char* PAGES[] = {"help_", "help_ext_", "secondgame_", "atogaki_", "atogaki_ext_"};

    // Registers every route on the server.
    explicit WebContent(PlatformServer& server);

    // Where the pictures are read from: the asset folder beside the programs by default.
    void setAssetsDir(std::string dir);
    std::string assetsDir() const;
    // The cross-promotion list for a server at root.
    static nlohmann::json bannerList(const std::string& root);

private:
    PlatformServer& server_;
    mutable std::mutex mutex_;
    std::string assetsDir_;
};

}  // namespace platform_server
