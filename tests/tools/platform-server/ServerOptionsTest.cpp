/*
 * Feeds option and value pairs to ServerOptions::apply and checks what the server then does over
 * HTTP. Options are applied before the server starts, and the answers are then read through
 * Client. The return value and the exception mean different things: true for an option that was
 * taken, false for one that belongs to someone else, and std::invalid_argument for a known option
 * with a bad value.
 */
#include "platform-server/ServerOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform-server/PlatformServer.h"
#include "tools/platform-server/ServerClient.h"

namespace {

using nlohmann::json;
using platform_server::PlatformServer;
using platform_server::ServerOptions;
using platform_server::test::Client;

TEST(ServerOptionsTest, ScriptedFaultsReachMethodsAndPaths) {
    PlatformServer server;
    // A plain name scripts a JSON-RPC method and a name with a leading slash scripts a path, so
    // --wrong-body and --huge-body appear in both forms.
    for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{
             {"--fault", "publishAuthToken=1103:ログインが無効です"},
             {"--fault", "getApplicationWithoutTx=500"},
             {"--wrong-body", "listCachedPublicAppInfo"},
             {"--huge-body", "listAuthProviders=70000"},
             {"--wrong-body", "/check.txt"},
             {"--huge-body", "/storage/js/banner.json=70000"},
             {"--delay", "/cgi-bin/json=10"}})
        EXPECT_TRUE(ServerOptions::apply(server, option, value)) << option;
    server.start();
    Client c;
    // Asked twice because a fault set by an option must outlast the first call.
    for (int i = 0; i < 2; ++i) {
        const json fault = c.error(server, "account", "publishAuthToken", {"PURRLOFT"});
        EXPECT_EQ(fault["code"], 1103);
        EXPECT_EQ(fault["message"], "ログインが無効です");
    }
    // The value 500 has no colon and text after it, so the stock message is used.
    EXPECT_EQ(c.error(server, "applications", "getApplicationWithoutTx", {"PURRLOFT"})["message"], "scripted fault");
    // With exceptions turned off, parse returns a discarded value for a body that is not JSON.
    EXPECT_TRUE(json::parse(c.rpc(server, "information", "listCachedPublicAppInfo", {"PURRLOFT", 20})->body, nullptr, false)
                    .is_discarded());
    EXPECT_EQ(c.rpc(server, "account", "listAuthProviders", {"x"})->body.size(), 70000u);
    // The query does not keep the request from matching /check.txt.
    EXPECT_EQ(c.get(server.root() + "check.txt?1")->text(), "wrong answer");
    EXPECT_EQ(c.get(server.storageRoot() + "js/banner.json")->body.size(), 70000u);
    EXPECT_TRUE(json::parse(c.get(server.root() + "cgi-bin/json")->text())["st"].is_number());
}

TEST(ServerOptionsTest, BadValuesAreRefusedAndOtherOptionsLeftAlone) {
    PlatformServer server;
    const std::pair<const char*, const char*> bad[] = {{"--fault", "publishAuthToken"},  {"--fault", "=1100"},
                                                       {"--fault", "x=abc"},             {"--delay", "/check.txt=-1"},
                                                       {"--huge-body", "/check.txt=big"}, {"--notices", "/no/such/file"}};
    // The rows cover a missing value, a missing name, text in place of a number, a negative delay
    // and an unreadable file.
    for (const auto& [option, value] : bad)
        EXPECT_THROW(ServerOptions::apply(server, option, value), std::invalid_argument) << option << " " << value;
    EXPECT_FALSE(ServerOptions::apply(server, "--port", "0"));
    EXPECT_FALSE(ServerOptions::apply(server, "--user", "a:b"));
}

}  // namespace
