/*
 * Feeds archives to rt::VectorAnimConverter and checks when and how the answer comes back. A
 * result is held until the next stepped frame, which signals either complete or error once; the
 * fixture's log keeps both in order of arrival. A converter takes one archive and has to be owned
 * by a shared_ptr, so the tests create it with make_shared and keep it until that frame has run.
 */
#include "runtime/anim/VectorAnimConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimArchiveFixture.h"
#include "runtime/anim/VectorAnimClip.h"
#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"

namespace {

class VectorAnimConverterTest : public ::testing::Test {
protected:
    // Injected failures belong to the class and not to one converter, so a test that left some
    // unused would pass them on to the next.
    void TearDown() override { rt::VectorAnimConverter::resetForTest(); }

    // Records what the converter reports.
    std::shared_ptr<rt::VectorAnimConverter> converter() {
        auto c = std::make_shared<rt::VectorAnimConverter>();
        // Both slots capture the fixture and not the converter, so they create no ownership cycle
        // and a test can let its converter go.
        c->sigComplete().add([this] { log.push_back("complete"); });
        c->sigError().add([this](const std::string& m) { log.push_back("error " + m); });
        return c;
    }

    rt::test::HeadlessApp h;
    std::vector<std::string> log;
};

TEST_F(VectorAnimConverterTest, ABundleArrivesOnTheNextFrameNotWithinTheCall) {
    h.stepFrame();
    auto c = converter();
    c->convertBundle(animtest::twoAnimationArchive(), "two.zip");
    EXPECT_TRUE(c->isConverting());
    EXPECT_EQ(c->bundle(), nullptr);
    EXPECT_TRUE(log.empty());
    h.stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(c->isConverting());
    ASSERT_NE(c->bundle(), nullptr);
    EXPECT_EQ(c->bundle()->ids(), (std::vector<std::string>{"slide", "still"}));
    EXPECT_EQ(c->asset(), nullptr);
    h.stepFrames(3);
    EXPECT_EQ(log.size(), 1u) << "reported once";

    // The sheet keeps the archive's PNG, not a second copy of its pixels, once the renderer let
    // them go; they come back the same.
    const auto& sheet = c->bundle()->sheet()->base();
    // Copied before the release, since the comparison below needs the old values and not a
    // reference into the buffer that is given up.
    const std::vector<uint8_t> pixels = sheet->pixels();
    sheet->releasePixels();
    EXPECT_FALSE(sheet->holdsPixels());
    EXPECT_EQ(sheet->pixels(), pixels);
}

TEST_F(VectorAnimConverterTest, ASingleAnimationIsTheArchivesFirst) {
    auto c = converter();
    c->convertSingle(animtest::twoAnimationArchive());
    h.stepFrame();
    ASSERT_NE(c->asset(), nullptr);
    EXPECT_EQ(c->asset()->id(), "slide");
    // convertSingle fills asset() and leaves bundle() null, convertBundle does the reverse, so a
    // caller has to read the getter that fits its call.
    EXPECT_EQ(c->bundle(), nullptr);
    EXPECT_EQ(c->asset()->createClip()->numLayers(), 2);
}

TEST_F(VectorAnimConverterTest, FailuresArriveTheSameWayWithTheirMessage) {
    auto bad = converter();
    bad->convertBundle(animtest::bytesOf("garbage"), "bad.zip");
    auto empty = converter();
    auto description = animtest::twoPartDescription();
    // An empty list is well-formed, but leaves convertSingle without a first animation to hand
    // out, which is reported as an error.
    description["animations"] = nlohmann::json::array();
    empty->convertSingle(animtest::archiveOf(description), "empty.zip");
    EXPECT_TRUE(log.empty());
    // One frame delivers both failures, in the order in which the conversions were asked for.
    h.stepFrame();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "error animation archive bad.zip is not a zip archive");
    EXPECT_EQ(log[1], "error the animation archive holds no animation");
    EXPECT_EQ(bad->bundle(), nullptr);
    EXPECT_EQ(empty->asset(), nullptr);
}

TEST_F(VectorAnimConverterTest, InjectedFailuresComeFirstThenConversionsSucceed) {
    rt::VectorAnimConverter::injectFailures(2, "no memory");
    std::vector<std::shared_ptr<rt::VectorAnimConverter>> keep;
    for (int i = 0; i < 3; ++i) {
        keep.push_back(converter());
        keep.back()->convertBundle(animtest::twoAnimationArchive());
    }
    // Failures are used up by the calls and not at delivery: the first two calls took one each, so
    // none is left although no frame has run yet.
    EXPECT_EQ(rt::VectorAnimConverter::pendingInjectedFailures(), 0);
    h.stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"error no memory", "error no memory", "complete"}));
}

TEST_F(VectorAnimConverterTest, AConverterDroppedBeforeDeliveryReportsNothing) {
    {
        // The block ends with the last reference gone and the result not yet delivered. A delivery
        // that kept the converter alive would still log "complete".
        auto c = converter();
        c->convertBundle(animtest::twoAnimationArchive());
    }
    h.stepFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(VectorAnimConverterTest, OneConverterConvertsOneArchiveAndNeedsSharedOwnership) {
    auto c = converter();
    c->convertBundle(animtest::twoAnimationArchive());
    // The first conversion is still waiting at this point. The refused call must not disturb it,
    // so its single entry is in the log after the frame.
    EXPECT_THROW(c->convertBundle(animtest::twoAnimationArchive()), rt::IllegalOperationError);
    // An object on the stack has no shared_ptr behind it, so the call is refused at once instead
    // of failing at delivery.
    rt::VectorAnimConverter plain;
    EXPECT_THROW(plain.convertBundle(animtest::twoAnimationArchive()), rt::IllegalOperationError);
    h.stepFrame();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(VectorAnimConverterTest, AListenerMayDropTheConverterItListensTo) {
    auto c = std::make_shared<rt::VectorAnimConverter>();
    bool done = false;
    c->sigComplete().add([&] {
        // Gives up the test's only reference from inside the converter's own signal, so the
        // delivery has to hold one until the slot has returned. done is set after the reset to
        // show that the slot ran to its end.
        c.reset();
        done = true;
    });
    c->convertBundle(animtest::twoAnimationArchive());
    h.stepFrame();
    EXPECT_TRUE(done);
    EXPECT_EQ(c, nullptr);
}

}  // namespace
