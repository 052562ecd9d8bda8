/*
 * Runs VelvaneImageLoader against a loopback server and checks what reaches the caller, the
 * network and the cache directory. A test mostly asks through get, which drives frames until one
 * callback has come; the loader either answers from a record holding url and data, or fetches,
 * decodes and writes such a record. picturesAsked tells the two paths apart by counting requests,
 * and record or hasImage shows what was kept. Damaged records are written straight to disk to
 * drive the recovery.
 */
#include "tovaro/util/image/VelvaneImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "runtime/data/Amf3.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "tovaro/RpcTestApp.h"

namespace tovaro {
namespace {

using platform_server::Fault;
using platform_server::ReceivedRequest;
using platform_server::Reply;

class VelvaneImageLoaderTest : public test::RpcTestApp {
protected:
    void SetUp() override {
        RpcTestApp::SetUp();
        // Width and height differ, so a test can tell them apart; the encoded bytes are kept to
        // compare with the cached data.
        picture = rt::Bitmap(6, 4, 0xFF336699).encodePng();
        server.http().routePrefix("GET", "/pic/", [this](const ReceivedRequest& request) {
            // Three paths give the failure cases: an empty body, a body that is no image, and a
            // 404. Other paths under /pic/ get the PNG, whatever their name.
            if (request.path == "/pic/empty") return Reply::text("");
            if (request.path == "/pic/text") return Reply::text("no picture at all");
            if (request.path == "/pic/missing") return Reply::text("Not Found", 404);
            Reply r = Reply::text(std::string(picture.begin(), picture.end()));
            r.contentType = "image/png";
            return r;
        });
    }

    struct Outcome {
        std::shared_ptr<rt::Bitmap> bitmap;
        std::optional<rt::net::IOErrorEvent> error;
        // Counts both callbacks together, so a success followed by an error shows as 2.
        int calls = 0;
        bool ended() const { return calls > 0; }
    };
    std::string url(const std::string& path) { return server.root() + path; }
    // Asks for the picture and lets the frames run until one callback has.
    Outcome get(const std::string& name, const std::string& address) {
        Outcome out;
        VelvaneImageLoader::getImage(
            name, address,
            [&out](const std::shared_ptr<rt::Bitmap>& b) {
                ++out.calls;
                out.bitmap = b;
            },
            [&out](const rt::net::IOErrorEvent& e) {
                ++out.calls;
                out.error = e;
            });
        // Callbacks come after getImage has returned, also when the answer is already in the
        // cache.
        EXPECT_EQ(out.calls, 0) << "answered inside getImage";
        EXPECT_TRUE(run([&] { return out.ended(); }));
        // A second answer would come within these frames.
        run([] { return false; }, 20);
        EXPECT_EQ(out.calls, 1);
        return out;
    }
    // As pump, each frame after the pictures being decoded are done.
    bool run(const std::function<bool()>& done, int maxFrames = 2000) {
        // done is tested first, so a met condition ends the loop before more decodes are finished.
        // Finishing them here keeps the number of frames needed independent of how fast decoding
        // runs.
        return pump([&] {
            if (done()) return true;
            VelvaneImageLoader::finishDecodesForTest();
            return false;
        }, maxFrames);
    }
    size_t picturesAsked() {
        size_t n = 0;
        for (const auto& r : server.http().received()) n += r.path.rfind("/pic/", 0) == 0;
        return n;
    }
    std::string file(const std::string& name) { return VelvaneImageLoader::cacheDirectory() + name; }
    rt::Value record(const std::string& name) { return rt::Amf3::decode(rt::File::readBytes(file(name))); }

    std::vector<uint8_t> picture;
};

TEST_F(VelvaneImageLoaderTest, APictureIsCachedWithItsAddressAndReadBackWithoutARequest) {
    const Outcome first = get("banner.png", url("pic/a.png"));
    ASSERT_TRUE(first.bitmap) << (first.error ? first.error->text : "");
    EXPECT_EQ(first.bitmap->width(), 6);
    EXPECT_EQ(first.bitmap->getPixel(0, 0), 0xFF336699u);
    EXPECT_EQ(VelvaneImageLoader::cacheDirectory(), rt::Directories::current().applicationStorageDirectory() + "mini_banner/");
    const rt::Value stored = record("banner.png");
    EXPECT_EQ(stored.get("url").asString(), url("pic/a.png"));
    EXPECT_EQ(stored.get("data").asBytes().data(), picture);
    EXPECT_TRUE(VelvaneImageLoader::hasImage("banner.png"));
    EXPECT_EQ(picturesAsked(), 1u);

    // Also when the network would fail: the record answers.
    server.http().setFault("", Fault::Status500);
    const Outcome again = get("banner.png", url("pic/a.png"));
    ASSERT_TRUE(again.bitmap);
    EXPECT_EQ(again.bitmap->height(), 4);
    EXPECT_EQ(picturesAsked(), 1u);
}

TEST_F(VelvaneImageLoaderTest, AnotherAddressUnderTheSameNameFetchesAndReplacesTheRecord) {
    get("x", url("pic/a.png"));
    // The two addresses differ in the case of one letter, which is enough to make the record
    // stale: addresses are compared exactly.
    const Outcome other = get("x", url("pic/A.png"));
    EXPECT_TRUE(other.bitmap);
    EXPECT_EQ(picturesAsked(), 2u);
    EXPECT_EQ(record("x").get("url").asString(), url("pic/A.png"));
}

TEST_F(VelvaneImageLoaderTest, ARecordThatCannotBeReadIsFetchedAgain) {
    rt::Value noUrl = rt::Value::object();
    noUrl.asObject().set("data", rt::Value::bytes(picture));
    std::vector<uint8_t> cut = rt::Amf3::encode(noUrl);
    cut.resize(cut.size() / 2);
    // The five records are cut short, arbitrary bytes, without an address, not an object, and
    // empty. The loader must treat each as absent: exactly one more request, and a good record in
    // its place.
    for (const std::vector<uint8_t>& damaged :
         {cut, std::vector<uint8_t>{0xFF, 0x00, 0x13}, rt::Amf3::encode(noUrl), rt::Amf3::encode(rt::Value("text")),
          std::vector<uint8_t>{}}) {
        rt::File::writeBytes(file("d"), damaged);
        const size_t before = picturesAsked();
        const Outcome out = get("d", url("pic/a.png"));
        EXPECT_TRUE(out.bitmap) << damaged.size();
        EXPECT_EQ(picturesAsked(), before + 1);
        EXPECT_EQ(record("d").get("url").asString(), url("pic/a.png"));
    }
}

TEST_F(VelvaneImageLoaderTest, BytesThatAreNoPictureFailAndLeaveNoRecord) {
    struct Case {
        const char* path;
        const char* text;  // the start of the failure's text
    };
    // The three failures arise at different stages: decoding the body, rejecting an empty one, and
    // the HTTP status. They reach the caller as the same event type, and the start of the text
    // tells them apart.
    for (const Case& c : {Case{"pic/text", "Cannot decode"}, Case{"pic/empty", "ArgumentError,"},
                          Case{"pic/missing", "Error #2032"}}) {
        const Outcome out = get("bad", url(c.path));
        ASSERT_TRUE(out.error) << c.path;
        EXPECT_EQ(out.error->type, rt::net::IOErrorEvent::IO_ERROR);
        EXPECT_EQ(out.error->text.rfind(c.text, 0), 0u) << c.path << ": " << out.error->text;
        EXPECT_FALSE(VelvaneImageLoader::hasImage("bad")) << c.path;
    }
    // A record whose bytes stopped decoding goes too, so the next request fetches.
    rt::Value broken = rt::Value::object();
    // This record has the right address, so it is used and then fails at decoding. The caller gets
    // that error; the loader does not fall back to a fetch within the same call.
    broken.asObject().set("data", rt::Value::bytes({1, 2, 3}));
    broken.asObject().set("url", url("pic/a.png"));
    rt::File::writeBytes(file("old"), rt::Amf3::encode(broken));
    EXPECT_TRUE(get("old", url("pic/a.png")).error);
    EXPECT_FALSE(VelvaneImageLoader::hasImage("old"));
    EXPECT_TRUE(get("old", url("pic/a.png")).bitmap);
}

TEST_F(VelvaneImageLoaderTest, AnAnswerAfterTenSecondsLosesToTheTimeOutAndIsNeitherCachedNorDecoded) {
    server.http().setFault("/pic/slow.png", Fault::Hold);
    Outcome out;
    // getImage is called directly, because get would run frames until an answer came and leave no
    // control over the clock.
    VelvaneImageLoader::getImage("slow", url("pic/slow.png"), [&](const std::shared_ptr<rt::Bitmap>&) { ++out.calls; },
                                 [&](const rt::net::IOErrorEvent& e) {
                                     ++out.calls;
                                     out.error = e;
                                 });
    // The request must have reached the server before time moves on, so that the time-out hits a
    // request in flight.
    ASSERT_TRUE(pump([&] { return picturesAsked() == 1; }));
    headless->advanceSeconds(9.9, 100);
    EXPECT_EQ(out.calls, 0);
    // 9.9 + 0.2 is 10.1 seconds, just past the limit of ten.
    headless->advanceSeconds(0.2, 100);
    ASSERT_EQ(out.calls, 1);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->text, "request timeout");
    EXPECT_EQ(http->numPending(), 0u);
    // The late answer is let go now and must find nobody waiting: no second callback and no file.
    server.http().releaseHeld();
    run([] { return false; }, 50);
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(VelvaneImageLoader::hasImage("slow"));
}

TEST_F(VelvaneImageLoaderTest, ANameThatIsNoPlainFileNameFailsWithoutTouchingTheFileSystem) {
    const std::string dataDir = headless->dataDir();
    const auto filesNow = [&] {
        size_t n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dataDir)) n += e.is_regular_file();
        return n;
    };
    const size_t before = filesNow();
    // Empty and dot names, both separators and control characters are refused, as is one byte over
    // the limit. The length 3 is given because a C string would end at the null byte.
    for (const std::string& name : {std::string(""), std::string("."), std::string(".."), std::string("../x"),
                                    std::string("../../escape.png"), std::string("a/b"), std::string("a\\b"),
                                    std::string("a\0b", 3), std::string("line\nbreak"), std::string("del\x7f"),
                                    std::string(VelvaneImageLoader::MAX_NAME_BYTES + 1, 'n')}) {
        const Outcome out = get(name, url("pic/a.png"));
        EXPECT_TRUE(out.error) << name;
        EXPECT_FALSE(VelvaneImageLoader::hasImage(name)) << name;
    }
    EXPECT_EQ(picturesAsked(), 0u);
    EXPECT_EQ(filesNow(), before);
    // Even the directory is absent, so a refused name does not cause it to be created.
    EXPECT_FALSE(std::filesystem::exists(VelvaneImageLoader::cacheDirectory()));
    // A name of exactly MAX_NAME_BYTES is still accepted, which fixes the limit from the other
    // side.
    EXPECT_TRUE(get(std::string(VelvaneImageLoader::MAX_NAME_BYTES, 'n'), url("pic/a.png")).bitmap);
}

}  // namespace
}  // namespace tovaro
