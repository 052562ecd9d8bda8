#pragma once
// The social-network services of the local server: "twitter" ("updateStatus",
// "updateStatusWithMedia"), "mixiGraph" ("postMixiVoice") and "facebookGraph" ("publishMessage",
// "publishPhoto"). Every call must carry a live access token of a logged-in account that has
// linked the network; the posts are recorded instead of being sent anywhere.
#include <mutex>
#include <string>
#include <vector>

namespace platform_server {

class PlatformServer;

class SnsServices {
public:
    struct Post {
        std::string service;
        std::string method;
        std::string user;  // the account's mail
        std::string message;
        std::string imageUrl;  // empty for a text
    };

    // The fault codes of a network that is no longer linked.
    static constexpr int MIXI_UNLINKED = 1006;
    static constexpr int TWITTER_UNLINKED = 1007;
    static constexpr int FACEBOOK_UNLINKED = 1008;

    // Registers the five methods on the server.
    explicit SnsServices(PlatformServer& server);

    std::vector<Post> posts() const;

private:
    mutable std::mutex mutex_;
    std::vector<Post> posts_;
};

}  // namespace platform_server
