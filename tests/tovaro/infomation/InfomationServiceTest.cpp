/*
 * Exercises the service that fetches notices, caches the raw reply in a file and remembers when
 * the list was last read and last popped up. Tests choose the server's answer, send a request
 * through the fixture and count the callbacks, of which each caller should get exactly one. A
 * failed request falls back to the cache file before it reports an error. The dates decide which
 * notices count as new or important, so these tests also set the manual clock and inspect or
 * replace the date files.
 */
#include "tovaro/infomation/InfomationService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <bit>

#include "runtime/data/Amf3.h"
#include "runtime/data/Json.h"
#include "runtime/storage/File.h"
#include "tovaro/RpcTestApp.h"
#include "tovaro/path/PlatformFile.h"

namespace tovaro {
namespace {

using nlohmann::json;
using platform_server::RpcFault;

// Manual clock start: 2026-01-01T00:00:00Z.
constexpr double NOW = 1767225600000.0;

// Date and importance are the arguments that the filters under test look at; the body is fixed.
json notice(const std::string& title, const std::string& date, bool important = false, json relations = nullptr,
            json images = nullptr) {
    return {{"title", title},     {"content", "本文"}, {"url", ""},           {"formattedPublicDate", date},
            {"important", important}, {"relations", relations}, {"images", images}};
}

class InfomationServiceTest : public test::RpcTestApp {
protected:
    void TearDown() override {
        InfomationService::resetForTest();
        RpcTestApp::TearDown();
    }
    // Looked up at each use, since some tests reset the singleton halfway through.
    InfomationService& service() { return InfomationService::instance(); }
    // The server's list replaced by any JSON value.
    void answer(json result) {
        // The handler keeps its own copy of the value, so it can answer after this call has
        // returned.
        server.rpc("information", "listCachedPublicAppInfo", [result](const platform_server::RpcCall&) { return result; });
    }

    struct Outcome {
        // Calls are counted instead of flagged, so that a caller answered twice is noticed. The
        // titles are those of the latest list.
        int lists = 0, errors = 0;
        std::vector<std::string> titles;
    };
    // A request of the list whose callbacks count into the outcome.
    void ask(Outcome& out, bool important = false) {
        auto onList = [&out](const InfomationService::Infomations& list) {
            ++out.lists;
            out.titles.clear();
            for (const auto& info : list) out.titles.push_back(info->title);
        };
        auto onError = [&out] { ++out.errors; };
        if (important)
            service().getImportantInfomation(onList, onError);
        else
            service().listCachedPublicAppInfo(onList, onError);
    }
    // Waits for whichever callback comes first, so a failed request returns as well and the test
    // judges the counts.
    Outcome fetch(bool important = false) {
        Outcome out;
        ask(out, important);
        EXPECT_TRUE(pump([&] { return out.lists + out.errors > 0; }));
        return out;
    }
    // Writes the bits of the double with the highest byte first, whatever the machine's own order.
    // 1.0 is 0x3FF0000000000000 and gives 3F F0 and six zero bytes.
    static std::vector<uint8_t> dateBytes(double ms) {
        const auto bits = std::bit_cast<uint64_t>(ms);
        std::vector<uint8_t> bytes;
        for (int i = 7; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return bytes;
    }
};

TEST_F(InfomationServiceTest, TheReplyIsCachedAsReceivedAndListedInTheServersOrder) {
    // Two of the four items are no notices: a bare string and an object lacking body and date.
    // They are missing from the list but remain in the cache.
    const json reply = json::array({notice("A", "2025-12-01T00:00:00Z"), "not a notice", {{"title", "no date"}},
                                    notice("B", "2025-11-01T00:00:00Z")});
    answer(reply);
    const Outcome out = fetch();
    EXPECT_EQ(out.lists, 1);
    EXPECT_EQ(out.titles, (std::vector<std::string>{"A", "B"}));
    const auto calls = server.calls("listCachedPublicAppInfo");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].service, "information");
    EXPECT_EQ(calls[0].params, json::array({"PURRLOFT", 20}));
    EXPECT_EQ(calls[0].authorization, "");
    const rt::Value cached = rt::Amf3::decode(rt::File::readBytes(PlatformFile::INFO()));
    // Compared as text, so the order of the members has to survive the AMF3 round trip as well.
    EXPECT_EQ(rt::Json::stringify(cached), reply.dump());
    EXPECT_FALSE(service().nowFetching());
    EXPECT_EQ(service().infomations().size(), 2u);
}

TEST_F(InfomationServiceTest, AtMostTwentyNoticesAreKeptFromAReply) {
    json many = json::array();
    // Five more than the request asks for, so the limit has to be applied to the reply too. The
    // first twenty stay, n0 to n19.
    for (int i = 0; i < 25; ++i) many.push_back(notice("n" + std::to_string(i), "2025-12-01T00:00:00Z"));
    answer(many);
    const Outcome out = fetch();
    ASSERT_EQ(out.titles.size(), 20u);
    EXPECT_EQ(out.titles.front(), "n0");
    EXPECT_EQ(out.titles.back(), "n19");
}

TEST_F(InfomationServiceTest, AFailedRequestAnswersFromTheCacheElseWithTheErrorCallback) {
    struct Case {
        const char* what;
        RpcFault fault;
    };
    for (const Case& c : {Case{"server fault", RpcFault::error(500, "broken")},
                          Case{"HTTP 500", RpcFault::of(RpcFault::Kind::Status500)},
                          Case{"no JSON", RpcFault::of(RpcFault::Kind::NotJson)}}) {
        // The round before left a cache file. Its list is also still in the service's memory, as
        // nothing is reset here, so the expected error shows that the fallback goes by the file.
        rt::File::remove(PlatformFile::INFO());
        server.failMethod("listCachedPublicAppInfo", c.fault);
        Outcome out = fetch();
        EXPECT_EQ(out.errors, 1) << c.what;
        EXPECT_EQ(out.lists, 0) << c.what;

        // A successful request rewrites the cache, and the same fault then has to yield that list
        // instead of an error.
        answer(json::array({notice("cached", "2025-12-01T00:00:00Z")}));
        fetch();
        server.failMethod("listCachedPublicAppInfo", c.fault);
        out = fetch();
        EXPECT_EQ(out.lists, 1) << c.what;
        EXPECT_EQ(out.titles, std::vector<std::string>{"cached"}) << c.what;
        EXPECT_FALSE(dialogShown()) << c.what << ": " << dialogMessage();
    }
    // A cache that cannot be read counts as none.
    const std::vector<uint8_t> garbage{0x0A, 0x0B};
    rt::File::writeBytes(PlatformFile::INFO(), garbage);
    server.failMethod("listCachedPublicAppInfo", RpcFault::of(RpcFault::Kind::Status500));
    EXPECT_EQ(fetch().errors, 1);
}

TEST_F(InfomationServiceTest, CallersWhileARequestIsInFlightShareItAndEachIsAnsweredOnce) {
    answer(json::array({notice("A", "2026-01-02T00:00:00Z", true)}));
    Outcome first, second, third;
    ask(first);
    // Joins the request in flight although it wants a filtered list; the filter applies to the
    // answer, not to the call.
    ask(second, true);
    service().listPublicAppInfo([&](const InfomationService::Infomations&) { ++third.lists; }, [&] { ++third.errors; });
    EXPECT_TRUE(service().nowFetching());
    ASSERT_TRUE(settleNetwork());
    // Counted before the later request below, which would add a second call.
    EXPECT_EQ(server.calls().size(), 1u);
    for (const Outcome* o : {&first, &second, &third}) {
        EXPECT_EQ(o->lists, 1);
        EXPECT_EQ(o->errors, 0);
    }
    // A later failed request answers only its own callers.
    rt::File::remove(PlatformFile::INFO());
    server.failMethod("listCachedPublicAppInfo", RpcFault::of(RpcFault::Kind::Status500));
    Outcome later = fetch();
    EXPECT_EQ(later.errors, 1);
    // Still one answer each: the callbacks were dropped once called, so the later failure does not
    // reach them.
    EXPECT_EQ(first.lists + first.errors + second.lists + second.errors, 2);
}

TEST_F(InfomationServiceTest, ARequestMadeFromAnErrorCallbackIsSentAndAnswered) {
    rt::File::remove(PlatformFile::INFO());
    server.failMethod("listCachedPublicAppInfo", RpcFault::of(RpcFault::Kind::Status500));
    Outcome retry;
    // The retry is made while the failed request is still being wound up. If it merely joined that
    // one, its callbacks would wait for a reply that never comes. The list callback may be null,
    // as this request only fails.
    service().listCachedPublicAppInfo(nullptr, [&] { ask(retry); });
    // Put in place after the first request was issued and before the pump, so that the retry finds
    // a list.
    answer(json::array({notice("A", "2025-12-01T00:00:00Z")}));
    ASSERT_TRUE(pump([&] { return retry.lists > 0; }));
    EXPECT_EQ(retry.titles, std::vector<std::string>{"A"});
}

TEST_F(InfomationServiceTest, ImportantNoticesAreThoseNewerThanTheLastPopup) {
    // Besides the two that qualify there is one unimportant, one exactly at the cut-off, one with
    // an unreadable date and one from the day before.
    answer(json::array({notice("new", "2026-01-01T00:01:00Z", true), notice("plain", "2026-01-01T00:02:00Z"),
                        notice("at cut-off", "2026-01-01T00:00:00Z", true), notice("unreadable", "きのう", true),
                        notice("newer", "2026-01-01T00:03:00Z", true), notice("old", "2025-12-31T00:00:00Z", true)}));
    // Without a popup date the cut-off is the device's present: the notices of a minute ago
    // stay quiet on a first run.
    headless->clock().setWallMs(NOW + 5 * 60000);
    EXPECT_TRUE(fetch(true).titles.empty());
    headless->clock().setWallMs(NOW);
    // With the cut-off at 00:00 the notices of 00:01 and 00:03 pass. The one dated 00:00 does not,
    // as a notice must be strictly later.
    EXPECT_EQ(fetch(true).titles, (std::vector<std::string>{"new", "newer"}));

    // Once a popup date is set the clock no longer matters: an hour later the same two still pass.
    // Moving the date to 00:01 then drops the notice of exactly that minute.
    service().setLastPopupDate(NOW);
    headless->clock().setWallMs(NOW + 60 * 60000);
    EXPECT_EQ(fetch(true).titles, (std::vector<std::string>{"new", "newer"}));
    service().setLastPopupDate(NOW + 60000);
    EXPECT_EQ(fetch(true).titles, std::vector<std::string>{"newer"});
}

TEST_F(InfomationServiceTest, TheDatesAreOneBigEndianDoubleEachAndBadFilesReadAsUnset) {
    service().setLastReadDate(NOW);
    service().setLastPopupDate(NOW + 1);
    EXPECT_EQ(rt::File::readBytes(PlatformFile::INFO_STATUS()), dateBytes(NOW));
    EXPECT_EQ(rt::File::readBytes(PlatformFile::INFO_STATUS_POPUP()), dateBytes(NOW + 1));
    // Forces the dates to be read back from the files instead of from memory.
    InfomationService::resetForTest();
    EXPECT_EQ(service().lastReadDate(), NOW);
    EXPECT_EQ(service().lastPopupDate(), NOW + 1);

    const double inf = std::numeric_limits<double>::infinity();
    // Too few bytes, not a number, infinite, and two values outside the 8.64e15 milliseconds
    // either side of 1970 that an ECMAScript date can hold. The last is just one millisecond over,
    // which a double still represents exactly.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{1, 2, 3}, dateBytes(std::nan("")),
                                              dateBytes(inf), dateBytes(-1e300), dateBytes(8.64e15 + 1)}) {
        rt::File::writeBytes(PlatformFile::INFO_STATUS(), bytes);
        InfomationService::resetForTest();
        EXPECT_FALSE(service().lastReadDate()) << bytes.size();
    }
    // A file written later is read at the next use while none is set.
    rt::File::writeBytes(PlatformFile::INFO_STATUS(), dateBytes(NOW - 5));
    // No reset is needed here, because a missing date is not remembered as missing.
    EXPECT_EQ(service().lastReadDate(), NOW - 5);
}

TEST_F(InfomationServiceTest, SettingTheReadDateIsAnnouncedAndTheServiceIsASingleton) {
    std::vector<double> announced;
    service().sigUpdateLastReadDate().add([&](double ms) { announced.push_back(ms); });
    service().setLastReadDate(NOW);
    EXPECT_EQ(announced, std::vector<double>{NOW});
    try {
        // The calls above have already created the instance, so constructing a second one has to
        // throw.
        InfomationService other;
        FAIL() << "made";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "InfomationServiceはシングルトンです。");
    }
}

TEST_F(InfomationServiceTest, ANewNoticeIsOneNewerThanTheLastReading) {
    answer(json::array({notice("A", "2026-01-01T00:00:00Z")}));
    std::vector<bool> answers;
    const auto ask = [&] {
        service().isExistNewInfomation([&](bool fresh) { answers.push_back(fresh); });
        // A failed ASSERT leaves only this lambda, which must return void for it; the final
        // comparison would then miss an answer or show a wrong one.
        ASSERT_TRUE(settleNetwork());
    };
    ask();
    // Exactly the notice's own date, which is not newer, so the second answer is false.
    service().setLastReadDate(NOW);
    ask();
    answer(json::array());
    // A reading in 1970 would make any present-day notice new, so the last false comes from the
    // empty list alone.
    service().setLastReadDate(0);
    ask();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace tovaro
