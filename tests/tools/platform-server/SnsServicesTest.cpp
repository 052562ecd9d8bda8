/*
 * Checks the three social network services from the outside: calls go in through JSON-RPC, and the
 * accepted posts are read back from server.sns(). A call needs an access token, so the fixture's
 * logIn creates a user with chosen networks, fetches an auth token and trades it for the access
 * token. One test covers posts that are recorded, the other covers refusals, which must leave the
 * record empty.
 */
#include "platform-server/SnsServices.h"

#include <gtest/gtest.h>

#include <string>

#include "platform-server/PlatformServer.h"
#include "tools/platform-server/ServerClient.h"

namespace {

using nlohmann::json;
using platform_server::PlatformServer;
using platform_server::RpcFault;
using platform_server::SnsServices;
using platform_server::test::Client;

struct SnsServicesTest : ::testing::Test {
    void SetUp() override { server.start(); }
    // A logged-in account with those networks linked; returns its access token.
    std::string logIn(std::vector<std::string> providers) {
        // The user must be on the server before the login below; the providers given here decide
        // which networks accept a post.
        server.accounts().addUser("neko@example.com", "pw-1", std::move(providers));
        const std::string auth = c.result(server, "account", "publishAuthToken", {"PURRLOFT"});
        return c.result(server, "account", "loginWithMailPasswordCredentials", {auth, "neko@example.com", "pw-1"})
            ["accessToken"];
    }
    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    PlatformServer server;
    Client c;
};

TEST_F(SnsServicesTest, EveryPostIsRecordedWithItsAccountAndAnsweredWithAResult) {
    const std::string access = logIn({"twitter", "mixi", "facebook", "email"});
    struct Case {
        const char* service;
        const char* method;
        json params;
    };
    // The order matters, since the recorded posts are compared with these rows by index.
    // postMixiVoice appears twice because its picture is optional.
    const Case cases[] = {
        {"twitter", "updateStatus", {"家賃が増えた！"}},
        {"twitter", "updateStatusWithMedia", {"家賃が増えた！", "data:image/png;base64,iVBORw0K"}},
        {"mixiGraph", "postMixiVoice", {"住人がきたよ"}},
        {"mixiGraph", "postMixiVoice", {"住人がきたよ", "http://127.0.0.1/shot.png"}},
        {"facebookGraph", "publishMessage", {"マンション経営中"}},
        {"facebookGraph", "publishPhoto", {"マンション経営中", "http://127.0.0.1/shot.png"}},
    };
    for (const auto& k : cases) EXPECT_TRUE(c.result(server, k.service, k.method, k.params, access).is_object()) << k.method;
    const auto posts = server.sns().posts();
    // Fatal, because the loop below uses the index of a post to read cases.
    ASSERT_EQ(posts.size(), std::size(cases));
    for (size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(posts[i].service, cases[i].service);
        EXPECT_EQ(posts[i].method, cases[i].method);
        EXPECT_EQ(posts[i].user, "neko@example.com");
        EXPECT_EQ(posts[i].message, cases[i].params[0]);
        // A row with one parameter expects an empty image address.
        EXPECT_EQ(posts[i].imageUrl, cases[i].params.size() > 1 ? cases[i].params[1].get<std::string>() : "");
    }
}

TEST_F(SnsServicesTest, LoginsNetworksAndParametersAreChecked) {
    const std::string access = logIn({"twitter", "email"});
    // No token at all gives 401, while a token the server never issued gives 1101.
    EXPECT_EQ(c.error(server, "twitter", "updateStatus", {"x"})["code"], 401);
    EXPECT_EQ(c.error(server, "twitter", "updateStatus", {"x"}, "made-up")["code"], 1101);
    // This account has only twitter and email linked, so a valid token is not enough for the other
    // two networks.
    EXPECT_EQ(c.error(server, "mixiGraph", "postMixiVoice", {"x"}, access)["code"], SnsServices::MIXI_UNLINKED);
    EXPECT_EQ(c.error(server, "facebookGraph", "publishMessage", {"x"}, access)["code"], SnsServices::FACEBOOK_UNLINKED);
    // No parameter, a number in place of text, and one parameter too many.
    for (const json& bad : {json::array(), json{1}, json{"x", "y", "z"}})
        EXPECT_EQ(c.error(server, "twitter", "updateStatus", bad, access)["code"], -32602) << bad.dump();
    EXPECT_EQ(c.error(server, "twitter", "updateStatusWithMedia", {"x"}, access)["code"], -32602);
    // The scripted fault is used up by the next call, so the later call meets the expired token
    // and gets 1102.
    server.failMethod("updateStatus", RpcFault::error(SnsServices::TWITTER_UNLINKED, "twitter revoked"));
    const json scripted = c.error(server, "twitter", "updateStatus", {"x"}, access);
    EXPECT_EQ(scripted["code"], SnsServices::TWITTER_UNLINKED);
    EXPECT_EQ(scripted["message"], "twitter revoked");
    server.accounts().expireAccessTokens();
    EXPECT_EQ(c.error(server, "twitter", "updateStatus", {"x"}, access)["code"], 1102);
    // Refused calls leave no post behind, the scripted fault included.
    EXPECT_TRUE(server.sns().posts().empty());
}

}  // namespace
