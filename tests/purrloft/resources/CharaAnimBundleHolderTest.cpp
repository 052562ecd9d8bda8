/*
 * Follows the resident animation bundle from the start of loading to success, retry or final
 * failure. Loading is asynchronous: a test starts it, advances the manual clock and then reads the
 * holder's state, its signals, the posted reports and the recorded alerts. Failures are injected
 * into the converter ahead of the load. The holder and the converter keep static state, so the
 * fixture resets both between tests.
 */
#include "purrloft/resources/CharaAnimBundleHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimHolderFixture.h"
#include "purrloft/resources/AssetCatalogue.h"
#include "runtime/anim/VectorAnimClip.h"
#include "support/TempDir.h"

namespace purrloft {
namespace {

struct Kind {
    int id;
    std::string english, action;
    bool walks, appear, talk;
    // Builds the clip names a kind must have. English name mohi with action mohikan, walking,
    // appearing and talking, gives mohi, walk_mohikan_right, walk_mohikan_left, appear_mohikan and
    // talk_mohikan; a kind that does not walk gets one stop_ clip in place of the two walks.
    std::vector<std::string> clipIds() const {
        std::vector<std::string> ids{english};
        if (walks) {
            ids.push_back("walk_" + action + "_right");
            ids.push_back("walk_" + action + "_left");
        } else {
            ids.push_back("stop_" + action);
        }
        if (appear) ids.push_back("appear_" + action);
        if (talk) ids.push_back("talk_" + action);
        return ids;
    }
};
#define PURRLOFT_KIND_ROW(id, english, action, walks, appear, talk) Kind{id, #english, #action, walks != 0, appear != 0, talk != 0},
const std::vector<Kind> KINDS{PURRLOFT_RESIDENT_KINDS(PURRLOFT_KIND_ROW)};

class CharaAnimBundleHolderTest : public test::AnimHolderFixture {
protected:
    void SetUp() override {
        AnimHolderFixture::SetUp();
        CharaAnimBundleHolder::sigCompleteLoading().add([this] { ++completes; });
        CharaAnimBundleHolder::sigFailLoading().add([this] { ++failures; });
    }
    int completes = 0, failures = 0;
};

TEST_F(CharaAnimBundleHolderTest, TwoFailuresThenSuccessReportTwoRetriesAndCompleteOnce) {
    rt::VectorAnimConverter::injectFailures(2);
    CharaAnimBundleHolder::startLoad();
    EXPECT_TRUE(CharaAnimBundleHolder::isLoading());
    // Half a second takes in the first attempt but not the second, so one failure is reported; the
    // next three seconds cover the second failure and the success.
    advance(0.5);
    EXPECT_EQ(reports(), (std::vector<std::string>{"CharaAnimBundleHolder convert retry=1"}));
    EXPECT_EQ(completes, 0);
    advance(3);
    EXPECT_EQ(reports(),
              (std::vector<std::string>{"CharaAnimBundleHolder convert retry=1", "CharaAnimBundleHolder convert retry=2"}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(alerts.empty());
    EXPECT_NE(CharaAnimBundleHolder::charaBundle(), nullptr);
    EXPECT_FALSE(CharaAnimBundleHolder::isLoading());
    EXPECT_EQ(CharaAnimBundleHolder::retryCount(), 2);
}

TEST_F(CharaAnimBundleHolderTest, SixFailuresShowTheAlertOnceAndMakeNoSeventhAttempt) {
    // Seven failures are prepared for six attempts. The one left over proves that no seventh
    // attempt ran, which would have used it up.
    rt::VectorAnimConverter::injectFailures(7);
    CharaAnimBundleHolder::startLoad();
    advance(12);
    // Only retries are reported: the sixth failure has no retry after it and raises the alert
    // instead.
    EXPECT_EQ(reports().size(), 5u);
    EXPECT_EQ(reports().back(), "CharaAnimBundleHolder convert retry=5");
    EXPECT_EQ(alerts, (std::vector<std::string>{"エラー|アニメデータの詠み込みに失敗しました。|OK"}));
    EXPECT_EQ(rt::VectorAnimConverter::pendingInjectedFailures(), 1) << "six attempts in all";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completes, 0);
    // The failed state: nobody waits for a bundle that will not come.
    EXPECT_TRUE(CharaAnimBundleHolder::isFailed());
    EXPECT_FALSE(CharaAnimBundleHolder::isLoading());
    EXPECT_EQ(CharaAnimBundleHolder::charaBundle(), nullptr);
    advance(5);
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(CharaAnimBundleHolderTest, AMissingArchiveIsRetriedAndEndsInTheAlert) {
    // The app from SetUp has the normal assets, so it is torn down and started again with an empty
    // folder. The reset drops the listeners as well, hence the failure listener is added anew; the
    // framework's own TearDown cleans up the second app.
    TearDown();
    rt::test::TempDir emptyAssets;
    rt::AppOptions options;
    options.assetsDir = emptyAssets.path();
    start(options);
    CharaAnimBundleHolder::sigFailLoading().add([this] { ++failures; });
    CharaAnimBundleHolder::startLoad();
    advance(8);
    EXPECT_EQ(reports().size(), 5u);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(failures, 1);
}

TEST_F(CharaAnimBundleHolderTest, TheFirstGamesBundleHoldsEveryClipOfItsKindsOnly) {
    CharaAnimBundleHolder::startLoad();
    advance(0.1);
    const auto bundle = CharaAnimBundleHolder::charaBundle();
    ASSERT_NE(bundle, nullptr);
    // Checks both directions: first-game kinds must have every clip and the later kinds none.
    for (const auto& kind : KINDS)
        for (const auto& id : kind.clipIds())
            EXPECT_EQ(bundle->hasAnimation(id), kind.id < PURRLOFT_FIRST_GAME_RESIDENT_KINDS) << id;
    for (const char* id : {"walk_mohikan_right", "walk_mohikan_left", "appear_mohikan", "talk_mohikan", "mohi",
                           "stop_kurage", "talk_kurage", "kurage", "stop_daruma"})
        EXPECT_TRUE(bundle->hasAnimation(id)) << id;
    for (const char* id : {"walk_mohi_right", "stop_mohikan", "appear_kurage", "appear_daruma", "talk_daruma"})
        EXPECT_FALSE(bundle->hasAnimation(id)) << id;
}

TEST_F(CharaAnimBundleHolderTest, ReloadInTheSecondGameWaitsForTheSecondGamesBundle) {
    CharaAnimBundleHolder::startLoad();
    advance(0.1);
    const auto first = CharaAnimBundleHolder::charaBundle();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->hasAnimation("kameru"));
    secondGame = true;
    // One failure holds the reload in its loading state long enough to look at it.
    rt::VectorAnimConverter::injectFailures(1);
    advance(0.1);
    CharaAnimBundleHolder::reload();
    // The old bundle is disposed as soon as reload is called, before the new one is there. The
    // local pointer keeps the object itself alive for this check.
    EXPECT_TRUE(first->isDisposed());
    EXPECT_TRUE(CharaAnimBundleHolder::isLoading());
    EXPECT_EQ(CharaAnimBundleHolder::retryCount(), 0);
    advance(0.1);
    EXPECT_EQ(CharaAnimBundleHolder::retryCount(), 1);
    EXPECT_TRUE(CharaAnimBundleHolder::isLoading());
    advance(1.5);
    const auto second = CharaAnimBundleHolder::charaBundle();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(completes, 2);
    for (const auto& kind : KINDS)
        for (const auto& id : kind.clipIds()) EXPECT_TRUE(second->hasAnimation(id)) << id;
}

TEST_F(CharaAnimBundleHolderTest, ResidentClipsShareOneBoxAtHalfSize) {
    CharaAnimBundleHolder::startLoad();
    advance(0.1);
    const auto bundle = CharaAnimBundleHolder::charaBundle();
    ASSERT_NE(bundle, nullptr);
    // All clips share one 96 by 108 box, which at half scale gives the 48 by 54 checked below.
    for (const auto& id : bundle->ids()) {
        const auto animation = bundle->getAnimation(id);
        EXPECT_EQ(animation->width(), 96) << id;
        EXPECT_EQ(animation->height(), 108) << id;
        EXPECT_EQ(animation->frameRate(), 12) << id;
    }
    auto clip = bundle->createClip("walk_mokopi_left");
    clip->setScale(0.5);
    EXPECT_DOUBLE_EQ(clip->width(), 48);
    EXPECT_DOUBLE_EQ(clip->height(), 54);
    EXPECT_FALSE(bundle->getAnimation("appear_hige")->loop()) << "an appearance plays once and stays";
}

}  // namespace
}  // namespace purrloft
