/*
 * Runs JsonRpcService against a local server and checks both sides: what was sent, and which
 * results, faults and alerts came back. A test scripts the server with rpc or failMethod, attaches
 * one-shot listeners, posts a call and pumps the app until something settles. Many tests concern
 * token faults on authorised calls: 1102 leads to a refresh and 1101 to a token fetch, after which
 * the call is repeated. A fault that raises an alert reaches the listeners only after the alert is
 * closed, so the order of pump, closeDialog and the checks matters.
 */
#include "tovaro/JsonRpcService.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "tovaro/RpcTestApp.h"

namespace tovaro {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

// The alert text that goes with the loss of the stored login; several tests use it to tell that
// case from an ordinary fault.
const char* const INVALID_LOGIN =
    "ログイン状態が不正な状態になっています。お手数ですが再度、ログインをし直してください";

class JsonRpcServiceTest : public test::RpcTestApp {
protected:
    // Keeps what the listeners received. Vectors are used so that a second delivery would show up
    // as a wrong size.
    struct Outcome {
        std::vector<std::shared_ptr<rt::ObjectProxy>> results;
        std::vector<std::pair<std::string, std::string>> faults;
    };

    // Made with make_shared because post refuses a service that no shared pointer owns. With
    // dialogs off, the service hands ordinary faults over without an alert.
    std::shared_ptr<test::NamedService> service(const std::string& name, bool dialogs = true) {
        auto s = std::make_shared<test::NamedService>(name);
        s->setDisplayDialogAtError(dialogs);
        return s;
    }
    // Listens as callers do: one-shot listeners right before the call.
    std::shared_ptr<Outcome> listen(JsonRpcService& s) {
        // The listeners hold the outcome by shared pointer, so it stays alive even if the test has
        // let go of it.
        auto outcome = std::make_shared<Outcome>();
        s.sigResult().addOnce([outcome](const std::shared_ptr<rt::ObjectProxy>& r) { outcome->results.push_back(r); });
        s.sigFault().addOnce([outcome](const std::string& c, const std::string& m) { outcome->faults.emplace_back(c, m); });
        return outcome;
    }
    // Either kind of answer ends the wait, so an unexpected fault fails the checks at once instead
    // of running into the pump's limit.
    static bool settled(const Outcome& o) { return !o.results.empty() || !o.faults.empty(); }
};

TEST(JsonRpcServiceRequestBodyTest, HoldsThreeMembersWithoutWhiteSpaceAndEscapesOnlyWhatJsonNeeds) {
    // The id is passed as a double but must be written as plain digits, without an exponent or a
    // decimal point.
    EXPECT_EQ(JsonRpcService::requestBody("getApplicationWithoutTx", {rt::Value("PURRLOFT")}, 1404172800123.0),
              R"({"method":"getApplicationWithoutTx","params":["PURRLOFT"],"id":1404172800123})");
    // Japanese text stays as it is, while quotes, backslashes and control characters are escaped.
    // The id 1.9 is cut to 1, not rounded to 2.
    EXPECT_EQ(JsonRpcService::requestBody("m", {rt::Value("家賃 \"q\" \\ \n\t"), rt::Value(20), rt::Value(1.5),
                                                rt::Value(true), rt::Value::null()},
                                          1.9),
              "{\"method\":\"m\",\"params\":[\"家賃 \\\"q\\\" \\\\ \\n\\t\",20,1.5,true,null],\"id\":1}");
    EXPECT_EQ(JsonRpcService::requestBody("listAll", {}, 0), R"({"method":"listAll","params":[],"id":0})");
}

TEST_F(JsonRpcServiceTest, PostsTheWireFormAndHandsTheResultOverInAProxy) {
    auto s = service("applications");
    auto outcome = listen(*s);
    s->post("getApplicationWithoutTx", "PURRLOFT");
    ASSERT_TRUE(pump([&] { return settled(*outcome); }));
    ASSERT_EQ(outcome->results.size(), 1u);
    ASSERT_TRUE(outcome->results[0]);
    EXPECT_EQ(outcome->results[0]->get("id").asString(), "PURRLOFT");
    // A plain post leaves lastMethod unset; the next test shows that postWithAuth sets it.
    EXPECT_FALSE(s->lastMethod());

    auto received = server.http().received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/_jsonrpc/applications");
    EXPECT_EQ(received[0].header("Content-Type"), "application/json-rpc");
    // An absent header reads as empty text.
    EXPECT_EQ(received[0].header("Authorization"), "");
    // The id comes from the clock, so only its form can be checked: 13 digits.
    EXPECT_TRUE(std::regex_match(received[0].body,
                                 std::regex(R"(\{"method":"getApplicationWithoutTx","params":\["PURRLOFT"\],"id":\d{13}\})")))
        << received[0].body;
    EXPECT_TRUE(consoleMentions(server.root() + "_jsonrpc/applications method=getApplicationWithoutTx"));
    EXPECT_EQ(s->URL_BASE(), server.root() + "_jsonrpc/");
}

TEST_F(JsonRpcServiceTest, AuthorisedCallsCarryTheAccessTokenAndNeverLogIt) {
    logIn();
    // A copy of the token, used below both for the header and for the search of the console.
    const std::string access = *AccountService::instance().accessToken();
    auto s = service("account");
    auto outcome = listen(*s);
    s->postWithAuth("publishOnetimeLoginUrl");
    ASSERT_TRUE(pump([&] { return settled(*outcome); }));
    ASSERT_EQ(outcome->results.size(), 1u);
    EXPECT_TRUE(outcome->results[0]->object().isString());
    EXPECT_EQ(s->lastMethod(), "publishOnetimeLoginUrl");
    // Set but empty: a call without arguments is recorded with an empty list, not as missing.
    ASSERT_TRUE(s->lastParams());
    EXPECT_TRUE(s->lastParams()->empty());
    auto calls = server.calls("publishOnetimeLoginUrl");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].authorization, "OAuth " + access);
    // The login's own calls were unauthorised.
    for (const auto& call : server.calls("loginWithMailPasswordCredentials")) EXPECT_EQ(call.authorization, "");
    // Neither the two tokens nor the password may appear in the console, although the first test
    // shows that the address and method do.
    EXPECT_FALSE(consoleMentions(access));
    EXPECT_FALSE(consoleMentions("pw-1"));
    EXPECT_FALSE(consoleMentions(*AccountService::instance().authToken()));
}

TEST_F(JsonRpcServiceTest, AnExpiredAccessTokenIsRefreshedAndThatCallRepeatedOnceWithoutADialog) {
    const std::string auth = logIn();
    // Copied before the refresh replaces it, so the two attempts can be told apart.
    const std::string oldAccess = *AccountService::instance().accessToken();
    // The client is not told, so its next authorised call goes out with the old token and meets
    // 1102.
    server.accounts().expireAccessTokens();
    auto s = service("account");
    auto outcome = listen(*s);
    s->postWithAuth("publishOnetimeLoginUrl");
    ASSERT_TRUE(pump([&] { return settled(*outcome); }));
    EXPECT_TRUE(outcome->faults.empty());
    ASSERT_EQ(outcome->results.size(), 1u);
    EXPECT_FALSE(dialogShown());

    std::vector<std::string> methods;
    for (const auto& call : server.calls()) methods.push_back(call.method);
    // The first two calls belong to logIn. Then comes the refused call, a single refresh, and the
    // same call again.
    EXPECT_EQ(methods, (std::vector<std::string>{"publishAuthToken", "loginWithMailPasswordCredentials",
                                                 "publishOnetimeLoginUrl", "refreshAppTokens",
                                                 "publishOnetimeLoginUrl"}));
    auto repeats = server.calls("publishOnetimeLoginUrl");
    EXPECT_EQ(repeats[0].authorization, "OAuth " + oldAccess);
    // The repeat must take the token anew; sending the stored request again would carry the old
    // one.
    EXPECT_EQ(repeats[1].authorization, "OAuth " + server.accounts().currentAccessToken(auth));
    EXPECT_NE(repeats[1].authorization, repeats[0].authorization);
    EXPECT_TRUE(consoleMentions("** retry connect"));
    // The refreshed tokens are stored, and the refresh's fault subscription is gone.
    EXPECT_EQ(*AccountService::instance().accessToken(), server.accounts().currentAccessToken(auth));
    EXPECT_EQ(AccountService::instance().sigFault().numListeners(), 0u);
    EXPECT_TRUE(settleNetwork());
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

// Calls that meet one expired token share one refresh and repeat with its token, whether their
// faults come back before, during or after it; when that refresh fails, each of them hears it once.
TEST_F(JsonRpcServiceTest, CallsThatMeetOneExpiredTokenShareOneRefresh) {
    // The first pass lets the refresh succeed and the second makes it fail.
    for (bool refreshFails : {false, true}) {
        SCOPED_TRACE(refreshFails);
        // Done in both passes, so each starts from a fresh login and its own tokens.
        const std::string auth = logIn();
        // The server keeps its call record across the passes, so the counts are taken as
        // differences.
        const size_t callsBefore = server.calls("publishOnetimeLoginUrl").size();
        const size_t refreshesBefore = server.calls("refreshAppTokens").size();
        auto calls = [&] { return server.calls("publishOnetimeLoginUrl").size() - callsBefore; };
        auto refreshes = [&] { return server.calls("refreshAppTokens").size() - refreshesBefore; };
        server.accounts().expireAccessTokens();
        // The refresh is answered late, or held and then refused with HTTP 503.
        server.failMethod("refreshAppTokens", refreshFails ? RpcFault::of(RpcFault::Kind::NoAnswer)
                                                           : RpcFault::of(RpcFault::Kind::Delay, 300));
        std::vector<std::shared_ptr<test::NamedService>> services;
        std::vector<std::shared_ptr<Outcome>> outcomes;
        for (int i = 0; i < 3; ++i) {
            // Dialogs are off here, so an alert in the failing pass can only come from the account
            // service.
            services.push_back(service("account", false));
            outcomes.push_back(listen(*services.back()));
        }
        services[0]->postWithAuth("publishOnetimeLoginUrl");
        services[1]->postWithAuth("publishOnetimeLoginUrl");
        // Waits until the refresh has reached the server, so that the third call starts while it
        // is under way.
        ASSERT_TRUE(pump([&] { return refreshes() > 0; }));
        services[2]->postWithAuth("publishOnetimeLoginUrl");
        if (refreshFails) {
            // The three calls have been received and only the held refresh is still pending, so
            // the expired-token faults are all in before the refresh is refused.
            ASSERT_TRUE(pump([&] { return calls() == 3 && http->numPending() == 1; }));
            // A few frames more, so that the last fault is handled while the refresh is still
            // open.
            headless->stepFrames(3, 1);
            server.releaseHeld();
            ASSERT_TRUE(pump([&] { return dialogShown(); }));
            EXPECT_EQ(dialogMessage(), "サーバーとの通信に失敗しました");
            closeDialog();
        }
        // Waits for the network to settle, so that a second refresh or a repeated call too many
        // would be counted below.
        ASSERT_TRUE(settleNetwork());
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(refreshes(), 1u);
        for (const auto& outcome : outcomes) {
            if (refreshFails) {
                EXPECT_TRUE(outcome->results.empty());
                EXPECT_EQ(outcome->faults, (std::vector<std::pair<std::string, std::string>>{
                                               {"Server.Error.Request", "HTTP request error"}}));
            } else {
                EXPECT_EQ(outcome->results.size(), 1u);
                EXPECT_TRUE(outcome->faults.empty());
            }
        }
        if (!refreshFails) {
            ASSERT_TRUE(AccountService::instance().isLogin());
            EXPECT_EQ(*AccountService::instance().accessToken(), server.accounts().currentAccessToken(auth));
        }
        // On success, three refused calls and three repeats make 6. On failure nothing is
        // repeated, so it stays at 3.
        EXPECT_EQ(calls(), refreshFails ? 3u : 6u);
        // Leftover scripted faults would spill into the next pass.
        server.clearMethodFaults();
    }
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(JsonRpcServiceTest, ATokenFaultOnTheRepeatIsAnInvalidLogin) {
    logIn();
    // Scripted for two calls: the first fault starts the refresh and the second hits the repeat.
    server.failMethod("publishOnetimeLoginUrl", RpcFault::error(1102, "expired"), 2);
    auto s = service("account", false);
    auto outcome = listen(*s);
    s->postWithAuth("publishOnetimeLoginUrl");
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(server.calls("publishOnetimeLoginUrl").size(), 2u);
    // One refresh only. A token fault on the repeat ends the attempt; otherwise a server that
    // keeps answering 1102 would cause an endless loop.
    EXPECT_EQ(server.calls("refreshAppTokens").size(), 1u);
    EXPECT_EQ(dialogMessage(), INVALID_LOGIN);
    EXPECT_FALSE(AccountService::instance().isLogin());
    // The alert is open, so the caller has not heard of the fault yet.
    EXPECT_TRUE(outcome->faults.empty());
    closeDialog();
    ASSERT_EQ(outcome->faults.size(), 1u);
    EXPECT_EQ(outcome->faults[0], (std::pair<std::string, std::string>{"1102", "expired"}));
}

TEST_F(JsonRpcServiceTest, EachCallInFlightIsRetriedAsItselfAndUnauthorisedTokenFaultsAreInvalidLogins) {
    logIn();
    server.rpc("game", "first", [](const platform_server::RpcCall&) { return json("one"); });
    server.rpc("game", "second", [](const platform_server::RpcCall&) { return json("two"); });
    // For one call only, so the repeat of first gets its real answer.
    server.failMethod("first", RpcFault::error(1102, "expired"));
    auto s = service("game");
    std::vector<std::string> results;
    // A lasting listener, because one service delivers two results here.
    s->sigResult().add([&](const std::shared_ptr<rt::ObjectProxy>& r) { results.push_back(r->object().asString()); });
    s->postWithAuth("first", 1);
    s->postWithAuth("second", 2);
    ASSERT_TRUE(pump([&] { return results.size() == 2; }));
    // The reply to second overtakes first, which has to wait for the refresh and its repeat.
    EXPECT_EQ(results, (std::vector<std::string>{"two", "one"}));
    auto firsts = server.calls("first");
    ASSERT_EQ(firsts.size(), 2u);
    // The repeat must keep its own parameters. Taking the latest call's instead would send 2,
    // since second was posted in between.
    EXPECT_EQ(firsts[1].params, json::array({1}));
    EXPECT_EQ(server.calls("second").size(), 1u);
    EXPECT_FALSE(dialogShown());

    // The same code on an unauthorised call cannot be mended by a refresh.
    server.failMethod("second", RpcFault::error(1101, "no tokens"));
    auto outcome = listen(*s);
    s->post("second");
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogMessage(), INVALID_LOGIN);
    // Still the one refresh from the first half of the test, and no token fetch either.
    EXPECT_EQ(server.calls("refreshAppTokens").size(), 1u);
    EXPECT_EQ(server.calls("getAppTokens").size(), 0u);
    closeDialog();
    ASSERT_EQ(outcome->faults.size(), 1u);
    EXPECT_EQ(outcome->faults[0].first, "1101");
}

TEST_F(JsonRpcServiceTest, AppTokensMissingAreFetchedOrRefreshedThenTheCallIsRepeated) {
    const std::string auth = logIn();
    server.rpc("game", "first", [](const platform_server::RpcCall&) { return json("one"); });
    auto s = service("game");
    // In the first pass getAppTokens returns tokens. In the second it returns an empty object, and
    // a refresh has to supply them.
    for (bool replyHasTokens : {true, false}) {
        SCOPED_TRACE(replyHasTokens);
        // Clears the record of the pass before, so that the calls looked up below belong to this
        // one.
        server.http().clearReceived();
        if (!replyHasTokens)
            server.rpc("account", "getAppTokens", [](const platform_server::RpcCall&) { return json::object(); });
        server.failMethod("first", RpcFault::error(1101, "no tokens"));
        // Read after the scripting and right before the call, so that only the refresh this call
        // causes is counted.
        const size_t refreshesBefore = server.calls("refreshAppTokens").size();
        auto outcome = listen(*s);
        s->postWithAuth("first");
        ASSERT_TRUE(pump([&] { return settled(*outcome); }));
        ASSERT_EQ(outcome->results.size(), 1u);
        EXPECT_EQ(server.calls("refreshAppTokens").size(), refreshesBefore + (replyHasTokens ? 0 : 1));
        // The last call to first is the repeat, and it must carry the token stored by then.
        EXPECT_EQ(server.calls("first").back().authorization, "OAuth " + *AccountService::instance().accessToken());
        EXPECT_TRUE(settleNetwork());
    }
    EXPECT_FALSE(dialogShown());
    // The account service outlives the calls, so a listener left behind by one of them would hear
    // the faults of later ones.
    EXPECT_EQ(AccountService::instance().sigFault().numListeners(), 0u);
}

TEST_F(JsonRpcServiceTest, AFailedRefreshReachesTheCallingServiceAndEndsTheThread) {
    logIn();
    server.failMethod("publishOnetimeLoginUrl", RpcFault::error(1102, "expired"));
    server.failMethod("refreshAppTokens", RpcFault::error(1103, "refresh refused"));
    auto s = service("account", false);
    // The caller is to receive the refresh's fault 1103, not the 1102 that started it.
    auto outcome = listen(*s);
    s->postWithAuth("publishOnetimeLoginUrl");
    // The account service's own policy speaks first (its dialogs are on).
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogMessage(), INVALID_LOGIN);
    EXPECT_TRUE(outcome->faults.empty());
    closeDialog();
    ASSERT_EQ(outcome->faults.size(), 1u);
    EXPECT_EQ(outcome->faults[0], (std::pair<std::string, std::string>{"1103", "refresh refused"}));
    // Gives leftover work a chance to run, so that a late repeat or a stuck thread would be seen
    // by the checks below.
    EXPECT_TRUE(settleNetwork(50));
    EXPECT_EQ(rt::threads::Scheduler::instance().numThreads(), 0u);
    // Without a new token there is no point in a repeat, so the first attempt stays the only one.
    EXPECT_EQ(server.calls("publishOnetimeLoginUrl").size(), 1u);
}

TEST_F(JsonRpcServiceTest, AFailedTokenFetchReachesTheCallingServiceAfterTheAccountsAlert) {
    logIn();
    server.failMethod("publishOnetimeLoginUrl", RpcFault::error(1101, "no tokens"));
    server.failMethod("getAppTokens", RpcFault::error(1500, "maintenance"));
    auto s = service("account", false);
    auto outcome = listen(*s);
    s->postWithAuth("publishOnetimeLoginUrl");
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    // An ordinary fault shows its code and message, unlike 1103 in the test before, which counts
    // as an invalid login.
    EXPECT_EQ(dialogMessage(), "1500 maintenance");
    EXPECT_TRUE(outcome->faults.empty());
    closeDialog();
    ASSERT_EQ(outcome->faults.size(), 1u);
    EXPECT_EQ(outcome->faults[0], (std::pair<std::string, std::string>{"1500", "maintenance"}));
    EXPECT_TRUE(settleNetwork(50));
    EXPECT_EQ(server.calls("publishOnetimeLoginUrl").size(), 1u);
    // A fetch that fails does not fall back to a refresh; only a good reply without tokens does.
    EXPECT_EQ(server.calls("refreshAppTokens").size(), 0u);
    // Error 1500 says nothing about the login, so the stored tokens are kept.
    EXPECT_TRUE(AccountService::instance().isLogin());
}

// A call carries tokens and passwords: an API root that redirects it elsewhere gets a fault, and
// the host it points to receives nothing (its empty result would pass for a good login).
TEST_F(JsonRpcServiceTest, ARedirectingApiRootIsAFaultAndTheOtherHostReceivesNothing) {
    platform_server::LoopbackServer other, root;
    // The client goes first, so its kept-alive connections close before the servers stop.
    struct CloseClient {
        std::unique_ptr<rt::net::Http>& http;
        ~CloseClient() { http.reset(); }
    } closeClient{http};
    // Accepts any method, so a request that follows the redirect would be counted whatever form it
    // took.
    other.route("*", "/", [](const platform_server::ReceivedRequest&) {
        return platform_server::Reply::json(R"({"result":null,"id":1})");
    });
    const int otherPort = other.start();
    root.route("POST", "/_jsonrpc/account", [otherPort](const platform_server::ReceivedRequest&) {
        // Status 307 asks for the same method and body again, so a client that followed it would
        // send the password to the other host.
        platform_server::Reply r = platform_server::Reply::text("", 307);
        r.headers = {{"Location", "http://localhost:" + std::to_string(otherPort) + "/"}};
        return r;
    });
    root.start();
    // Both roots point at the redirecting server, so the call goes there whichever one the
    // platform picks.
    ServerRoots roots;
    roots.apiRoot = root.url("/");
    roots.developmentRoot = roots.apiRoot;
    Platform::setServerRoots(roots);
    auto s = service("account", false);
    auto outcome = listen(*s);
    s->post("loginWithMailPasswordCredentials", "auth-1", "neko@example.com", "pw-1");
    ASSERT_TRUE(pump([&] { return settled(*outcome); }));
    EXPECT_TRUE(outcome->results.empty());
    EXPECT_EQ(outcome->faults,
              (std::vector<std::pair<std::string, std::string>>{{"Server.Error.Request", "HTTP request error"}}));
    // Exactly one request: the fault does not cause another attempt.
    EXPECT_EQ(root.numReceived(), 1u);
    EXPECT_EQ(other.numReceived(), 0u);
}

TEST_F(JsonRpcServiceTest, AnInvalidLoginWithDialogsOffDeletesBothRecordsAndReportsAfterTheAlert) {
    logIn();
    auto store = rt::EncryptedLocalStore::current();
    // Confirms that the login stored both records; without this the checks for their removal would
    // prove nothing.
    ASSERT_TRUE(store.getItem("AUTH_TOKEN_Pd"));
    ASSERT_TRUE(store.getItem("APP_TOKEN_Pd"));
    server.failMethod("getApplicationWithoutTx", RpcFault::error(401, "unauthorized"));
    auto s = service("applications", false);
    auto outcome = listen(*s);
    // A lasting listener, there to show that a fault clears the result listeners altogether and
    // not just the one-shot ones.
    int lateResults = 0;
    s->sigResult().add([&](const std::shared_ptr<rt::ObjectProxy>&) { ++lateResults; });
    // Leaves one connection counted on the icon, so the zero below shows that the fault resets it.
    LoadingIcon::show();
    s->post("getApplicationWithoutTx", "PURRLOFT");
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogTitle(), "エラー");
    // The alert appears although the service has dialogs off, because losing the login concerns
    // the whole app.
    EXPECT_EQ(dialogMessage(), INVALID_LOGIN);
    EXPECT_EQ(LoadingIcon::numConnection(), 0);
    // The records are already gone while the alert is still open; only the report to the caller
    // waits for it.
    EXPECT_FALSE(store.getItem("AUTH_TOKEN_Pd"));
    EXPECT_FALSE(store.getItem("APP_TOKEN_Pd"));
    auto& account = AccountService::instance();
    EXPECT_FALSE(account.isLogin());
    EXPECT_FALSE(account.authToken());
    EXPECT_FALSE(account.accessToken());
    // Time alone must not release the fault; closing the alert does.
    headless->advanceSeconds(1);
    EXPECT_TRUE(outcome->faults.empty());
    closeDialog();
    ASSERT_EQ(outcome->faults.size(), 1u);
    EXPECT_EQ(outcome->faults[0], (std::pair<std::string, std::string>{"401", "unauthorized"}));
    EXPECT_EQ(s->sigResult().numListeners(), 0u);
    EXPECT_EQ(lateResults, 0);
}

TEST_F(JsonRpcServiceTest, TransportAndReplyFaultsWithDialogsOff) {
    // One scripted server fault with the code and message the caller should receive.
    struct Case {
        RpcFault fault;
        std::string code;
        std::string message;  // empty: any
    };
    const std::vector<Case> cases = {
        {RpcFault::of(RpcFault::Kind::Status500), "Server.Error.Request", "HTTP request error"},
        {RpcFault::of(RpcFault::Kind::NoId), "fault", "illegal result."},
        {RpcFault::of(RpcFault::Kind::NotJson), "fault", ""},
        {RpcFault::error(1234, "何か"), "1234", "何か"},
        // A reply over the client's size cap fails as the network does.
        {RpcFault::huge(64 << 10), "Server.Error.Request", "HTTP request error"},
    };
    // The cap is 32768 bytes and the huge reply has 65536, so the last case must fail on size
    // while the small replies pass.
    http->setMaxBodyBytes(32 << 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " " + c.message);
        server.failMethod("getApplicationWithoutTx", c.fault);
        // A new service for each row, so that no listener carries over from the one before.
        auto s = service("applications", false);
        auto outcome = listen(*s);
        s->post("getApplicationWithoutTx", "PURRLOFT");
        ASSERT_TRUE(pump([&] { return settled(*outcome); }));
        ASSERT_EQ(outcome->faults.size(), 1u);
        EXPECT_TRUE(outcome->results.empty());
        EXPECT_EQ(outcome->faults[0].first, c.code);
        // The text for a body that is not JSON is left open here; the check further down only asks
        // that there is some.
        if (!c.message.empty()) {
            EXPECT_EQ(outcome->faults[0].second, c.message);
        }
        EXPECT_FALSE(outcome->faults[0].second.empty());
        EXPECT_FALSE(dialogShown());
        // The one-shot result listener never fired, so the fault must have removed it; otherwise
        // it would catch the result of a later call.
        EXPECT_EQ(s->sigResult().numListeners(), 0u);
    }
}

TEST_F(JsonRpcServiceTest, ANullResultIsDispatchedAsNull) {
    server.rpc("game", "nothing", [](const platform_server::RpcCall&) { return json(nullptr); });
    auto s = service("game", false);
    auto outcome = listen(*s);
    s->post("nothing");
    ASSERT_TRUE(pump([&] { return settled(*outcome); }));
    ASSERT_EQ(outcome->results.size(), 1u);
    // A null pointer and not a proxy that holds null. The size check above tells this apart from
    // no delivery at all.
    EXPECT_EQ(outcome->results[0], nullptr);
    // A good reply leaves the fault listener in place.
    EXPECT_EQ(s->sigFault().numListeners(), 1u);
}

TEST_F(JsonRpcServiceTest, WithDialogsOnTransportFailuresShowTheCommunicationAlertAndOthersTheirCode) {
    logIn();
    // The two scripted faults queue up: the first call takes the HTTP 500 and the second takes
    // 1006, in the order of the expected rows.
    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::Status500));
    server.failMethod("getApplicationWithoutTx", RpcFault::error(1006, "mixi token expired"));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"サーバーとの通信に失敗しました", "Server.Error.Request"}, {"1006 mixi token expired", "1006"}};
    // Two networks are linked, so the last checks can show that only mixi is dropped.
    AccountService::instance().setAuthorizedProviders(std::vector<std::string>{"mixi", "twitter"});
    for (const auto& [text, code] : expected) {
        auto s = service("applications");
        auto outcome = listen(*s);
        s->post("getApplicationWithoutTx", "PURRLOFT");
        ASSERT_TRUE(pump([&] { return dialogShown(); }));
        EXPECT_EQ(dialogTitle(), "エラー");
        EXPECT_EQ(dialogMessage(), text);
        // Nothing is reported while the alert is open; the fault follows once it is closed.
        EXPECT_TRUE(outcome->faults.empty());
        closeDialog();
        ASSERT_EQ(outcome->faults.size(), 1u);
        EXPECT_EQ(outcome->faults[0].first, code);
    }
    // Fault 1006 removes mixi from the linked networks but leaves the login itself alone.
    EXPECT_EQ(*AccountService::instance().authorizedProviders(), std::vector<std::string>{"twitter"});
    EXPECT_TRUE(AccountService::instance().isLogin());
}

TEST_F(JsonRpcServiceTest, ASilentServerTimesOutOnTheRuntimeClock) {
    server.failMethod("getApplicationWithoutTx", RpcFault::of(RpcFault::Kind::NoAnswer));
    auto s = service("applications");
    // Set on the service before the call is posted.
    s->setRequestTimeOut(5);
    auto outcome = listen(*s);
    s->post("getApplicationWithoutTx", "PURRLOFT");
    // Makes sure the request has reached the server, so that what runs out afterwards is the wait
    // for an answer.
    ASSERT_TRUE(pump([&] { return server.calls().size() == 1; }));
    // Moves the app's clock and not real time: 4.9 seconds stays under the limit of 5, and another
    // 0.2 makes 5.1 and passes it.
    headless->advanceSeconds(4.9);
    EXPECT_FALSE(dialogShown());
    headless->advanceSeconds(0.2);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogMessage(), "サーバーとの通信に失敗しました");
    closeDialog();
    ASSERT_EQ(outcome->faults.size(), 1u);
    // The alert is the same as for a failed connection, but the code still tells a timeout apart.
    EXPECT_EQ(outcome->faults[0].first, "Client.Error.RequestTimeout");
}

TEST_F(JsonRpcServiceTest, TheBaseNamesNoServiceAndServicesMustBeShared) {
    // Owned by a shared pointer, so the missing service name is the only thing wrong with it.
    auto base = std::make_shared<JsonRpcService>();
    try {
        base->post("m");
        // Reached only if post did not throw.
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "get serviceName()をサブクラスでオーバーライドする必要があります");
    }
    // Has a name but lives on the stack, so no shared pointer owns it and post must refuse.
    test::NamedService unowned("game");
    EXPECT_THROW(unowned.post("m"), rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro
