/*
 * Drives the static holder of the fever animation through loading, disposal, retries and giving
 * up. The fixture counts the complete and fail signals, while advance moves time forward so that
 * conversions and retries can run. The asset, the failed state and the retry count belong to the
 * holder rather than to a single load, so the order of the calls within a test matters.
 */
#include "purrloft/resources/OccurFeverAnimAssetHolder.h"

#include <gtest/gtest.h>

#include "AnimHolderFixture.h"
#include "runtime/anim/VectorAnimClip.h"

namespace purrloft {
namespace {

class OccurFeverAnimAssetHolderTest : public test::AnimHolderFixture {
protected:
    void SetUp() override {
        AnimHolderFixture::SetUp();
        OccurFeverAnimAssetHolder::sigCompleteLoading().add([this] { ++completes; });
        OccurFeverAnimAssetHolder::sigFailLoading().add([this] { ++failures; });
    }
    int completes = 0, failures = 0;
};

TEST_F(OccurFeverAnimAssetHolderTest, HoldsTheOneFeverAnimationUntilDisposed) {
    // True although nothing has been started: isLoading means that there is neither an asset nor a
    // final failure, not that work is under way.
    EXPECT_TRUE(OccurFeverAnimAssetHolder::isLoading());
    // Disposing an empty holder must do no harm to the load that follows.
    OccurFeverAnimAssetHolder::dispose();
    OccurFeverAnimAssetHolder::startLoad();
    advance(0.1);
    const auto asset = OccurFeverAnimAssetHolder::asset();
    ASSERT_NE(asset, nullptr);
    EXPECT_FALSE(OccurFeverAnimAssetHolder::isLoading());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(asset->numFrames(), 48);
    EXPECT_EQ(asset->frameRate(), 24);
    EXPECT_EQ(asset->createClip(24)->clipWidth(), 560);
    OccurFeverAnimAssetHolder::dispose();
    // The local pointer keeps the object alive after the holder has let go of it, so its disposed
    // flag can be read.
    EXPECT_TRUE(asset->isDisposed());
    EXPECT_EQ(OccurFeverAnimAssetHolder::asset(), nullptr);
    EXPECT_TRUE(OccurFeverAnimAssetHolder::isLoading());
}

// The asset still arrives after the dispose, so a caller that disposes during a load has to
// dispose again later to release it.
TEST_F(OccurFeverAnimAssetHolderTest, ADisposeDuringTheConversionDoesNotStopIt) {
    OccurFeverAnimAssetHolder::startLoad();
    OccurFeverAnimAssetHolder::dispose();
    advance(0.1);
    EXPECT_NE(OccurFeverAnimAssetHolder::asset(), nullptr);
}

TEST_F(OccurFeverAnimAssetHolderTest, RetriesAreSharedByEveryFeverOfTheRunAndNeverReported) {
    rt::VectorAnimConverter::injectFailures(5);
    OccurFeverAnimAssetHolder::startLoad();
    // Long enough for the five injected failures and the sixth attempt, which succeeds.
    advance(7);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(OccurFeverAnimAssetHolder::retryCount(), 5);
    OccurFeverAnimAssetHolder::dispose();

    // The earlier load used up five retries and dispose did not give them back, so a single
    // failure now ends in the alert and the fail signal.
    rt::VectorAnimConverter::injectFailures(1);
    OccurFeverAnimAssetHolder::startLoad();
    advance(0.1);
    EXPECT_EQ(alerts, (std::vector<std::string>{"エラー|OccurFeverのアニメデータの詠み込みに失敗しました。|OK"}));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(OccurFeverAnimAssetHolder::isFailed());
    EXPECT_FALSE(OccurFeverAnimAssetHolder::isLoading());
    // Leaves time for a stray retry to show up; completes would then rise to 2.
    advance(2);
    EXPECT_EQ(completes, 1) << "no attempt of its own after giving up";
    EXPECT_TRUE(reports().empty());

    // The next fever starts afresh from the failed state.
    OccurFeverAnimAssetHolder::startLoad();
    EXPECT_FALSE(OccurFeverAnimAssetHolder::isFailed());
    advance(0.1);
    EXPECT_EQ(completes, 2);
}

}  // namespace
}  // namespace purrloft
