/*
 * Registers one remote method per row of a table, and the same handler body serves them all. A
 * call passes through the account check, the linked-provider check and the parameter check in that
 * order, and only then becomes a Post in a list guarded by the mutex that posts() also takes. The
 * handlers keep pointers to this object and the server, so both must stay alive while calls can
 * arrive.
 */
#include "platform-server/SnsServices.h"

#include <algorithm>

#include "platform-server/AccountModel.h"
#include "platform-server/PlatformServer.h"

namespace platform_server {

namespace {

struct Method {
    const char* service;
    const char* name;
    const char* provider;
    int unlinked;
    bool withImage;  // the image address is required
    bool mayHaveImage;
};

constexpr Method METHODS[] = {
    {"twitter", "updateStatus", "twitter", SnsServices::TWITTER_UNLINKED, false, false},
    {"twitter", "updateStatusWithMedia", "twitter", SnsServices::TWITTER_UNLINKED, true, true},
    {"mixiGraph", "postMixiVoice", "mixi", SnsServices::MIXI_UNLINKED, false, true},
    {"facebookGraph", "publishMessage", "facebook", SnsServices::FACEBOOK_UNLINKED, false, false},
    {"facebookGraph", "publishPhoto", "facebook", SnsServices::FACEBOOK_UNLINKED, true, true},
};

}  // namespace

SnsServices::SnsServices(PlatformServer& server) {
    for (const Method& m : METHODS) {
        server.rpc(m.service, m.name, [this, &server, m](const RpcCall& call) -> nlohmann::json {
            const std::string mail = server.accounts().authorize(call.authorization);
            const std::vector<std::string> providers = server.accounts().providersOf(mail);
            // Compares by content, because the list holds std::string values and m.provider
            // converts for the comparison.
            if (std::find(providers.begin(), providers.end(), m.provider) == providers.end())
                throw RpcError(m.unlinked, std::string(m.provider) + " is not linked");
            const nlohmann::json& p = call.params;
            const size_t count = p.is_array() ? p.size() : 0;
            // The count is settled before p[0] or p[1] is read, so a missing or non-array
            // parameter list is refused without being indexed.
            const bool shape = m.withImage ? count == 2 : m.mayHaveImage ? (count == 1 || count == 2) : count == 1;
            if (!shape || !p[0].is_string() || (count == 2 && !p[1].is_string())) throw RpcError(-32602, "invalid params");
            Post post{m.service, m.name, mail, p[0].get<std::string>(), count == 2 ? p[1].get<std::string>() : ""};
            std::lock_guard<std::mutex> lock(mutex_);
            posts_.push_back(post);
            // The size is read after the push and under the same lock, so the first post is
            // "post-1" and no two share an id.
            return {{"id", "post-" + std::to_string(posts_.size())}};
        });
    }
}

std::vector<SnsServices::Post> SnsServices::posts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return posts_;
}

}  // namespace platform_server
