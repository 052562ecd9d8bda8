/*
 * Opens addresses through the service and checks what the login status does to them. Logged out,
 * the address goes to the browser unchanged; logged in, the service first calls
 * publishOnetimeLoginUrl and opens a one-time address that carries the target in its continue
 * parameter. navigate() settles the network before a test looks at opened, and followed() plays
 * the browser by asking the server where that address leads. Bad answers and faults end in a
 * dialog with nothing opened.
 */
#include "tovaro/account/NavigateService.h"

#include <gtest/gtest.h>

#include "runtime/net/CurlTransport.h"
#include "tovaro/account/LoginTestApp.h"

namespace tovaro::test {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

class NavigateServiceTest : public LoginTestApp {
protected:
    void navigate(const std::string& url) {
        // The service is held by nothing here once the call returns, although its reply may still
        // be out.
        std::make_shared<NavigateService>()->navigateToUrlWithLoginStatus(url);
        settleNetwork();
    }
    // Where the server's one-time login address leads, as the browser would follow it.
    std::string followed(const std::string& address) {
        std::string location;
        bool done = false;
        rt::net::Request request;
        request.url = address;
        // With redirects followed, the response would be the target page and its Location header
        // would no longer tell where the server sent the browser.
        request.followRedirects = false;
        http->request(request, [&](const rt::net::Response& r) {
            location = r.header("Location");
            done = true;
        });
        EXPECT_TRUE(pump([&] { return done; }));
        return location;
    }
};

TEST_F(NavigateServiceTest, LoggedOutTheAddressOpensAsItIsWithoutACall) {
    navigate(server.root() + "?utm_source=PURRLOFT#/gamelist");
    EXPECT_EQ(opened, std::vector<std::string>{server.root() + "?utm_source=PURRLOFT#/gamelist"});
    EXPECT_TRUE(server.calls().empty());
}

TEST_F(NavigateServiceTest, LoggedInTheTargetTravelsWholeInsideAOneTimeLoginAddress) {
    logIn();
    // Holds "#", "?", "+", "&", "=", a space and Japanese text, which would cut short or alter the
    // query if they went in unencoded.
    const std::string target = server.root() + "#/inquiry?title=ロフトン(1.0+2)について&a=b c";
    navigate(target);
    ASSERT_EQ(opened.size(), 1u);
    const std::string& address = opened[0];
    const std::string prefix = server.root() + "onetime/";
    ASSERT_EQ(address.rfind(prefix, 0), 0u) << address;
    const size_t query = address.find("?continue=");
    ASSERT_NE(query, std::string::npos);
    // "?continue=" is 10 characters long, so the rest of the address is the encoded target alone.
    EXPECT_EQ(address.substr(query + 10), NavigateService::encodeTarget(target));
    // Encoding works on UTF-8 bytes, so "é" turns into %C3%A9. A space becomes %20 and "+" becomes
    // %2B, which keeps the two apart, while "/" and "@*_-." stay as they are.
    EXPECT_EQ(NavigateService::encodeTarget("a+b c/é#?&=@*_-."), "a%2Bb%20c/%C3%A9%23%3F%26%3D@*_-.");
    // The server reads the target back unchanged ("+" included) and sends the browser there.
    EXPECT_EQ(followed(address), target);
    EXPECT_TRUE(noIndicator());
    // Neither the one-time address nor the tokens reach the log.
    const std::string token = address.substr(prefix.size(), query - prefix.size());
    EXPECT_FALSE(consoleMentions(token));
    EXPECT_FALSE(consoleMentions(AccountService::instance().accessToken().value_or("?")));
}

TEST_F(NavigateServiceTest, AnExpiredTokenIsRefreshedAndTheAddressOpensAfterTheRepeat) {
    logIn();
    // The client still holds its token and cannot know that it has run out. The first call is
    // refused, one refresh follows and the call is repeated, which makes 2 calls but a single
    // opened address.
    server.accounts().expireAccessTokens();
    navigate(server.root() + "#/gamelist");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(server.calls("refreshAppTokens").size(), 1u);
    EXPECT_EQ(server.calls("publishOnetimeLoginUrl").size(), 2u);
    EXPECT_TRUE(noIndicator());
}

TEST_F(NavigateServiceTest, AFaultOrAnAnswerThatIsNoWebAddressOpensNothing) {
    logIn();
    // A script address, a number, null and a web address with a line break in it: each has to end
    // in the error dialog.
    const json answers[] = {json("javascript:alert(1)"), json(42), json(nullptr), json("http://a/\nb")};
    for (const json& answer : answers) {
        server.rpc("account", "publishOnetimeLoginUrl", [&](const platform_server::RpcCall&) { return answer; });
        navigate(server.root());
        ASSERT_TRUE(pump([&] { return dialogShown(); })) << answer.dump();
        EXPECT_EQ(dialogTitle(), "エラー");
        closeDialog();
        EXPECT_TRUE(noIndicator());
    }
    server.failMethod("publishOnetimeLoginUrl", RpcFault::error(1500, "maintenance"));
    navigate(server.root());
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    // A fault from the server is shown with its own code and message.
    EXPECT_EQ(dialogMessage(), "1500 maintenance");
    closeDialog();
    // Covers all five attempts, the four answers and the fault.
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace tovaro::test
