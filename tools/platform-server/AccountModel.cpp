/*
 * Answers the account calls from maps held in memory. An install is keyed by its auth token and
 * carries the mail of its logged-in user plus one current pair of access and refresh tokens. A
 * client publishes an auth token, logs the install in by password or through the web-side methods,
 * and then presents the access token in the OAuth header. Public methods lock the one mutex, while
 * the private helpers expect it to be held already. The mutex is not recursive, so code holding it
 * must not call a public method.
 */
#include "platform-server/AccountModel.h"

#include <algorithm>
#include <iterator>
#include <random>

namespace platform_server {

namespace {
// Serves both as the list of names linkProvider() accepts and as the order in which
// listAuthProviders answers.
const char* const PROVIDERS[] = {"twitter", "mixi", "facebook", "email"};

// What the client sends each method: that many parameters, in the order of the account Parts.
const std::pair<const char*, size_t> PARAM_COUNTS[] = {
    {"publishAuthToken", 1}, {"listAuthProviders", 1}, {"getAppTokens", 1}, {"refreshAppTokens", 1},
    {"loginWithMailPasswordCredentials", 3}, {"sendForgotMail", 2}, {"publishOnetimeLoginUrl", 0},
};
}  // namespace

AccountModel::AccountModel(std::string webRoot) : webRoot_(std::move(webRoot)) {}

void AccountModel::setWebRoot(const std::string& root) {
    std::lock_guard<std::mutex> lock(mutex_);
    webRoot_ = root;
}

// An existing user of that mail is replaced whole. Installs refer to users by mail, so those
// already logged in see the new provider list.
void AccountModel::addUser(const std::string& mail, const std::string& password, std::vector<std::string> providers) {
    std::lock_guard<std::mutex> lock(mutex_);
    users_[mail] = User{password, std::move(providers)};
}

// A successful bind issues a new pair, so the tokens the install held before no longer match it.
bool AccountModel::bindInstall(const std::string& authToken, const std::string& mail) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = installs_.find(authToken);
    if (it == installs_.end() || users_.count(mail) == 0) return false;
    it->second.mail = mail;
    issueTokens(it->second);
    return true;
}

bool AccountModel::setWebLogin(const std::string& mail) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An empty mail skips the user check, which is how the web login is cleared.
    if (!mail.empty() && users_.count(mail) == 0) return false;
    webLogin_ = mail;
    return true;
}

bool AccountModel::linkProvider(const std::string& authToken, const std::string& provider) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = installs_.find(authToken);
    if (it == installs_.end() || std::find(std::begin(PROVIDERS), std::end(PROVIDERS), provider) == std::end(PROVIDERS))
        return false;
    Install& in = it->second;
    if (in.mail.empty()) {
        // The serial is shared with newToken() and only counts up, so two new accounts of one
        // provider get different mails: at serial 7, "mixi" gives a mail starting with "mixi-8".
        // The account's password is a generated token that is not handed back.
        in.mail = provider + "-" + std::to_string(++serial_) + "@sns.local";
        users_[in.mail] = User{newToken("pw-"), {provider}};
        issueTokens(in);
        return true;
    }
    auto& providers = users_[in.mail].providers;
    if (std::find(providers.begin(), providers.end(), provider) == providers.end()) providers.push_back(provider);
    // Only an install without tokens, as after revokeAppTokens(), gets new ones; linking otherwise
    // leaves the current pair valid.
    if (in.accessToken.empty()) issueTokens(in);
    return true;
}

std::string AccountModel::authorize(const std::string& authorization) const {
    const std::string prefix = "OAuth ";
    if (authorization.compare(0, prefix.size(), prefix) != 0) throw RpcError(UNAUTHORIZED, "unauthorized");
    const std::string access = authorization.substr(prefix.size());
    std::lock_guard<std::mutex> lock(mutex_);
    // This check comes before the search because an expired token stays in its install until a new
    // pair replaces it; the search alone would accept it.
    if (expired_.count(access)) throw RpcError(ACCESS_TOKEN_EXPIRED, "access token expired");
    // Installs without tokens hold an empty string, which a header of just "OAuth " would
    // otherwise match.
    for (const auto& [token, in] : installs_)
        if (!in.accessToken.empty() && in.accessToken == access) return in.mail;
    throw RpcError(APP_TOKEN_MISSING, "unknown access token");
}

std::vector<std::string> AccountModel::providersOf(const std::string& mail) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = users_.find(mail);
    return it == users_.end() ? std::vector<std::string>{} : it->second.providers;
}

bool AccountModel::takeOnetimeLogin(const std::string& token) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The erase tests and uses up the token in one step under the lock, so two callers cannot both
    // succeed with it.
    return onetimeLogins_.erase(token) > 0;
}

void AccountModel::expireAccessTokens() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The tokens are marked but stay in their installs, and the refresh tokens are untouched.
    // refreshAppTokens can therefore still swap the pair for one that is not in the expired set.
    for (const auto& [token, install] : installs_)
        if (!install.accessToken.empty()) expired_.insert(install.accessToken);
}

void AccountModel::revokeAppTokens() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The mail stays, so the install still counts as logged in, but getAppTokens answers an empty
    // object until a login, refresh or link issues a pair. A refresh is no longer possible here,
    // as the refresh token is gone too.
    for (auto& [token, install] : installs_) {
        install.accessToken.clear();
        install.refreshToken.clear();
    }
}

// The serial alone makes each token of this model differ; the random digits make it hard to
// predict. With prefix "auth-" the first one is "auth-1-" followed by 24 hex digits. The generator
// is per thread, but the serial needs the caller's lock.
std::string AccountModel::newToken(const std::string& prefix) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string token = prefix + std::to_string(++serial_) + "-";
    for (int i = 0; i < 24; ++i) token += digits[random() % 16];
    return token;
}

std::string AccountModel::text(const nlohmann::json& params, size_t index) const {
    if (!params.is_array() || params.size() <= index || !params[index].is_string())
        throw RpcError(-32602, "invalid params");
    return params[index].get<std::string>();
}

std::optional<std::string> AccountModel::token(const nlohmann::json& params, size_t index) const {
    // Only an explicit null means no token; a missing parameter falls through to text() and is
    // refused.
    if (params.is_array() && params.size() > index && params[index].is_null()) return std::nullopt;
    return text(params, index);
}

// Three starting points: a given token must belong to a known install, no token while somebody is
// logged in on the web creates an install, and no token without a web login leaves nothing to
// answer from.
nlohmann::json AccountModel::appTokens(const std::optional<std::string>& authToken) {
    Install* in = nullptr;
    if (authToken) {
        in = &install(*authToken);
    } else if (!webLogin_.empty()) {
        in = &installs_[newToken("auth-")];
    }
    // Only an install without a user takes over the web login; one that is logged in keeps its own
    // user even if the web login names another.
    if (in && in->mail.empty() && !webLogin_.empty()) {
        in->mail = webLogin_;
        return issueTokens(*in);
    }
    // Not logged in: an answer without "accessToken".
    if (!in || in->mail.empty() || in->accessToken.empty()) return nlohmann::json::object();
    // Reports the current pair without renewing it, so repeated calls return the same tokens. An
    // access token marked as expired is also still reported until it is refreshed.
    nlohmann::json providers = nlohmann::json::array();
    for (const auto& p : users_[in->mail].providers) providers.push_back(p);
    return {{"accessToken", in->accessToken}, {"refreshToken", in->refreshToken}, {"authorizedProviders", providers}};
}

// The reference points into the map and stays valid while other installs are added.
AccountModel::Install& AccountModel::install(const std::optional<std::string>& authToken) {
    if (!authToken) throw RpcError(INVALID_LOGIN, "no auth token");
    auto it = installs_.find(*authToken);
    if (it == installs_.end()) throw RpcError(INVALID_LOGIN, "invalid auth token");
    return it->second;
}

// Overwrites both tokens, so an install has one usable pair at a time. The mail must already name
// a user, because the lookup below would create an empty user for an unknown one.
nlohmann::json AccountModel::issueTokens(Install& install) {
    install.accessToken = newToken("access-");
    install.refreshToken = newToken("refresh-");
    nlohmann::json providers = nlohmann::json::array();
    for (const auto& p : users_[install.mail].providers) providers.push_back(p);
    return {{"accessToken", install.accessToken},
            {"refreshToken", install.refreshToken},
            {"authorizedProviders", providers}};
}

// Holds the lock for the whole call, so a check and the change that follows it cannot be split by
// another thread.
nlohmann::json AccountModel::call(const std::string& method, const nlohmann::json& params,
                                  const std::string& authorization) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The count must match exactly, and even the method without parameters needs an empty array. A
    // name not in the table passes here and ends in "method not found".
    for (const auto& [name, count] : PARAM_COUNTS)
        if (method == name && (!params.is_array() || params.size() != count)) throw RpcError(-32602, "invalid params");
    if (method == "publishAuthToken") {
        // The parameter must be a text, but its value is not used.
        text(params, 0);
        std::string token = newToken("auth-");
        installs_[token] = Install{};
        return token;
    }
    if (method == "listAuthProviders") {
        const auto authToken = token(params, 0);
        // Throws for null or an unknown token, so the dereference of authToken in the list below
        // has a value.
        install(authToken);
        nlohmann::json list = nlohmann::json::array();
        for (const char* name : PROVIDERS) {
            const std::string n = name;
            // A provider's login page names the install it logs in (tokens are URL-safe).
            list.push_back({{"name", n},
                            {"icon", webRoot_ + "img/" + n + ".png"},
                            {"url", webRoot_ + (n == "email" ? "regist" : "login/" + n + "?auth=" + *authToken)},
                            {"smallIcon", webRoot_ + "img/" + n + "_s.png"},
                            {"forgotUrl", n == "email" ? webRoot_ + "forgot" : ""}});
        }
        return list;
    }
    if (method == "getAppTokens") return appTokens(token(params, 0));
    if (method == "refreshAppTokens") {
        const auto refresh = token(params, 0);
        // A null token matches nothing, and installs without a refresh token are skipped so that
        // an empty text cannot match them.
        for (auto& [auth, in] : installs_)
            if (refresh && !in.refreshToken.empty() && in.refreshToken == *refresh) return issueTokens(in);
        throw RpcError(REFRESH_TOKEN_INVALID, "invalid refresh token");
    }
    if (method == "loginWithMailPasswordCredentials") {
        // The install is looked up before the credentials, so an unknown auth token is answered
        // with 1100 whatever the password.
        Install& in = install(token(params, 0));
        const std::string mail = text(params, 1);
        const std::string password = text(params, 2);
        auto user = users_.find(mail);
        // An unknown mail and a wrong password get the same answer.
        if (user == users_.end() || user->second.password != password)
            throw RpcError(LOGIN_REFUSED, "メールアドレスまたはパスワードが正しくありません");
        in.mail = mail;
        return issueTokens(in);
    }
    if (method == "sendForgotMail") {
        install(token(params, 0));
        // The mail is only recorded for forgotMails(), whether or not a user has it.
        forgotMails_.push_back(text(params, 1));
        return true;
    }
    if (method == "publishOnetimeLoginUrl") {
        // Repeats the checks of authorize(), which cannot be called here because it would lock the
        // mutex a second time.
        const std::string prefix = "OAuth ";
        if (authorization.compare(0, prefix.size(), prefix) != 0) throw RpcError(UNAUTHORIZED, "unauthorized");
        const std::string access = authorization.substr(prefix.size());
        if (expired_.count(access)) throw RpcError(ACCESS_TOKEN_EXPIRED, "access token expired");
        for (const auto& [token, in] : installs_) {
            if (in.accessToken.empty() || in.accessToken != access) continue;
            // The same token goes into the set and the address, so takeOnetimeLogin() accepts it
            // from the last path segment.
            const std::string onetime = newToken("");
            onetimeLogins_.insert(onetime);
            return webRoot_ + "onetime/" + onetime;
        }
        throw RpcError(APP_TOKEN_MISSING, "unknown access token");
    }
    throw RpcError(-32601, "method not found: " + method);
}

std::vector<std::string> AccountModel::authTokens() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> tokens;
    for (const auto& [token, install] : installs_) tokens.push_back(token);
    return tokens;
}

// Does not consult the expired set, so a token marked as expired is still returned;
// userOfAccessToken() is the one that filters it.
std::string AccountModel::currentAccessToken(const std::string& authToken) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = installs_.find(authToken);
    return it == installs_.end() ? std::string() : it->second.accessToken;
}

std::string AccountModel::currentRefreshToken(const std::string& authToken) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = installs_.find(authToken);
    return it == installs_.end() ? std::string() : it->second.refreshToken;
}

std::vector<std::string> AccountModel::forgotMails() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return forgotMails_;
}

std::string AccountModel::userOfAccessToken(const std::string& accessToken) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Without the empty check, an empty argument would match the first install that has no tokens.
    if (accessToken.empty() || expired_.count(accessToken)) return {};
    for (const auto& [token, install] : installs_)
        if (install.accessToken == accessToken) return install.mail;
    return {};
}

}  // namespace platform_server
