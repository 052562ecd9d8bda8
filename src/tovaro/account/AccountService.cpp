/*
 * Obtains, renews and stores the account's tokens through named server calls. Each request adds a
 * one-shot result listener before it posts, so the listener is in place when the reply comes.
 * Replies that carry app tokens go through keepTokens, which replaces the values in memory and
 * then writes the record. The app tokens are read at construction, the auth token when it is first
 * needed. Storage exceptions stay inside the service: failed reads and removals are logged, failed
 * writes show a dialog, and the values in memory remain in use.
 */
#include "tovaro/account/AccountService.h"

#include <algorithm>
#include <utility>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/ByteArray.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "tovaro/util/StoreKeyUtil.h"
#include "velvane/development/Console.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace tovaro {

namespace {

struct Holder {
    std::shared_ptr<AccountService> instance;
    // True only while instancePtr constructs the object. make_shared needs a public constructor,
    // so this flag is what turns away direct construction.
    bool creating = false;
};
Holder& holder() {
    static Holder h;
    return h;
}

const char* const SAVE_FAILURE_TEXT = "不明なエラーが発生したため、データの保存に失敗しました";

// Empty counts as missing because saveAppToken writes a missing token as an empty text, which
// comes back as a set but empty value.
bool present(const std::optional<std::string>& text) { return text && !text->empty(); }

// A missing token is sent as an explicit null, so the positions of the arguments after it do not
// shift.
rt::Value param(const std::optional<std::string>& text) { return text ? rt::Value(*text) : rt::Value::null(); }

// A text member of a result; null when it is missing or no text.
std::optional<std::string> textMember(const rt::ObjectProxy* result, const char* name) {
    if (!result) return std::nullopt;
    const rt::Value v = result->get(name);
    if (!v.isString()) return std::nullopt;
    return v.asString();
}

}  // namespace

AccountService& AccountService::instance() { return *instancePtr(); }

std::shared_ptr<AccountService> AccountService::instancePtr() {
    Holder& h = holder();
    if (!h.instance) {
        h.creating = true;
        try {
            h.instance = std::make_shared<AccountService>();
        } catch (...) {
            // Without this a constructor that throws would leave direct construction open.
            h.creating = false;
            throw;
        }
        h.creating = false;
    }
    return h.instance;
}

// Whoever still holds a pointer from instancePtr keeps the old object alive.
void AccountService::resetForTest() { holder().instance.reset(); }

AccountService::AccountService() {
    if (!holder().creating)
        throw rt::IllegalOperationError(
            "MokopiAccountServiceはシングルトンです。直接コンストラクタを呼び出すことはできません。");
    loadAppToken();
}

std::string AccountService::authTokenKey() { return StoreKeyUtil::keyName(AUTH_TOKEN_KEY); }
std::string AccountService::appTokenKey() { return StoreKeyUtil::keyName(APP_TOKEN_KEY); }

void AccountService::getAuthToken(const std::string& applicationId, std::function<void(const std::string&)> callback) {
    const auto token = storedAuthToken();
    if (present(token)) {
        // With a stored token the callback runs before getAuthToken returns, so callers must have
        // their own state ready.
        if (callback) callback(*token);
        return;
    }
    sigResult().addOnce([this, callback](const std::shared_ptr<rt::ObjectProxy>& result) {
        const rt::Value value = result ? result->object() : rt::Value::null();
        // Only a text can be an install token; anything else must not be stored as one.
        if (!value.isString() || value.asString().empty()) {
            reportFault("fault", "illegal result.");
            return;
        }
        _authToken = value.asString();
        saveAuthToken();
        if (callback) callback(*_authToken);
    });
    post("publishAuthToken", applicationId);
}

void AccountService::listAuthProviders(std::function<void(const std::shared_ptr<ProviderList>&)> callback,
                                       std::optional<std::string> authToken) {
    // The cached list is given out whatever token is passed; deleteAuthToken clears it.
    if (_providerList) {
        if (callback) callback(_providerList);
        return;
    }
    // Looks only in memory and does not read the store, so getAuthToken should have run first;
    // otherwise null is sent.
    if (!authToken) authToken = _authToken;
    sigResult().addOnce([this, callback](const std::shared_ptr<rt::ObjectProxy>& result) {
        _providerList = std::make_shared<ProviderList>(result ? result->object() : rt::Value::null());
        if (callback) callback(_providerList);
    });
    post("listAuthProviders", param(authToken));
}

void AccountService::getAppTokens(std::function<void(const std::string&, const std::string&)> onSuccess,
                                  std::function<void()> onError, std::optional<std::string> authToken) {
    if (!authToken) authToken = storedAuthToken();
    sigResult().addOnce([this, onSuccess, onError](const std::shared_ptr<rt::ObjectProxy>& result) {
        // A reply without an access token leaves the current tokens and the stored record as they
        // were.
        if (!present(textMember(result.get(), "accessToken"))) {
            if (onError) onError();
            return;
        }
        keepTokens(result.get());
        if (onSuccess) onSuccess(_accessToken.value_or(""), _refreshToken.value_or(""));
    });
    post("getAppTokens", param(authToken));
}

void AccountService::refreshAppToken(std::function<void()> onSuccess) {
    // A second refresh would replace the tokens the first one's callers are about to use.
    const bool running = isRefreshingAppToken();
    // An empty callback becomes a function that does nothing, so the list still marks the refresh
    // and each entry can be called. If A and then B ask, A posts, B only joins the list, and one
    // reply runs A and then B.
    refreshWaiters_.push_back(onSuccess ? std::move(onSuccess) : [] {});
    if (running) return;
    // Emptying the list also ends the running state, so the next call posts a new refresh.
    refreshFault_ = sigFault().addOnce([this](const std::string&, const std::string&) { refreshWaiters_.clear(); });
    sigResult().addOnce([this](const std::shared_ptr<rt::ObjectProxy>& result) {
        refreshFault_.disconnect();
        // Taken out of the member before the calls, so a waiter that asks for another refresh
        // starts a new one and does not change the list being walked.
        auto waiters = std::move(refreshWaiters_);
        refreshWaiters_.clear();
        keepTokens(result.get());
        for (auto& waiter : waiters) waiter();
    });
    post("refreshAppTokens", param(_refreshToken));
}

void AccountService::loginWithMailPasswordCredentials(const std::string& mail, const std::string& password,
                                                      std::function<void()> onSuccess, std::function<void()>,
                                                      std::optional<std::string> authToken) {
    if (!authToken) authToken = _authToken;
    sigResult().addOnce([this, onSuccess](const std::shared_ptr<rt::ObjectProxy>& result) {
        keepTokens(result.get());
        if (onSuccess) onSuccess();
    });
    post("loginWithMailPasswordCredentials", param(authToken), mail, password);
}

void AccountService::sendForgotMail(const std::string& mail, std::function<void()> onSuccess,
                                    std::optional<std::string> authToken) {
    if (!authToken) authToken = storedAuthToken();
    sigResult().addOnce([onSuccess](const std::shared_ptr<rt::ObjectProxy>&) {
        if (onSuccess) onSuccess();
    });
    post("sendForgotMail", param(authToken), mail);
}

// All three parts are needed, but an empty provider list is enough: the player is then logged in
// without being logged in by any named provider.
bool AccountService::isLogin() const { return present(_accessToken) && present(_refreshToken) && _authorizedProviders; }

bool AccountService::isLoginBy(const std::string& provider) const {
    // isLogin comes first because it guarantees that the optional list may be dereferenced.
    return isLogin() && std::find(_authorizedProviders->begin(), _authorizedProviders->end(), provider) !=
                            _authorizedProviders->end();
}

void AccountService::removeAuthroizedProvider(const std::string& name) {
    if (!_authorizedProviders) return;
    auto it = std::find(_authorizedProviders->begin(), _authorizedProviders->end(), name);
    if (it != _authorizedProviders->end()) _authorizedProviders->erase(it);
}

void AccountService::deleteAuthToken() {
    try {
        rt::EncryptedLocalStore::current().removeItem(authTokenKey());
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
    // Done even when the removal above failed, so this run no longer uses the token although the
    // record may remain. The provider list goes too, as it is cached alongside that token.
    _authToken.reset();
    _providerList.reset();
}

void AccountService::deleteAppToken() {
    try {
        rt::EncryptedLocalStore::current().removeItem(appTokenKey());
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
    _accessToken.reset();
    _refreshToken.reset();
    _authorizedProviders.reset();
}

// A stored empty text also counts as loaded here; getAuthToken tests with present and then asks
// the server instead.
std::optional<std::string> AccountService::storedAuthToken() {
    if (!_authToken) loadAuthToken();
    return _authToken;
}

void AccountService::loadAuthToken() {
    try {
        auto record = rt::EncryptedLocalStore::current().getItem(authTokenKey());
        if (record) _authToken = record->readUTF();
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
}

// Reads in the order saveAppToken writes: access token, refresh token, provider count, names. A
// change to one needs the same change in the other, and records already stored keep the old
// layout.
void AccountService::loadAppToken() {
    try {
        auto record = rt::EncryptedLocalStore::current().getItem(appTokenKey());
        if (!record) return;
        _accessToken = record->readUTF();
        _refreshToken = record->readUTF();
        // With 5 bytes left at most 2 names can follow, so a count of 3 is refused before any
        // memory is reserved for it.
        const int32_t count = record->readInt();
        // Each name takes at least its two length bytes: a larger count is damage.
        if (count < 0 || static_cast<size_t>(count) > record->bytesAvailable() / 2)
            throw rt::Error("APP_TOKEN record is damaged: provider count " + rt::numberToString(count));
        std::vector<std::string> providers;
        providers.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) providers.push_back(record->readUTF());
        // Assigned only after every name was read. A record that breaks off earlier may leave
        // tokens set but no provider list, so isLogin stays false.
        _authorizedProviders = std::move(providers);
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
}

void AccountService::saveAuthToken() {
    try {
        rt::ByteArray bytes;
        bytes.writeUTF(_authToken.value_or(""));
        rt::EncryptedLocalStore::current().setItem(authTokenKey(), bytes);
    } catch (const std::exception& e) {
        velvane::DialogUtil::error(SAVE_FAILURE_TEXT, e);
    }
}

// Access token "ab", refresh token "c" and the provider "email" take 4 + 3 + 4 + 7 = 18 bytes,
// each text with its two length bytes.
void AccountService::saveAppToken() {
    try {
        rt::ByteArray bytes;
        bytes.writeUTF(_accessToken.value_or(""));
        bytes.writeUTF(_refreshToken.value_or(""));
        // The conditional makes a temporary vector, which the const reference keeps alive to the
        // end of the block. No list is written as count 0 and so comes back as an empty list.
        const auto& providers = _authorizedProviders ? *_authorizedProviders : std::vector<std::string>{};
        bytes.writeInt(static_cast<int32_t>(providers.size()));
        for (const auto& name : providers) bytes.writeUTF(name);
        rt::EncryptedLocalStore::current().setItem(appTokenKey(), bytes);
    } catch (const std::exception& e) {
        velvane::DialogUtil::error(SAVE_FAILURE_TEXT, e);
    }
}

// Replaces all three values and merges nothing: a member absent from the result clears its old
// value, and the record is overwritten to match.
void AccountService::keepTokens(const rt::ObjectProxy* result) {
    _accessToken = textMember(result, "accessToken");
    _refreshToken = textMember(result, "refreshToken");
    const rt::Value list = result ? result->get("authorizedProviders") : rt::Value();
    if (list.isArray()) {
        std::vector<std::string> providers;
        // Entries that are not text are kept in their text form, not skipped.
        for (const auto& name : list.asArray().elements()) providers.push_back(name.toString());
        _authorizedProviders = std::move(providers);
    } else {
        _authorizedProviders.reset();
    }
    saveAppToken();
}

}  // namespace tovaro
