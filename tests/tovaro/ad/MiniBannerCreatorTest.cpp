/*
 * The banner list is fetched from a local content server over real HTTP, filtered by target, drawn
 * from at random and turned into pictures. MiniBannerCreator keeps the loaded list in static
 * state, so callers share it and a test that needs another list has to reset it first. Futures are
 * followed through an Outcome while pump runs frames until they settle. The server's request log
 * then shows whether a result came over the network or from what was already kept.
 */
#include "tovaro/ad/MiniBannerCreator.h"

#include <gtest/gtest.h>

#include "async/Any.h"
#include "runtime/data/Json.h"
#include "runtime/net/IOErrorEvent.h"
#include "runtime/storage/File.h"
#include "tovaro/RpcTestApp.h"
#include "tovaro/util/image/VelvaneImageLoader.h"
#include "velvane/util/RandomUtil.h"

namespace tovaro {
namespace {

using platform_server::Fault;
using platform_server::ReceivedRequest;
using platform_server::Reply;

constexpr const char* LIST = "/storage/js/banner.json";

class MiniBannerCreatorTest : public test::RpcTestApp {
protected:
    void SetUp() override {
        RpcTestApp::SetUp();
        // Reset here and in TearDown, because a list kept from another test would answer
        // initialize() without a request.
        MiniBannerCreator::resetForTest();
        // The roots set by the base class are read, changed in one place and set again, so the
        // others keep their values.
        ServerRoots roots = Platform::serverRoots();
        roots.contentStorageRoot = server.storageRoot();
        Platform::setServerRoots(roots);
        server.content().setAssetsDir(headless->assetsDir());
    }
    void TearDown() override {
        MiniBannerCreator::resetForTest();
        // A test's random source refers to that test's local variables and must not stay installed
        // once they are gone.
        velvane::RandomUtil::resetRandomSource();
        RpcTestApp::TearDown();
    }
    void serveList(const std::string& body) {
        // The body is captured by value, since the route is used after this call has returned.
        // Calling serveList again within a test changes what the path answers.
        server.http().route("GET", LIST, [body](const ReceivedRequest&) { return Reply::json(body); });
    }
    size_t asked(const std::string& path) {
        // Adds 1 for each exact match of the path. The log is not cleared within a test, so the
        // counts are running totals.
        size_t n = 0;
        for (const auto& r : server.http().received()) n += r.path == path;
        return n;
    }
    struct Outcome {
        bool done = false;
        async::Any value, error;
        // The error stays undefined until the second callback sets it, so a pending future does
        // not count as failed. Look at done first to know whether it has settled.
        bool failed() const { return !error.isUndefined(); }
    };
    // The callbacks keep a reference to out, which therefore has to live until the future settles.
    static void watch(const async::FuturePtr& f, Outcome& out) {
        f->then(
            [&out](const async::Any& v) {
                out.done = true;
                out.value = v;
            },
            [&out](const async::Any& e) {
                out.done = true;
                out.error = e;
            });
    }
    Outcome settle(const async::FuturePtr& f) {
        Outcome out;
        watch(f, out);
        EXPECT_TRUE(pump([&] {
            // Sits inside the condition so that decodes started by a response that arrived on an
            // earlier frame are finished too. A single call before pump would come too early for
            // them.
            VelvaneImageLoader::finishDecodesForTest();
            return out.done;
        }));
        return out;
    }
    std::vector<std::string> images(const rt::Value& banners) {
        std::vector<std::string> names;
        for (size_t i = 0; i < banners.asArray().size(); ++i) names.push_back(banners.at(i).get("image").asString());
        return names;
    }
};

TEST_F(MiniBannerCreatorTest, TheListIsLoadedOnceAndSharedByTheCallersWaitingForIt) {
    // Before a list is loaded the choice is an empty array and not an error.
    EXPECT_EQ(MiniBannerCreator::choiceBanner(2).asArray().size(), 0u);
    Outcome first, second;
    watch(MiniBannerCreator::initialize(), first);
    watch(MiniBannerCreator::initialize(), second);
    ASSERT_TRUE(pump([&] { return first.done && second.done; }));
    EXPECT_EQ(asked(LIST), 1u);
    ASSERT_TRUE(first.value.value().isArray());
    // Compares identity and not content: both callers hold the same list, so a change made through
    // one would be seen by the other.
    EXPECT_TRUE(first.value.value().sameAs(second.value.value()));
    EXPECT_EQ(first.value.value().asArray().size(), 3u);

    // Once loaded, the list comes on the next tick without a request.
    Outcome later;
    watch(MiniBannerCreator::initialize(), later);
    // Even with the list at hand the future settles later, so callers get the same order of events
    // on the first and on later calls.
    EXPECT_FALSE(later.done);
    ASSERT_TRUE(pump([&] { return later.done; }));
    EXPECT_TRUE(later.value.value().sameAs(first.value.value()));
    EXPECT_EQ(asked(LIST), 1u);
}

TEST_F(MiniBannerCreatorTest, AFailedLoadFailsItsCallersAndTheNextInitializeLoadsAgain) {
    struct Case {
        const char* what;
        std::function<void()> script;
        std::function<void(const async::Any&)> check;
    };
    // The load can fail in three places, each with its own kind of error: valid JSON that is no
    // array, text that does not parse, and a failed request.
    const Case cases[] = {
        {"an object", [&] { serveList(R"({"image":"a.png"})"); },
         [](const async::Any& e) { EXPECT_EQ(e.toString(), MiniBannerCreator::NO_ARRAY); }},
        {"no JSON", [&] { serveList("[{"); },
         [](const async::Any& e) { EXPECT_TRUE(e.is<std::exception_ptr>()) << e.typeName(); }},
        {"HTTP 500", [&] { server.http().setFault(LIST, Fault::Status500, 0, 1); },
         [](const async::Any& e) { EXPECT_TRUE(e.is<rt::net::IOErrorEvent>()) << e.typeName(); }},
    };
    size_t requests = 0;
    for (const Case& c : cases) {
        c.script();
        const Outcome out = settle(MiniBannerCreator::initialize());
        ASSERT_TRUE(out.failed()) << c.what;
        c.check(out.error);
        EXPECT_FALSE(MiniBannerCreator::bannerInfos()) << c.what;
        // The count goes up by one per case, so a failure is not remembered and the next
        // initialize() asks the server again.
        EXPECT_EQ(asked(LIST), ++requests) << c.what;
    }
    serveList(R"([{"image":"a.png","url":"http://x/"}])");
    EXPECT_FALSE(settle(MiniBannerCreator::initialize()).failed());
    EXPECT_EQ(asked(LIST), requests + 1);
}

TEST_F(MiniBannerCreatorTest, AnEntryIsShownOnlyWhereItsTargetsAllow) {
    struct Case {
        const char* entry;
        bool candidate;
    };
    // An include list, when present, has to be an array naming the target, so an empty array or a
    // bare string lets nothing through. An exclude list naming the target wins over an include. An
    // absent list or a null exclude sets no limit.
    for (const Case& c : {
             Case{R"({"image":"a"})", true},
             Case{R"({"include_target":["PURRLOFT"]})", true},
             Case{R"({"include_target":["OTHER","PURRLOFT"],"exclude_target":["OTHER"]})", true},
             Case{R"({"include_target":[]})", false},
             Case{R"({"include_target":["OTHER"]})", false},
             Case{R"({"include_target":"PURRLOFT"})", false},
             Case{R"({"exclude_target":["PURRLOFT"]})", false},
             Case{R"({"include_target":["PURRLOFT"],"exclude_target":["PURRLOFT"]})", false},
             Case{R"({"exclude_target":["OTHER"]})", true},
             Case{R"({"exclude_target":null})", true},
         })
        EXPECT_EQ(MiniBannerCreator::isCandidate(rt::Json::parse(c.entry), "PURRLOFT"), c.candidate) << c.entry;
}

TEST_F(MiniBannerCreatorTest, BannersAreDrawnWithoutRepetitionAmongTheCandidates) {
    serveList(R"([{"image":"a"},{"image":"mine","exclude_target":["PURRLOFT"]},{"image":"b"},
                  {"image":"c","include_target":["PURRLOFT"]},{"image":"d","include_target":["OTHER"]}])");
    ASSERT_FALSE(settle(MiniBannerCreator::initialize()).failed());
    // Draws of 0.99, then 0.5, then 0: the last of [a b c], then the second of [a b], then a.
    std::vector<double> draws = {0.99, 0.5, 0.0};
    size_t next = 0;
    velvane::RandomUtil::setRandomSource([&] { return draws[next++ % draws.size()]; });
    // Entries for other targets are removed before the draw: 0.99 of three candidates gives index
    // 2, which is c. Among all five entries the same draw would give index 4, which is d.
    EXPECT_EQ(images(MiniBannerCreator::choiceBanner(2)), (std::vector<std::string>{"c", "b"}));
    // Starts the draws over, so the larger request repeats c and b and then adds a. Asking for 5
    // stops at the three candidates.
    next = 0;
    EXPECT_EQ(images(MiniBannerCreator::choiceBanner(5)), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(MiniBannerCreator::choiceBanner(0).asArray().size(), 0u);

    // Without the reset the kept list would answer and the new one would not be fetched.
    MiniBannerCreator::resetForTest();
    serveList(R"([{"image":"only"},{"image":"mine","exclude_target":["PURRLOFT"]}])");
    ASSERT_FALSE(settle(MiniBannerCreator::initialize()).failed());
    EXPECT_EQ(images(MiniBannerCreator::choiceBanner(2)), std::vector<std::string>{"only"});
}

TEST_F(MiniBannerCreatorTest, APictureComesFromTheStorageOnceAndThenFromItsCacheFile) {
    const rt::Value entry = rt::Json::parse(R"({"image":"neko_cafe.png","url":"http://x/"})");
    Outcome out = settle(MiniBannerCreator::getBannerImage(entry));
    ASSERT_FALSE(out.failed()) << out.error.toString();
    const auto* bitmap = out.value.tryAs<std::shared_ptr<rt::Bitmap>>();
    // Two checks in one: the value holds a bitmap pointer, and that pointer is not null.
    ASSERT_TRUE(bitmap && *bitmap);
    EXPECT_EQ((*bitmap)->width(), 326);
    EXPECT_EQ((*bitmap)->height(), 100);
    EXPECT_TRUE(rt::File::exists(VelvaneImageLoader::cacheDirectory() + "neko_cafe.png"));
    EXPECT_EQ(asked("/storage/small_banner/neko_cafe.png"), 1u);

    // The storage's copy is never asked for again while the cached one decodes.
    server.http().setFault("/storage/small_banner/neko_cafe.png", Fault::Status500);
    out = settle(MiniBannerCreator::getBannerImage(entry));
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(asked("/storage/small_banner/neko_cafe.png"), 1u);

    // A missing picture fails only its own future; a name that is no file name reaches nothing.
    for (const char* bad : {R"({"image":"missing.png"})", R"({"image":"../js/banner.json"})", R"({"url":"x"})"}) {
        out = settle(MiniBannerCreator::getBannerImage(rt::Json::parse(bad)));
        ASSERT_TRUE(out.failed()) << bad;
        EXPECT_TRUE(out.error.is<rt::net::IOErrorEvent>()) << bad;
    }
    // Joined to the picture folder, "../js/banner.json" would lead to this path. The count of 0
    // shows that the name was turned down before a request was made.
    EXPECT_EQ(asked("/storage/js/banner.json"), 0u);
}

TEST_F(MiniBannerCreatorTest, TheMarkerIsThePlatformsPrPicture) {
    const auto marker = MiniBannerCreator::createSelfAdImage();
    ASSERT_TRUE(marker && marker->texture());
    EXPECT_GT(marker->width(), 0);
    // The class is used through its static functions, and constructing one throws.
    EXPECT_THROW(MiniBannerCreator{}, rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro
