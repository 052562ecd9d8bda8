/*
 * Scene changes are driven through the director, and the static banner state of
 * AdManagerWithBalances is read after them. The small AdScene subclasses differ in their refresh
 * settings and listeners, so a changed result can be traced to one override. Since the state
 * belongs to the manager and not to a scene, it carries over from one scene to the next, and the
 * order of run, push, pop and step in a test is part of what it checks.
 */
#include "tovaro/ad/AdScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "velvane/Director.h"

namespace tovaro::test {
namespace {

class BannerScene : public AdScene {
public:
    BannerScene() = default;

protected:
    void initDisplay() override {}
};

class RefreshingScene : public AdScene {
public:
    RefreshingScene() = default;

protected:
    void initDisplay() override {}
    bool isNeedAdRefresh() const override { return true; }
    bool enableAutoRefresh() const override { return true; }
    double refreshInterval() const override { return 2; }
};

// Notes whether the banner already shows when each of its listeners runs.
class ListeningScene : public AdScene {
public:
    ListeningScene() = default;
    // Holds one entry for each listener run, in the order they ran, so the expected {true, true}
    // also proves that neither listener ran twice.
    std::vector<bool> seen;

protected:
    void initDisplay() override {
        sigSceneActive().add([this](const velvane::ScenePtr&) { seen.push_back(AdManagerWithBalances::isShowBanner()); });
    }
    void initAfterDisplay() override {
        sigSceneActive().add([this](const velvane::ScenePtr&) { seen.push_back(AdManagerWithBalances::isShowBanner()); });
    }
};

using AdSceneTest = PlatformSceneTestApp;

TEST_F(AdSceneTest, APlatformScenesBannerStepRunsBeforeEveryListenerItAdds) {
    auto scene = velvane::make<ListeningScene>();
    director().run(scene);
    EXPECT_EQ(scene->seen, (std::vector<bool>{true, true}));
}

TEST_F(AdSceneTest, TheBannerFollowsTheKindOfTheNextScene) {
    director().run(velvane::make<BannerScene>());
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    ASSERT_TRUE(AdManagerWithBalances::blackStrip());
    EXPECT_EQ(AdManagerWithBalances::blackStrip()->y(), 430);
    EXPECT_EQ(AdManagerWithBalances::blackStrip()->height(), 50);

    // AdScene to AdScene: never hidden on the way.
    bool hiddenBetween = false;
    // The flag gathers with |= because a banner hidden and shown again would pass the checks at
    // both ends of the push.
    director().sigStartSceneTransition().add([&] { hiddenBetween |= !AdManagerWithBalances::isShowBanner(); });
    director().pushScene(velvane::make<BannerScene>());
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    step(2);
    EXPECT_FALSE(hiddenBetween);
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());

    // To a plain scene: hidden at once.
    director().pushScene(velvane::make<PlainScene>());
    EXPECT_FALSE(AdManagerWithBalances::isShowBanner());
    step(2);
    EXPECT_FALSE(AdManagerWithBalances::isShowBanner());

    // Back to an AdScene: its activation asks for the banner again.
    director().popScene();
    step(2);
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
}

TEST_F(AdSceneTest, RefreshingScenesRefreshOnActivationAndOnTheAnimationClock) {
    start("Linux 5.10");
    director().run(velvane::make<BannerScene>());
    ASSERT_EQ(ads->banners.size(), 1u);
    auto& view = *ads->banners[0];
    ASSERT_EQ(view.loads.size(), 1u);
    // The load is answered before the next scene is pushed, so the second load counted below comes
    // from that scene's activation and not from an unfinished first one.
    view.answerLoaded();
    step(2);
    ASSERT_TRUE(AdManagerWithBalances::isShowBanner());
    director().pushScene(velvane::make<RefreshingScene>());
    step(2);
    EXPECT_EQ(view.loads.size(), 2u);
    // With an interval of 2 s, 4.1 s has room for two refreshes, which takes the count from 2 to
    // 4.
    headless->advanceSeconds(4.1);
    EXPECT_EQ(view.loads.size(), 4u);
    director().popScene();
    step(2);
    // The scene returned to leaves refreshing at its default. Another 4.1 s keeps the count at 4,
    // so the popped scene's refreshes have ended with it.
    headless->advanceSeconds(4.1);
    EXPECT_EQ(view.loads.size(), 4u);
}

TEST_F(AdSceneTest, TheSwitchOffShowsNothing) {
    AdManagerWithBalances::SHOW_AD = false;
    director().run(velvane::make<BannerScene>());
    EXPECT_FALSE(AdManagerWithBalances::isShowBanner());
    EXPECT_FALSE(AdManagerWithBalances::blackStrip());
}

}  // namespace
}  // namespace tovaro::test
