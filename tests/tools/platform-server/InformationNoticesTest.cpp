/*
 * Covers the notices that the server hands to the client: how their dates are written, what the
 * two list methods answer over JSON-RPC, and how a file given as an option takes the place of the
 * built-in list. The requests go through a running PlatformServer, so these tests cover its
 * parameter checks and scripted faults as well.
 */
#include "platform-server/InformationNotices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "platform-server/PlatformServer.h"
#include "platform-server/ServerOptions.h"
#include "support/TempDir.h"
#include "tools/platform-server/ServerClient.h"

namespace {

using nlohmann::json;
using platform_server::InformationNotices;
using platform_server::PlatformServer;
using platform_server::test::Client;

TEST(InformationNoticesTest, DatesAreWrittenInJapanTime) {
    // Japan is nine hours ahead of UTC, so second 0 reads 09:00:00. The last case shows that
    // fractions are cut off: rounding 1767193199.9 up would give 2026/01/01 00:00:00.
    const std::pair<double, const char*> dates[] = {{0, "1970/01/01 09:00:00"},
                                                    {1404172800, "2014/07/01 09:00:00"},
                                                    {1767193199.9, "2025/12/31 23:59:59"}};
    for (const auto& [seconds, text] : dates) EXPECT_EQ(InformationNotices::formatDate(seconds), text) << seconds;
}

TEST(InformationNoticesTest, BothListMethodsAnswerTheNoticesInTheFormTheClientReads) {
    PlatformServer server;
    server.start();
    // Read after the start, so the notice's date can be in the same second or the one before. The
    // check below accepts both.
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    Client c;
    for (const char* method : {"listCachedPublicAppInfo", "listPublicAppInfo"}) {
        const json list = c.result(server, "information", method, {"PURRLOFT", 20});
        ASSERT_TRUE(list.is_array()) << method;
        ASSERT_GE(list.size(), 3u);
        for (const auto& n : list) {
            for (const char* text : {"title", "content", "url", "formattedPublicDate"})
                EXPECT_TRUE(n[text].is_string()) << text << " " << n.dump();
            EXPECT_TRUE(n["important"].is_boolean());
            for (const char* links : {"relations", "images"})
                EXPECT_TRUE(n[links].is_null() || n[links].is_array()) << links;
        }
        // The newest, important notice is dated when the server started: later popup runs show it.
        EXPECT_TRUE(list[0]["important"].get<bool>());
        const std::string started = list[0]["formattedPublicDate"];
        EXPECT_TRUE(started == InformationNotices::formatDate(now) || started == InformationNotices::formatDate(now - 1))
            << started;
        // The second parameter limits the length of the list.
        EXPECT_EQ(c.result(server, "information", method, {"PURRLOFT", 1}).size(), 1u);
    }
    // No parameters, a missing count, swapped types and a count sent as a string are all refused
    // as invalid parameters.
    for (const json& bad : {json::array(), json{"PURRLOFT"}, json{20, "PURRLOFT"}, json{"PURRLOFT", "20"}})
        EXPECT_EQ(c.error(server, "information", "listCachedPublicAppInfo", bad)["code"], -32602) << bad.dump();
    // The parameters are valid this time, so code 500 can only come from the scripted fault.
    server.failMethod("listCachedPublicAppInfo", platform_server::RpcFault::error(500, "maintenance"));
    EXPECT_EQ(c.error(server, "information", "listCachedPublicAppInfo", {"PURRLOFT", 20})["code"], 500);
}

TEST(InformationNoticesTest, AFileReplacesTheNotices) {
    rt::test::TempDir dir("notices");
    const std::string good = dir.path() + "/notices.json";
    // In the raw string \r\n stays as JSON escapes, which become line breaks when the file is
    // parsed. The temporary stream closes at the end of the statement, so the text is on disk
    // before it is read.
    std::ofstream(good) << R"([{"title":"メンテナンス","content":"a\r\nb","url":"","formattedPublicDate":"2014/07/01 09:00:00",
                               "important":true,"relations":null,"images":["http://127.0.0.1/x.png"]}])";
    const std::string object = dir.path() + "/object.json";
    // Valid JSON, but an object where a list is expected.
    std::ofstream(object) << R"({"title":"x"})";
    const std::string broken = dir.path() + "/broken.json";
    std::ofstream(broken) << "[{";

    PlatformServer server;
    EXPECT_TRUE(platform_server::ServerOptions::apply(server, "--notices", good));
    server.start();
    Client c;
    const json list = c.result(server, "information", "listCachedPublicAppInfo", {"PURRLOFT", 20});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["title"], "メンテナンス");
    // A wrong shape, broken JSON and an absent file all throw the same exception type.
    for (const std::string& bad : {object, broken, dir.path() + "/missing.json"})
        EXPECT_THROW(platform_server::ServerOptions::apply(server, "--notices", bad), std::invalid_argument) << bad;
    // The failed attempts must leave the list loaded earlier in place.
    EXPECT_EQ(server.notices().notices().size(), 1u);
}

}  // namespace
