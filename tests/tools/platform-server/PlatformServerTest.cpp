/*
 * Drives the platform server's JSON-RPC services, its time service and its log collector over
 * HTTP, as a client would. Each test starts its own server, sets up accounts, records or faults
 * directly on the object, and checks both the answers and the state kept by the server. Tokens
 * returned by one call are passed to the next, so the order of the calls within a test matters.
 */
#include "platform-server/PlatformServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/app/TimeSource.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "tools/platform-server/ServerClient.h"

namespace {

using nlohmann::json;
using platform_server::PlatformServer;
using platform_server::RpcFault;

using Client = platform_server::test::Client;

TEST(PlatformServerTest, AnswersTheApplicationRecordAndRecordsEachCall) {
    PlatformServer server;
    server.start();
    Client c;
    json record = c.result(server, "applications", "getApplicationWithoutTx", {"PURRLOFT"});
    EXPECT_EQ(record["id"], "PURRLOFT");
    EXPECT_EQ(record["ad"]["android"]["adMob"], 100);
    EXPECT_TRUE(record["campaigns"].is_array());
    // Replaces the record answered for this id, which the next call shows.
    server.setApplication("PURRLOFT", {{"name", "ロフトン"}, {"id", "PURRLOFT"}});
    EXPECT_EQ(c.result(server, "applications", "getApplicationWithoutTx", {"PURRLOFT"})["name"], "ロフトン");
    // -32601 is JSON-RPC's code for an unknown method.
    EXPECT_EQ(c.error(server, "applications", "noSuchMethod", json::array())["code"], -32601);

    // Filtered by method name, so the failed call above is not among the two.
    auto calls = server.calls("getApplicationWithoutTx");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].service, "applications");
    EXPECT_EQ(calls[0].params, json::array({"PURRLOFT"}));
    EXPECT_EQ(calls[0].contentType, "application/json-rpc");
    // The call was made without an access token, which is recorded as an empty string.
    EXPECT_EQ(calls[0].authorization, "");
}

TEST(PlatformServerTest, AccountsLogInRefreshAndExpire) {
    PlatformServer server;
    server.start();
    server.accounts().addUser("neko@example.com", "pw-1", {"twitter", "email"});
    Client c;
    const std::string auth = c.result(server, "account", "publishAuthToken", {"PURRLOFT"});
    EXPECT_FALSE(auth.empty());
    json providers = c.result(server, "account", "listAuthProviders", {auth});
    // Four providers are listed although the user has two, so the list does not depend on the
    // user's own.
    ASSERT_EQ(providers.size(), 4u);
    EXPECT_EQ(providers[3]["name"], "email");
    // An empty object means that this install token is not logged in yet.
    EXPECT_EQ(c.result(server, "account", "getAppTokens", {auth}), json::object());
    // A wrong password does not spoil the install token: the login below succeeds with the same
    // one.
    EXPECT_EQ(c.error(server, "account", "loginWithMailPasswordCredentials", {auth, "neko@example.com", "wrong"})["code"],
              1201);
    json tokens = c.result(server, "account", "loginWithMailPasswordCredentials", {auth, "neko@example.com", "pw-1"});
    EXPECT_EQ(tokens["authorizedProviders"], json::array({"twitter", "email"}));
    // The login is now tied to the install token, so asking again with it gives the same access
    // token.
    EXPECT_EQ(c.result(server, "account", "getAppTokens", {auth})["accessToken"], tokens["accessToken"]);

    const std::string access = tokens["accessToken"];
    EXPECT_TRUE(c.result(server, "account", "publishOnetimeLoginUrl", json::array(), access).is_string());
    // Without an access token the code is 401, while an expired one gives 1102, so a client can
    // tell when a refresh is worth trying.
    EXPECT_EQ(c.error(server, "account", "publishOnetimeLoginUrl", json::array())["code"], 401);
    server.accounts().expireAccessTokens();
    EXPECT_EQ(c.error(server, "account", "publishOnetimeLoginUrl", json::array(), access)["code"], 1102);
    json fresh = c.result(server, "account", "refreshAppTokens", {tokens["refreshToken"]});
    EXPECT_NE(fresh["accessToken"], tokens["accessToken"]);
    EXPECT_TRUE(c.result(server, "account", "publishOnetimeLoginUrl", json::array(), fresh["accessToken"]).is_string());
    // A refresh token works once. The refresh above used it up, so the second try gives 1103.
    EXPECT_EQ(c.error(server, "account", "refreshAppTokens", {tokens["refreshToken"]})["code"], 1103);
    EXPECT_EQ(c.error(server, "account", "getAppTokens", {"unknown"})["code"], 1100);
    c.result(server, "account", "sendForgotMail", {auth, "neko@example.com"});
    // The address is kept in a list that a test can read.
    EXPECT_EQ(server.accounts().forgotMails(), std::vector<std::string>{"neko@example.com"});
}

TEST(PlatformServerTest, GetAppTokensTakesTheInstallTokenOrNullAsTheClientSendsIt) {
    PlatformServer server;
    server.start();
    server.accounts().addUser("neko@example.com", "pw-1");
    Client c;
    const std::string auth = c.result(server, "account", "publishAuthToken", {"PURRLOFT"});
    // An app that holds no install token yet sends null: not logged in, not a fault.
    EXPECT_EQ(c.result(server, "account", "getAppTokens", json::array({nullptr})), json::object());
    // No parameter, a number, one token too many, an object and a bare null. Only a list with
    // exactly one string or null is accepted.
    const json malformed[] = {json::array(), json::array({1}), json::array({auth, auth}), json::object(), json()};
    for (const json& params : malformed)
        EXPECT_EQ(c.error(server, "account", "getAppTokens", params)["code"], -32602) << params.dump();
    EXPECT_EQ(c.error(server, "account", "getAppTokens", {"unknown"})["code"], 1100);
    // The other calls' tokens: null is a broken login, as an unknown token is.
    EXPECT_EQ(c.error(server, "account", "refreshAppTokens", json::array({nullptr}))["code"], 1103);
    EXPECT_EQ(c.error(server, "account", "sendForgotMail", {nullptr, "neko@example.com"})["code"], 1100);
    // The password is missing, which is an error of form and not a failed login.
    EXPECT_EQ(c.error(server, "account", "loginWithMailPasswordCredentials", {auth, "neko@example.com"})["code"],
              -32602);
    // There is one parameter too many and no access token either. The answer is -32602 and not
    // 401, so the parameters are checked first.
    EXPECT_EQ(c.error(server, "account", "publishOnetimeLoginUrl", {auth})["code"], -32602);

    // Logged in on the web pages: the install that comes back, and an app without one, get tokens.
    EXPECT_FALSE(server.accounts().setWebLogin("nobody@example.com"));
    ASSERT_TRUE(server.accounts().setWebLogin("neko@example.com"));
    // The web login is bound to this install token on its first request, and the repeated call
    // below must return the very same tokens.
    const json bound = c.result(server, "account", "getAppTokens", {auth});
    EXPECT_EQ(bound["accessToken"], server.accounts().currentAccessToken(auth));
    // The account was added without naming providers, and email is what it gets.
    EXPECT_EQ(bound["authorizedProviders"], json::array({"email"}));
    EXPECT_EQ(c.result(server, "account", "getAppTokens", {auth}), bound);
    // With null there is no install to bind to, so new tokens are issued for the same user.
    const json fresh = c.result(server, "account", "getAppTokens", json::array({nullptr}));
    EXPECT_TRUE(fresh["accessToken"].is_string());
    EXPECT_NE(fresh["accessToken"], bound["accessToken"]);
    EXPECT_EQ(server.accounts().userOfAccessToken(fresh["accessToken"]), "neko@example.com");
}

TEST(PlatformServerTest, ScriptedFaultsPerMethod) {
    PlatformServer server;
    server.start();
    Client c;
    // Faults for one method form a queue, and each call takes one from the front. The calls below
    // therefore meet them in this order, and the sixth finds the queue empty.
    server.failMethod("getApplicationWithoutTx", RpcFault::error(1006, "mixi expired"));
    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::Status500));
    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::NotJson));
    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::NoId));
    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::Delay, 30));
    // Another method is not touched.
    EXPECT_EQ(c.result(server, "account", "publishAuthToken", {"X"}).is_string(), true);

    json error = c.error(server, "applications", "getApplicationWithoutTx", {"X"});
    EXPECT_EQ(error["code"], 1006);
    EXPECT_EQ(error["message"], "mixi expired");
    EXPECT_EQ(c.rpc(server, "applications", "getApplicationWithoutTx", {"X"})->status, 500);
    // With exceptions turned off, parse returns a discarded value for text that is not JSON.
    EXPECT_TRUE(json::parse(c.rpc(server, "applications", "getApplicationWithoutTx", {"X"})->body, nullptr, false)
                    .is_discarded());
    // Only the id is left out, and the result is still complete.
    json noId = json::parse(c.rpc(server, "applications", "getApplicationWithoutTx", {"X"})->body);
    EXPECT_FALSE(noId.contains("id"));
    EXPECT_EQ(noId["result"]["id"], "X");
    // The delayed call still gets its normal answer, as does the one after it.
    EXPECT_EQ(c.result(server, "applications", "getApplicationWithoutTx", {"X"})["id"], "X");
    EXPECT_EQ(c.result(server, "applications", "getApplicationWithoutTx", {"X"})["id"], "X");

    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::NoAnswer));
    std::optional<rt::net::Response> held;
    // Sent by hand, so that the test can look at the request while it is still unanswered.
    rt::net::Request r;
    r.method = "POST";
    r.url = server.root() + "_jsonrpc/applications";
    r.body = R"({"method":"getApplicationWithoutTx","params":["X"],"id":1})";
    // Earlier calls stay in the record, so the wait below is for one more than this count.
    const size_t before = server.calls().size();
    c.http.request(r, [&](const rt::net::Response& res) { held = res; });
    for (int i = 0; i < 3000 && server.calls().size() == before; ++i) {
        c.http.step();
        c.http.wait(10);
    }
    ASSERT_TRUE(server.waitForCalls(before + 1, 5000));
    // Lets a reply that came too soon reach the callback before the check.
    c.http.step();
    EXPECT_FALSE(held);
    server.releaseHeld();
    for (int i = 0; i < 3000 && !held; ++i) {
        c.http.step();
        if (!held) c.http.wait(10);
    }
    ASSERT_TRUE(held);
    // A request released from NoAnswer ends with status 503 and not with the method's result.
    EXPECT_EQ(held->status, 503);
}

TEST(PlatformServerTest, TimeServiceAndLogCollector) {
    PlatformServer server;
    server.start();
    Client c;
    // A half second is exact in binary, so the value can be compared for equality after its trip
    // through JSON.
    server.setTimeSeconds(1404172800.5);
    rt::net::Request time;
    time.url = server.root() + "cgi-bin/json";
    EXPECT_EQ(json::parse(c.send(time)->body)["st"], 1404172800.5);
    rt::net::Request log;
    log.method = "POST";
    log.url = server.root() + "log";
    log.header("Content-Type", "application/x-www-form-urlencoded");
    // The text contains = and &, which formBody has to escape. Left as they are, the & would start
    // a new field and cut the logged text short.
    log.body = rt::net::UrlEncoding::formBody({{"body", "エラー a=1&b"}});
    EXPECT_EQ(c.send(log)->text(), "OK");
    EXPECT_EQ(server.logBodies(), std::vector<std::string>{"エラー a=1&b"});
}

}  // namespace
