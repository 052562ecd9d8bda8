#pragma once
// The platform account of this installation (the "account" service): the install token (auth
// token), the access and refresh tokens of a logged-in player with the providers the player
// authorised, and the providers the server offers. The tokens live in the encrypted local store
// as two big-endian byte records, so a login survives restarts. Tokens never reach a log.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tovaro/JsonRpcService.h"
#include "tovaro/account/ProviderList.h"

namespace tovaro {

class AccountService : public JsonRpcService {
public:
    static constexpr const char* AUTH_TOKEN_KEY = "AUTH_TOKEN";
    static constexpr const char* APP_TOKEN_KEY = "APP_TOKEN";

    // The single instance, made on first use; making it loads the stored app tokens.
    static AccountService& instance();
    static std::shared_ptr<AccountService> instancePtr();
    // Tests: forget the instance (the store is left as it is).
    static void resetForTest();

    // Only instance() may construct; any other construction throws IllegalOperationError.
    AccountService();

    // The stored auth token, or a "publishAuthToken" call whose result is stored first.
    void getAuthToken(const std::string& applicationId, std::function<void(const std::string&)> callback);
    // The provider list cached for the process, or a "listAuthProviders" call.
    void listAuthProviders(std::function<void(const std::shared_ptr<ProviderList>&)> callback,
                           std::optional<std::string> authToken = std::nullopt);
    // A "getAppTokens" call; a result with tokens keeps and stores them and calls onSuccess with
    // the access and refresh tokens, one without calls onError.
    void getAppTokens(std::function<void(const std::string&, const std::string&)> onSuccess,
                      std::function<void()> onError, std::optional<std::string> authToken = std::nullopt);
    // A "refreshAppTokens" call that keeps and stores the new tokens, then calls onSuccess.
    // One refresh at a time: a call made while one runs waits for it; when it faults, the
    // waiting callbacks are dropped (the fault reaches the account's sigFault once).
    void refreshAppToken(std::function<void()> onSuccess);
    bool isRefreshingAppToken() const { return !refreshWaiters_.empty(); }
    // onError is never called: a refused login arrives as a fault.
    void loginWithMailPasswordCredentials(const std::string& mail, const std::string& password,
                                          std::function<void()> onSuccess, std::function<void()> onError,
                                          std::optional<std::string> authToken = std::nullopt);
    void sendForgotMail(const std::string& mail, std::function<void()> onSuccess,
                        std::optional<std::string> authToken = std::nullopt);

    bool isLogin() const;
    bool isLoginByMixi() const { return isLoginBy("mixi"); }
    bool isLoginByTwitter() const { return isLoginBy("twitter"); }
    bool isLoginByFacebook() const { return isLoginBy("facebook"); }
    bool isLoginByMail() const { return isLoginBy("email"); }

    // Removes the first entry of that name from the list in memory (the record stays).
    void removeAuthroizedProvider(const std::string& name);
    void deleteAuthToken();
    void deleteAppToken();

    const std::optional<std::string>& accessToken() const { return _accessToken; }
    const std::optional<std::string>& refreshToken() const { return _refreshToken; }
    const std::optional<std::string>& authToken() const { return _authToken; }
    const std::shared_ptr<ProviderList>& providerList() const { return _providerList; }
    const std::optional<std::vector<std::string>>& authorizedProviders() const { return _authorizedProviders; }
    void setAuthorizedProviders(std::optional<std::vector<std::string>> providers) {
        _authorizedProviders = std::move(providers);
    }

    // The record keys with the storage-key suffix.
    static std::string authTokenKey();
    static std::string appTokenKey();

protected:
    std::string serviceName() const override { return "account"; }

private:
    bool isLoginBy(const std::string& provider) const;
    // The auth token in memory, else the stored one (which then stays in memory).
    std::optional<std::string> storedAuthToken();
    void loadAuthToken();
    void loadAppToken();
    void saveAuthToken();
    void saveAppToken();
    void keepTokens(const rt::ObjectProxy* result);

    std::optional<std::string> _authToken;
    std::optional<std::string> _accessToken;
    std::optional<std::string> _refreshToken;
    std::shared_ptr<ProviderList> _providerList;
    std::optional<std::vector<std::string>> _authorizedProviders;
    std::vector<std::function<void()>> refreshWaiters_;
    rt::Connection refreshFault_;
};

}  // namespace tovaro
