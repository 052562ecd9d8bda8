/*
 * Checks how futures settle: inside the call, on a later timer, or after file and network work.
 * Most tests attach handlers with then, drive a Completer by hand or step frames, and then compare
 * what the handlers recorded. Where the outcome depends on file or network work, await pumps the
 * headless app until a handler has run. The HTTP tests extend the same fixture with a loopback
 * server, which has to be running before requests go out.
 */
#include "async/Futures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "async/Completer.h"
#include "async/HttpResult.h"
#include "async/ParallelResult.h"
#include "platform-server/LoopbackServer.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"

namespace {

using async::Any;
using async::AnyArray;
using async::Completer;
using async::FuturePtr;
using async::Futures;
using async::ParallelResult;

struct FuturesTest : ::testing::Test {
    rt::test::HeadlessApp h;
    // Runs frames without moving the clock until the future has settled (or a bound is hit).
    Any await(const FuturePtr& f, bool* failed = nullptr) {
        Any result;
        bool done = false, isError = false;
        // Both handlers fill the same result, so isError alone tells a value from an error. A
        // future that has already settled may call one of them right here, in which case the loop
        // below runs no frame.
        f->then(
            [&](const Any& v) {
                result = v;
                done = true;
            },
            [&](const Any& e) {
                result = e;
                done = isError = true;
            });
        for (int i = 0; i < 2000 && !done; ++i) {
            h.stepFrame(0);
            // The pointer is null while no Http exists, as in the file tests; with one, the wait
            // gives transfers real time, since the frames themselves pass none.
            if (auto* http = rt::net::Http::current()) http->wait(5);
        }
        // This does not stop the caller: if the bound is reached, the test is marked failed, yet
        // await still returns an empty Any and reports failed as false.
        EXPECT_TRUE(done);
        // Written on every call, so a test can pass the same variable to several awaits without
        // resetting it.
        if (failed) *failed = isError;
        return result;
    }
};

TEST_F(FuturesTest, SuccessAndErrorSettleOnTheNextTimerNotInsideThen) {
    bool value = false, error = false;
    Futures::success(1)->then([&](const Any&) { value = true; });
    Futures::error("e")->then(nullptr, [&](const Any&) { error = true; });
    // Still false although both futures were created with their outcome, so callers can rely on
    // attaching handlers before anything fires.
    EXPECT_FALSE(value);
    EXPECT_FALSE(error);
    h.stepFrame();
    EXPECT_TRUE(value);
    EXPECT_TRUE(error);
}

TEST_F(FuturesTest, DelayedCompletesWithNullAfterItsDelay) {
    bool called = false;
    Futures::delayed(1.5)->then([&](const Any& v) {
        called = true;
        EXPECT_TRUE(v.isNull());
    });
    // 1.4 s is short of the 1.5 s delay; the next 0.2 s brings the total to 1.6 s and passes it.
    h.advanceSeconds(1.4);
    EXPECT_FALSE(called);
    h.advanceSeconds(0.2);
    EXPECT_TRUE(called);
}

TEST_F(FuturesTest, ParallelWithoutEntriesCompletesWithNullOnATimer) {
    // The call without arguments and the one with an empty vector are separate ways in, and both
    // must behave alike.
    const std::function<FuturePtr()> makers[] = {[] { return Futures::parallel(); },
                                                 [] { return Futures::parallel(std::vector<FuturePtr>{}); }};
    for (const auto& make : makers) {
        bool isNull = false;
        make()->then([&](const Any& v) { isNull = v.isNull(); });
        EXPECT_FALSE(isNull);
        h.stepFrame();
        EXPECT_TRUE(isNull);
    }
}

TEST_F(FuturesTest, ParallelWaitsForAllAndKeepsEntryOrder) {
    Completer a, b;
    std::string got;
    std::vector<double> progress;
    // The null future in the middle is accepted and keeps its place, yielding "null" between A and
    // B even though B completes first.
    Futures::parallel(a.future(), FuturePtr(), b.future())
        ->onProgress([&](double p) { progress.push_back(p); })
        ->then([&](const Any& v) {
            const auto& list = v.as<AnyArray>();
            for (const auto& each : list) got += each.toString() + ";";
        });
    b.setProgress(0.5);
    b.complete("B");
    EXPECT_EQ(got, "");
    a.complete("A");
    EXPECT_EQ(got, "A;null;B;");
    // Only the first and last reports are pinned down; how many come between is left open.
    ASSERT_GE(progress.size(), 2u);
    // The null entry counts as done: (1 + 0 + 0.5) / 3.
    EXPECT_DOUBLE_EQ(progress[0], 0.5);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST_F(FuturesTest, ParallelFailsAfterAllSettledWithOutcomesInEntryOrder) {
    Completer a, b;
    bool failed = false;
    std::vector<std::string> outcomes;
    Futures::parallel(std::vector<FuturePtr>{a.future(), b.future()})
        ->then(nullptr, [&](const Any& e) {
            failed = true;
            for (const auto& each : e.as<AnyArray>()) outcomes.push_back(each.toString());
        });
    // The failure is held back while a is pending, so the error handler sees the outcome of both
    // entries.
    b.completeError("bad");
    EXPECT_FALSE(failed);
    a.complete(1);
    EXPECT_TRUE(failed);
    // The error value lists successes too, and a comes first although b settled earlier.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ParallelResult{_isError=false,_data=1}",
                                                  "ParallelResult{_isError=true,_data=bad}"}));
}

TEST_F(FuturesTest, ParallelOfSettledEntriesSettlesInsideTheCall) {
    Completer a;
    a.complete(1);
    bool done = false;
    // No frame is stepped here, unlike the call without entries, which settles on a timer.
    Futures::parallel(a.future())->then([&](const Any&) { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(FuturesTest, FirstTakesTheFirstValueOrAllErrorsInArrivalOrder) {
    Completer a, b;
    std::string value;
    // Appending instead of assigning exposes a second delivery: if a's later value got through,
    // the text would be "ba".
    Futures::first(a.future(), b.future())->then([&](const Any& v) { value += v.toString(); });
    b.complete("b");
    a.complete("a");
    EXPECT_EQ(value, "b");

    Completer c, d;
    std::string errors;
    Futures::first(std::vector<FuturePtr>{c.future(), d.future()})->then(nullptr, [&](const Any& e) {
        for (const auto& each : e.as<AnyArray>()) errors += each.toString();
    });
    d.completeError("d");
    EXPECT_EQ(errors, "");
    c.completeError("c");
    // Errors are gathered as they arrive, so d precedes c, the reverse of the entry order.
    EXPECT_EQ(errors, "dc");
    // A null entry is refused by a throw from the call itself, not through the future, whereas
    // parallel accepts one.
    EXPECT_THROW(Futures::first(std::vector<FuturePtr>{nullptr}), rt::ArgumentError);
}

TEST_F(FuturesTest, ForEachRunsItemsInOrder) {
    std::vector<std::string> calls;
    std::string result;
    // The callback returns plain values rather than futures, so all three items run and the result
    // is ready without a frame: 1, 2, 3 become 10, 20, 30.
    Futures::forEach(AnyArray{1, 2, 3}, [&](const Any& item) {
        calls.push_back(item.toString());
        return Any(item.value().asInt() * 10);
    })->then([&](const Any& v) {
        for (const auto& each : v.as<AnyArray>()) result += each.toString() + ",";
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(result, "10,20,30,");

    bool empty = false;
    Futures::forEach(AnyArray{}, [](const Any& x) { return x; })->then([&](const Any& v) {
        empty = v.as<AnyArray>().empty();
    });
    h.stepFrame();
    EXPECT_TRUE(empty);
}

TEST_F(FuturesTest, ForEachWaitsForFuturesAndStopsAtTheFirstError) {
    std::vector<Completer> pending(3);
    std::vector<int> started;
    std::string error;
    std::vector<double> progress;
    Futures::forEach(AnyArray{0, 1, 2}, [&](const Any& item) {
        started.push_back(item.value().asInt());
        // Returning a future makes forEach wait for it before starting the next item; the item's
        // value doubles as the index into pending.
        return Any(pending[item.value().asInt()].future());
    })
        ->onProgress([&](double p) { progress.push_back(p); })
        ->then(nullptr, [&](const Any& e) { error = e.toString(); });
    EXPECT_EQ(started, std::vector<int>{0});
    pending[0].setProgress(0.5);
    pending[0].complete("x");
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    pending[1].completeError("stop");
    EXPECT_EQ(error, "stop");
    // Item 2 is never started once item 1 has failed.
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    ASSERT_FALSE(progress.empty());
    // No item is finished and the first is half done: (0 + 0.5) / 3.
    EXPECT_DOUBLE_EQ(progress[0], 0.5 / 3);
}

TEST_F(FuturesTest, WriteFileThenOpenFileRoundTrip) {
    const std::string path = h.dataDir() + "/sub/stream.bin";
    rt::File::writeText(path, "0123456789");
    bool failed = false;
    // The writer receives the existing contents, positioned at the start: "ab" replaces "01", and
    // the cut to four bytes leaves "ab23".
    await(Futures::writeFile(path,
                             [](rt::ByteArray& stream) {
                                 stream.writeUTFBytes("ab");
                                 stream.setLength(4);
                             }),
          &failed);
    EXPECT_FALSE(failed);
    Any opened = await(Futures::openFile(path), &failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(opened.value().asBytes().toString(), "ab23");

    Any missing = await(Futures::openFile(h.dataDir() + "/none"), &failed);
    EXPECT_TRUE(failed);
    EXPECT_NE(missing.toString().find("IOError"), std::string::npos) << missing.toString();

    // An exception thrown by the writer comes out as the future's error instead of escaping the
    // call.
    await(Futures::writeFile(path, [](rt::ByteArray&) { throw rt::Error("writer broke"); }), &failed);
    EXPECT_TRUE(failed);
}

TEST_F(FuturesTest, TransportFailureFailsWithAnIOError) {
    // The plain fixture has no Http, so this test makes its own for the length of its body.
    rt::net::Http http(h.app(), std::make_unique<rt::net::CurlTransport>());
    bool failed = false;
    Any e = await(Futures::loadString("http://127.0.0.1:1/closed"), &failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(e.is<rt::IOError>()) << e.typeName();
}

struct FuturesHttpTest : FuturesTest {
    platform_server::LoopbackServer server;
    // Held by pointer so that it can be created after the server starts and destroyed before the
    // server stops.
    std::unique_ptr<rt::net::Http> http;
    void SetUp() override {
        server.start();
        http = std::make_unique<rt::net::Http>(h.app(), std::make_unique<rt::net::CurlTransport>());
        server.route("GET", "/data.json", [](const platform_server::ReceivedRequest&) {
            return platform_server::Reply::json(R"({"a":[1,2]})");
        });
        server.route("GET", "/text", [](const platform_server::ReceivedRequest&) {
            return platform_server::Reply::text("hello");
        });
    }
    void TearDown() override {
        // The client goes first, so no transfer is left running against a stopped server.
        http.reset();
        server.stop();
    }
};

TEST_F(FuturesHttpTest, StatusOf404FailsWithTheHttpResult) {
    rt::net::Request request;
    // No route is registered for this path, which is what produces the 404.
    request.url = server.url("/missing");
    bool failed = false;
    Any e = await(Futures::urlRequest2(request), &failed);
    ASSERT_TRUE(failed);
    const auto& result = e.as<async::HttpResult>();
    EXPECT_EQ(result.status(), 404);
    // A prefix test: rfind from position 0 matches only at the start, leaving the header text
    // after it free to vary.
    EXPECT_EQ(result.toString().rfind("HttpResult{_urlLoader=[object URLLoader],_responseHeaders=", 0), 0u);
}

TEST_F(FuturesHttpTest, LoadsTextJsonAndReportsContentType) {
    bool failed = false;
    EXPECT_EQ(await(Futures::loadString(server.url("/text")), &failed).toString(), "hello");
    EXPECT_FALSE(failed);
    Any json = await(Futures::loadJson(server.url("/data.json")), &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(json.value().get("a").at(1).asInt(), 2);

    rt::net::Request request;
    request.url = server.url("/data.json");
    Any ok = await(Futures::urlRequest2(request), &failed);
    ASSERT_FALSE(failed);
    // A missing content type becomes an empty string and fails the comparison; matching the prefix
    // alone allows a charset to follow.
    EXPECT_EQ(ok.as<async::HttpResult>().contentType().value_or("").rfind("application/json", 0), 0u);

    // The request itself succeeds here, but "hello" is not JSON, so the parsing step fails the
    // future.
    await(Futures::loadJson(server.url("/text")), &failed);
    EXPECT_TRUE(failed);
}

}  // namespace
