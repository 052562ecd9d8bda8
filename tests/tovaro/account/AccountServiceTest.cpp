/*
 * Drives AccountService against the in-process platform server and the encrypted local store.
 * Replies travel from the server through the service into its memory and its stored records, and a
 * simulated restart then shows what survives there. Network calls finish only while frames are
 * pumped, so a result checked without pumping must have come from memory or the store. Other cases
 * feed in bad replies, damaged records and an oversized token, and check what is kept, what is
 * reported and what stays out of the console.
 */
#include "tovaro/account/AccountService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "runtime/storage/File.h"
#include "tovaro/RpcTestApp.h"

namespace tovaro {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

class AccountServiceTest : public test::RpcTestApp {
protected:
    // Starts the program again: the account is made afresh from the store.
    AccountService& restart() {
        // Dropping the instance loses everything held in memory, so the next one can only know
        // what the store holds. Go on with the returned reference, as earlier ones belong to the
        // service that was reset.
        AccountService::resetForTest();
        return AccountService::instance();
    }
    // Replaces the server's own handler, so each later getAppTokens call gets this fixed reply
    // until another is set. The handler captures a copy, so the caller's value may go out of
    // scope.
    void answerAppTokens(json result) {
        server.rpc("account", "getAppTokens", [result](const platform_server::RpcCall&) { return result; });
    }
    // Writes raw bytes under the key without going through the service, which lets a test plant
    // records the service would not write itself.
    void store(const std::string& key, std::vector<uint8_t> b) {
        rt::EncryptedLocalStore::current().setItem(key, rt::ByteArray(std::move(b)));
    }
    // Requests the tokens with a fixed install token and waits for either callback. Both set done,
    // so a refused reply ends the wait at once instead of using up the frames; the result is true
    // only when the success callback ran.
    bool getTokens(AccountService& account, bool* errorCalled = nullptr) {
        bool done = false;
        bool failed = false;
        account.getAppTokens([&](const std::string&, const std::string&) { done = true; }, [&] { failed = done = true; },
                             std::string("auth-x"));
        EXPECT_TRUE(pump([&] { return done; }));
        if (errorCalled) *errorCalled = failed;
        return done && !failed;
    }
};

TEST_F(AccountServiceTest, TheAuthTokenIsPublishedOnceAndFoundInTheStoreAfterARestart) {
    std::string token;
    AccountService::instance().getAuthToken("PURRLOFT", [&](const std::string& t) { token = t; });
    ASSERT_TRUE(pump([&] { return !token.empty(); }));
    auto calls = server.calls("publishAuthToken");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params, json::array({"PURRLOFT"}));
    EXPECT_EQ(AccountService::instance().authToken(), token);

    std::string again;
    restart().getAuthToken("PURRLOFT", [&](const std::string& t) { again = t; });
    // No frames are pumped after the restart, so the callback must have run inside getAuthToken
    // with the stored token. The call count staying at one confirms that the server was not asked
    // again.
    EXPECT_EQ(again, token);
    EXPECT_EQ(server.calls("publishAuthToken").size(), 1u);
    EXPECT_EQ(http->numPending(), 0u);

    auto record = rt::EncryptedLocalStore::current().getItem("AUTH_TOKEN_Pd");
    ASSERT_TRUE(record);
    // The record is a single length-prefixed string, and zero bytes left over means nothing
    // follows it.
    EXPECT_EQ(record->readUTF(), token);
    EXPECT_EQ(record->bytesAvailable(), 0u);
}

TEST_F(AccountServiceTest, APublishedTokenThatIsNoTextIsAFaultAndNothingIsStored) {
    // A number, an empty string, null and an object are tried in turn on the same service, so each
    // pass also shows that the failed request before it does not block a new one.
    for (json bad : {json(5), json(""), json(nullptr), json::object()}) {
        SCOPED_TRACE(bad.dump());
        server.rpc("account", "publishAuthToken", [bad](const platform_server::RpcCall&) { return bad; });
        bool called = false;
        std::vector<std::string> faults;
        auto& account = AccountService::instance();
        // The listener removes itself after one dispatch, so each pass adds its own and expects
        // exactly one fault.
        account.sigFault().addOnce([&](const std::string& c, const std::string&) { faults.push_back(c); });
        account.getAuthToken("PURRLOFT", [&](const std::string&) { called = true; });
        ASSERT_TRUE(pump([&] { return dialogShown(); }));
        EXPECT_EQ(dialogMessage(), "fault illegal result.");
        closeDialog();
        EXPECT_EQ(faults, std::vector<std::string>{"fault"});
        EXPECT_FALSE(called);
        EXPECT_FALSE(account.authToken());
        EXPECT_FALSE(rt::EncryptedLocalStore::current().getItem("AUTH_TOKEN_Pd"));
    }
}

TEST_F(AccountServiceTest, TheAppTokenRecordIsByteExactAndTheLoginSurvivesARestart) {
    answerAppTokens({{"accessToken", "a"}, {"refreshToken", "r"}, {"authorizedProviders", {"twitter", "email"}}});
    std::string access, refresh;
    AccountService::instance().getAppTokens(
        [&](const std::string& a, const std::string& r) {
            access = a;
            refresh = r;
        },
        nullptr, std::string("auth-x"));
    ASSERT_TRUE(pump([&] { return !access.empty(); }));
    EXPECT_EQ(access, "a");
    EXPECT_EQ(refresh, "r");
    EXPECT_EQ(server.calls("getAppTokens")[0].params, json::array({"auth-x"}));

    auto record = rt::EncryptedLocalStore::current().getItem("APP_TOKEN_Pd");
    ASSERT_TRUE(record);
    // The layout is the access token, the refresh token, a four-byte big-endian count and then
    // that many provider names, each string preceded by a two-byte length. Here that gives 3 + 3 +
    // 4 + 9 + 7 = 26 bytes. Changing it would make records already stored unreadable.
    const std::vector<uint8_t> expected = {0x00, 0x01, 'a', 0x00, 0x01, 'r', 0x00, 0x00, 0x00, 0x02,
                                           0x00, 0x07, 't', 'w', 'i', 't', 't', 'e', 'r', 0x00,
                                           0x05, 'e', 'm', 'a', 'i', 'l'};
    EXPECT_EQ(record->data(), expected);
    EXPECT_EQ(record->length(), 26u);

    auto& account = restart();
    EXPECT_EQ(account.accessToken(), "a");
    EXPECT_EQ(account.refreshToken(), "r");
    EXPECT_TRUE(account.isLogin());
    EXPECT_TRUE(account.isLoginByTwitter());
    EXPECT_TRUE(account.isLoginByMail());
    EXPECT_FALSE(account.isLoginByMixi());
    EXPECT_FALSE(account.isLoginByFacebook());
    // The login state after the restart came from the record, since the server has still seen only
    // the first request.
    EXPECT_EQ(server.calls("getAppTokens").size(), 1u);
}

TEST_F(AccountServiceTest, AReplyWithoutTokensCallsOnErrorAndLeavesTheStoredTokens) {
    answerAppTokens({{"accessToken", "a"}, {"refreshToken", "r"}, {"authorizedProviders", {"email"}}});
    auto& account = AccountService::instance();
    ASSERT_TRUE(getTokens(account));
    const auto before = rt::EncryptedLocalStore::current().getItem("APP_TOKEN_Pd")->data();
    // The access token decides: an empty reply, one with only a refresh token and one with a null
    // access token all count as failures. The "r2" must not slip into the stored record, which is
    // compared byte for byte.
    for (json reply : {json::object(), json{{"refreshToken", "r2"}}, json{{"accessToken", nullptr}}}) {
        answerAppTokens(reply);
        bool errorCalled = false;
        EXPECT_FALSE(getTokens(account, &errorCalled));
        EXPECT_TRUE(errorCalled);
        EXPECT_EQ(rt::EncryptedLocalStore::current().getItem("APP_TOKEN_Pd")->data(), before);
        EXPECT_EQ(account.accessToken(), "a");
    }
}

TEST_F(AccountServiceTest, DeletingTheAppTokensLogsOutForGood) {
    answerAppTokens({{"accessToken", "a"}, {"refreshToken", "r"}, {"authorizedProviders", {"mixi", "email", "mixi"}}});
    auto& account = AccountService::instance();
    ASSERT_TRUE(getTokens(account));
    account.removeAuthroizedProvider("mixi");
    // Only the first match is removed: mixi, email, mixi becomes email, mixi, so the account still
    // counts as logged in by mixi.
    EXPECT_EQ(*account.authorizedProviders(), (std::vector<std::string>{"email", "mixi"}));
    EXPECT_TRUE(account.isLoginByMixi());
    // Only memory changes.
    EXPECT_EQ(restart().authorizedProviders()->size(), 3u);

    restart().deleteAppToken();
    EXPECT_FALSE(AccountService::instance().isLogin());
    EXPECT_FALSE(rt::EncryptedLocalStore::current().getItem("APP_TOKEN_Pd"));
    // Checked twice, first on the service that deleted the tokens and then on a fresh one, so that
    // both memory and store are known to be empty.
    EXPECT_FALSE(restart().isLogin());
    EXPECT_FALSE(AccountService::instance().accessToken());
    // With no provider list left, the removal must simply return.
    AccountService::instance().removeAuthroizedProvider("mixi");
}

TEST_F(AccountServiceTest, DamagedRecordsKeepWhatWasReadBeforeTheDamage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
        std::optional<std::string> access, refresh;
    };
    // Each record breaks at a later or earlier field. FF FF FF FF reads as a count of -1; 7F FF FF
    // FF claims 2147483647 names with two bytes left; a name of length 5 has only two bytes; a
    // refresh token of length 9 has only one. Strings read before the break are kept, the broken
    // one is not.
    const std::vector<Case> cases = {
        {"negative count", {0, 1, 'a', 0, 1, 'r', 0xFF, 0xFF, 0xFF, 0xFF}, "a", "r"},
        {"count beyond the bytes", {0, 1, 'a', 0, 1, 'r', 0x7F, 0xFF, 0xFF, 0xFF, 0, 0}, "a", "r"},
        {"name cut short", {0, 1, 'a', 0, 1, 'r', 0, 0, 0, 1, 0, 5, 'e', 'm'}, "a", "r"},
        {"no refresh token", {0, 1, 'a', 0, 9, 'r'}, "a", std::nullopt},
        {"empty", {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store("APP_TOKEN_Pd", c.record);
        auto& account = restart();
        EXPECT_EQ(account.accessToken(), c.access);
        EXPECT_EQ(account.refreshToken(), c.refresh);
        // A provider list that cannot be read whole is dropped altogether, and two good tokens
        // without a list do not make a login.
        EXPECT_FALSE(account.authorizedProviders());
        EXPECT_FALSE(account.isLogin());
    }
    // Reading a damaged record must not let an error escape to the program's uncaught handler.
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(AccountServiceTest, ATokenTooLongForTheRecordShowsTheSaveFailureAndKeepsTheMemory) {
    // A two-byte length reaches 65535 at most, so a string of 70000 bytes cannot be written to the
    // record.
    const std::string huge(70000, 'x');
    answerAppTokens({{"accessToken", huge}, {"refreshToken", "r"}, {"authorizedProviders", {"email"}}});
    auto& account = AccountService::instance();
    bool done = false;
    account.getAppTokens([&](const std::string&, const std::string&) { done = true; }, nullptr, std::string("x"));
    // The success callback still runs although saving fails, because the tokens are already in
    // memory.
    ASSERT_TRUE(pump([&] { return done; }));
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogTitle(), "エラー");
    // A reverse search starting from position 0 can match only at the beginning, so this tests a
    // prefix; the error's details follow it.
    EXPECT_EQ(dialogMessage().rfind("不明なエラーが発生したため、データの保存に失敗しました", 0), 0u) << dialogMessage();
    EXPECT_NE(dialogMessage().find("RangeError"), std::string::npos) << dialogMessage();
    // The error text must not carry any part of the token into the dialog.
    EXPECT_EQ(dialogMessage().find("xxxx"), std::string::npos);
    EXPECT_EQ(account.accessToken(), huge);
    // The failed write leaves no partial record behind.
    EXPECT_FALSE(rt::EncryptedLocalStore::current().getItem("APP_TOKEN_Pd"));
    closeDialog();
}

TEST_F(AccountServiceTest, TheStoreHoldsNoTokenInClearAndTheConsoleNeverSeesOne) {
    const std::string auth = logIn("tora@example.com", "secret-pass-9");
    auto& account = AccountService::instance();
    const auto store = rt::EncryptedLocalStore::current();
    const auto file = rt::File::readBytes(store.storeFile());
    for (const std::string& secret : {auth, *account.accessToken(), *account.refreshToken()}) {
        // Searches the raw bytes of the store file, so a value written unencrypted anywhere in it
        // would be found.
        EXPECT_TRUE(std::search(file.begin(), file.end(), secret.begin(), secret.end()) == file.end()) << secret;
        EXPECT_FALSE(consoleMentions(secret));
    }
    EXPECT_FALSE(consoleMentions("secret-pass-9"));
    EXPECT_FALSE(consoleMentions("tora@example.com"));
    // The call itself is logged. Without this check the ones above would also pass if the console
    // captured nothing.
    EXPECT_TRUE(consoleMentions("method=loginWithMailPasswordCredentials"));
}

TEST_F(AccountServiceTest, ProvidersAreListedOnceAndMailCallsSendTheirParameters) {
    const std::string auth = logIn();
    auto& account = AccountService::instance();
    std::shared_ptr<ProviderList> list;
    account.listAuthProviders([&](const std::shared_ptr<ProviderList>& l) { list = l; });
    ASSERT_TRUE(pump([&] { return list != nullptr; }));
    EXPECT_TRUE(list->hasTwitter());
    EXPECT_TRUE(list->hasMail());
    EXPECT_TRUE(list->hasMixi());
    EXPECT_EQ(list->get("email")->forgotUrl(), server.root() + "forgot");
    ASSERT_TRUE(list->get("facebook"));
    EXPECT_EQ(list->get("facebook")->url(), server.root() + "login/facebook?auth=" + auth);
    EXPECT_EQ(list->get("myspace"), nullptr);
    std::shared_ptr<ProviderList> again;
    account.listAuthProviders([&](const std::shared_ptr<ProviderList>& l) { again = l; });
    // The second listing is answered during the call, with the same list object and no further
    // request.
    EXPECT_EQ(again, list);
    EXPECT_EQ(server.calls("listAuthProviders").size(), 1u);
    EXPECT_EQ(server.calls("listAuthProviders")[0].params, json::array({auth}));

    bool sent = false;
    account.sendForgotMail("neko@example.com", [&] { sent = true; });
    ASSERT_TRUE(pump([&] { return sent; }));
    EXPECT_EQ(server.calls("sendForgotMail")[0].params, json::array({auth, "neko@example.com"}));
    EXPECT_EQ(server.calls("loginWithMailPasswordCredentials")[0].params,
              json::array({auth, "neko@example.com", "pw-1"}));

    // A refused login is a fault: the alert shows its code, and no callback runs.
    bool loggedIn = false, failed = false;
    // Neither callback may run: onError is not the route for a server fault, which goes to the
    // alert instead.
    account.loginWithMailPasswordCredentials("neko@example.com", "wrong", [&] { loggedIn = true; }, [&] { failed = true; });
    ASSERT_TRUE(pump([&] { return dialogShown(); }));
    EXPECT_EQ(dialogMessage().rfind("1201 ", 0), 0u);
    closeDialog();
    EXPECT_FALSE(loggedIn);
    EXPECT_FALSE(failed);
    // The refused call must take its result listener away, or a later result could still reach
    // these callbacks, whose captured locals would be gone.
    EXPECT_EQ(account.sigResult().numListeners(), 0u);
    // A failed attempt leaves the earlier login untouched.
    EXPECT_TRUE(account.isLogin());
}

TEST_F(AccountServiceTest, TheDevelopmentSwitchUsesItsOwnRecords) {
    Platform::setIsDevelopment(true);
    EXPECT_EQ(AccountService::authTokenKey(), "AUTH_TOKEN_Dev");
    EXPECT_EQ(AccountService::appTokenKey(), "APP_TOKEN_Dev");
    // Both records hold one-letter tokens and a provider count of zero, and differ only in the
    // access token, which tells which record was read.
    store("APP_TOKEN_Dev", {0, 1, 'd', 0, 1, 'r', 0, 0, 0, 0});
    store("APP_TOKEN_Pd", {0, 1, 'p', 0, 1, 'r', 0, 0, 0, 0});
    // The service is restarted after each change of the switch, so that it loads its tokens under
    // the key then in force.
    EXPECT_EQ(restart().accessToken(), "d");
    Platform::setIsDevelopment(false);
    EXPECT_EQ(restart().accessToken(), "p");
}

TEST_F(AccountServiceTest, OnlyInstanceMakesTheService) {
    try {
        AccountService direct;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "MokopiAccountServiceはシングルトンです。直接コンストラクタを呼び出すことはできません。");
    }
    // Repeated calls must give the same object.
    EXPECT_EQ(&AccountService::instance(), &AccountService::instance());
}

}  // namespace
}  // namespace tovaro
