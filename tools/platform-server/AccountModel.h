#pragma once
// The local server's platform accounts, in memory: install tokens (auth tokens), mail users,
// app tokens (access and refresh) bound to an install, and the login providers on offer.
// Every operation answers a JSON-RPC result or throws RpcError; it is safe across threads.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform_server {

// A fault the server answers instead of a result: the JSON-RPC error's code and message.
struct RpcError : std::runtime_error {
    RpcError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

class AccountModel {
public:
    // Fault codes of the platform's policy.
    static constexpr int INVALID_LOGIN = 1100;
    static constexpr int APP_TOKEN_MISSING = 1101;
    static constexpr int ACCESS_TOKEN_EXPIRED = 1102;
    static constexpr int REFRESH_TOKEN_INVALID = 1103;
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int LOGIN_REFUSED = 1201;

    // Addresses handed out (provider pages, one-time logins) start with this root.
    explicit AccountModel(std::string webRoot = "http://127.0.0.1/");

    void setWebRoot(const std::string& root);
    // A mail user who can log in with that password; providers defaults to {"email"}.
    void addUser(const std::string& mail, const std::string& password,
                 std::vector<std::string> providers = {"email"});
    // Logs the install in as that user (as a provider login finished in a browser would).
    // Returns false for an unknown install or user.
    bool bindInstall(const std::string& authToken, const std::string& mail);
    // The mail user logged in on the platform's web pages, as a player is who comes back to the
    // app through its login address; empty: nobody. From then on "getAppTokens" logs an install
    // that is not logged in as that user, also an app that holds no install token yet (it gets a
    // new install). Returns false for an unknown user.
    bool setWebLogin(const std::string& mail);
    // Links a provider to the install, as its login page does: a logged-in account gains the
    // provider; otherwise the install logs in as a new account of that provider alone. False
    // for an unknown install or provider.
    bool linkProvider(const std::string& authToken, const std::string& provider);
    // From now on every access token issued so far is refused with 1102.
    void expireAccessTokens();
    // Forgets every app token (refresh tokens included): later calls get 1103 / 401.
    void revokeAppTokens();

    // The JSON-RPC methods of the "account" service. authorization is the request's
    // Authorization header (only publishOnetimeLoginUrl needs it).
    nlohmann::json call(const std::string& method, const nlohmann::json& params, const std::string& authorization);

    // What the tests look at.
    std::vector<std::string> authTokens() const;
    std::string currentAccessToken(const std::string& authToken) const;
    std::string currentRefreshToken(const std::string& authToken) const;
    std::vector<std::string> forgotMails() const;
    // A token of the OAuth header that is live now; the user's mail, else empty.
    std::string userOfAccessToken(const std::string& accessToken) const;
    // The mail of the account whose live access token the Authorization header carries; throws
    // RpcError 401 without an "OAuth " token, 1102 for an expired one, 1101 for an unknown one.
    std::string authorize(const std::string& authorization) const;
    std::vector<std::string> providersOf(const std::string& mail) const;
    // True once for each one-time login address publishOnetimeLoginUrl handed out (by its last
    // path segment).
    bool takeOnetimeLogin(const std::string& token);

private:
    struct User {
        std::string password;
        std::vector<std::string> providers;
    };
    struct Install {
        std::string mail;  // empty: not logged in
        std::string accessToken;
        std::string refreshToken;
    };

    std::string text(const nlohmann::json& params, size_t index) const;
    // A token parameter: a text, or null from an app that holds none (-32602 for anything else).
    std::optional<std::string> token(const nlohmann::json& params, size_t index) const;
    nlohmann::json appTokens(const std::optional<std::string>& authToken);
    nlohmann::json issueTokens(Install& install);
    // The install of that token; 1100 for none or one this server did not publish.
    Install& install(const std::optional<std::string>& authToken);
    std::string newToken(const std::string& prefix);

    mutable std::mutex mutex_;
    std::string webRoot_;
    std::map<std::string, User> users_;
    std::map<std::string, Install> installs_;
    std::set<std::string> expired_;
    std::vector<std::string> forgotMails_;
    std::string webLogin_;
    std::set<std::string> onetimeLogins_;
    unsigned long serial_ = 0;
};

}  // namespace platform_server
