/*
 * Checks which banner the balanced manager picks, when it loads or shows it, and how it falls back
 * to the house banner. startOn() begins a run on a platform and show() asks for a banner; the test
 * then plays the network by answering on the recorded view, followed by step() so that the answer
 * takes effect. Server weights arrive by a detour: serverWeights() has the application record
 * fetched, and the run begun by the next startOn() uses them. Being chosen and being visible are
 * separate states, so the tests check both.
 */
#include "tovaro/ad/AdManagerWithBalances.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Quad.h"
#include "runtime/native/AdTypes.h"
#include "tovaro/ad/AdManager.h"
#include "tovaro/ad/AdSelfBanner.h"
#include "tovaro/ad/AdTestApp.h"
#include "tovaro/ad/AdmobBanner.h"
#include "tovaro/appli/ApplicationsService.h"
#include "tovaro/util/AdmobInitializer.h"

namespace tovaro::test {
namespace {

using nlohmann::json;

class AdManagerWithBalancesTest : public AdTestApp {
protected:
    // The record's weights as the server sends them; a fetch as at start-up.
    void serverWeights(json ad) {
        // Only the ad part of the default record is replaced. Waiting for the callback makes sure
        // the fetch is over before a test begins its next run.
        json record = platform_server::PlatformServer::defaultApplication("PURRLOFT", server.root());
        record["ad"] = std::move(ad);
        server.setApplication("PURRLOFT", record);
        bool done = false;
        std::make_shared<ApplicationsService>()->initApplication([&](const std::shared_ptr<Application>&) { done = true; });
        ASSERT_TRUE(pump([&] { return done; }));
    }
    // Tells only what is chosen, not what is on the stage; false as well while there is no source,
    // since casting a null pointer gives null.
    static bool isHouseBanner() {
        return dynamic_cast<AdSelfBanner*>(AdManagerWithBalances::currentSource().get()) != nullptr;
    }
    // The house banner's button on top of the stage, or null.
    rt::DisplayObject* houseButton() {
        auto* house = dynamic_cast<AdSelfBanner*>(AdManagerWithBalances::currentSource().get());
        // A chosen house banner may still be hidden, and then its button is not a child of the
        // stage. That is why this can be null while isHouseBanner() is true.
        if (!house || !house->button() || house->button()->parent() != &stage()) return nullptr;
        return house->button().get();
    }
};

TEST_F(AdManagerWithBalancesTest, WithoutCacheOrReplyAPhoneTriesAdMobAndTheDesktopShowsTheHouseBanner) {
    struct Case {
        const char* os;
        const char* unit;
    };
    for (const Case& c : {Case{ANDROID, "banner-android"}, Case{IPHONE, "banner-ios"}}) {
        SCOPED_TRACE(c.os);
        // Begins a new run, so the second round counts its banners from none again and expects
        // one, not two.
        startOn(c.os);
        AdManagerWithBalances::show();
        ASSERT_EQ(ads->banners.size(), 1u);
        auto& view = *ads->banners[0];
        EXPECT_EQ(view.adUnitId, c.unit);
        EXPECT_EQ(view.horizontal, rt::native::AdHorizontalAlign::CENTER);
        EXPECT_EQ(view.vertical, rt::native::AdVerticalAlign::BOTTOM);
        EXPECT_EQ(ads->initializedWith, std::vector<std::string>{c.unit});
        EXPECT_EQ(view.loads.size(), 1u);
        // A show while the load is out asks for nothing more.
        AdManagerWithBalances::show();
        EXPECT_EQ(view.loads.size(), 1u);
        // Asking is not showing: the banner counts as shown only after the advert has arrived and
        // a frame has passed.
        EXPECT_FALSE(AdManagerWithBalances::isShowBanner());
        view.answerLoaded();
        step();
        EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
        EXPECT_TRUE(view.visible);
        ASSERT_TRUE(AdManagerWithBalances::blackStrip());
        // The strip starts where a banner 50 high has to start to end at the stage's lower edge:
        // 480 - 50 = 430.
        EXPECT_EQ(AdManagerWithBalances::blackStrip()->y(), 430);
    }
    startOn("Desktop");
    AdManagerWithBalances::show();
    // The desktop does not even make an AdMob view, so the house banner is up within the same
    // call, without a step.
    EXPECT_TRUE(ads->banners.empty());
    EXPECT_TRUE(isHouseBanner());
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    ASSERT_TRUE(houseButton());
    EXPECT_EQ(houseButton()->y(), 430);
    EXPECT_EQ(houseButton()->height(), 50);
}

TEST_F(AdManagerWithBalancesTest, TheServersWeightsReachTheChooserThroughTheCacheFromTheNextRun) {
    startOn(ANDROID);
    AdManagerWithBalances::show();
    ASSERT_EQ(ads->banners.size(), 1u);
    // Weights that arrive after the first request leave the running chooser as it was.
    serverWeights({{"android", {{"adMob", 0}}}, {"ios", {{"adMob", 100}}}});
    // AdMob was still tried in this run although its new weight is 0; only its failure brings the
    // house banner.
    ads->banners[0]->answerFailed();
    step();
    EXPECT_TRUE(isHouseBanner());

    startOn(ANDROID);
    // The weight of 100 for iOS must not count here: each platform reads its own entry.
    AdManagerWithBalances::show();
    EXPECT_TRUE(ads->banners.empty()) << "weight 0: AdMob is not tried this run";
    EXPECT_TRUE(isHouseBanner());

    // A negative weight counts like 0, so no AdMob view is made. A fraction such as 100.9 is
    // accepted as a weight, so one is.
    for (const json& weight : {json(-3), json(100.9)}) {
        serverWeights({{"android", {{"adMob", weight}}}});
        startOn(ANDROID);
        AdManagerWithBalances::show();
        EXPECT_EQ(ads->banners.size(), weight.get<double>() > 0 ? 1u : 0u) << weight;
    }
}

TEST_F(AdManagerWithBalancesTest, ANetworkIsTriedOnceARunAndTheHouseBannerOpensTheGameList) {
    startOn(IPHONE);
    AdManagerWithBalances::show();
    // The recorder keeps the view after the manager has let it go, which is why destroyed can
    // still be read further down.
    auto& view = *ads->banners.at(0);
    view.answerLoaded();
    step();
    ASSERT_TRUE(AdManagerWithBalances::isShowBanner());
    // A later refresh that fails gives AdMob up for the rest of the run.
    AdManagerWithBalances::showOrRefresh();
    EXPECT_EQ(view.loads.size(), 2u);
    view.answerFailed(rt::native::AdEvent::ERROR_CODE_NETWORK_ERROR);
    step();
    EXPECT_TRUE(view.destroyed);
    EXPECT_TRUE(isHouseBanner());
    // A banner was wanted when the refresh failed, so the house banner takes the place at once,
    // without another show().
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    AdManagerWithBalances::hide();
    EXPECT_FALSE(houseButton());
    AdManagerWithBalances::show();
    // Still the one view from the start: after its failure AdMob is not tried again by a later
    // show().
    EXPECT_EQ(ads->banners.size(), 1u);
    ASSERT_TRUE(houseButton());

    // Bounds in stage coordinates, as the tap is given on the stage and not inside the button.
    const rt::Rectangle r = houseButton()->getBounds(&stage());
    headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], server.root() + "?utm_source=PURRLOFT&utm_medium=TovaroAppli#/gamelist");
    bool page = false;
    rt::net::Request request;
    // Fetches the opened address to prove that it leads to a real page. What follows "#" stays
    // with the browser, so the heading has to be in the page the server sends.
    request.url = opened[0];
    http->request(request, [&](const rt::net::Response& res) {
        page = res.succeeded() && res.text().find("ゲーム一覧") != std::string::npos;
    });
    EXPECT_TRUE(pump([&] { return page; }));
}

TEST_F(AdManagerWithBalancesTest, FailuresAndAdvertsThatComeWhileHiddenWaitForTheNextShow) {
    startOn(ANDROID);
    AdManagerWithBalances::show();
    AdManagerWithBalances::hide();
    // An advert that arrives while no scene wants a banner stays hidden, and the next show puts
    // it up without a new load.
    auto& view = *ads->banners.at(0);
    view.answerLoaded();
    step();
    // The answer is kept but must not put a banner over a scene that has hidden it.
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(AdManagerWithBalances::isShowBanner());
    AdManagerWithBalances::show();
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    EXPECT_EQ(view.loads.size(), 1u);

    // A view that lost its advert loads a new one when shown again.
    AdManagerWithBalances::hide();
    // The view now throws when it is shown, which stands for a lost advert: the manager answers
    // with a second load instead of moving on to the house banner.
    view.throwOnShow = true;
    AdManagerWithBalances::show();
    EXPECT_EQ(view.loads.size(), 2u);
    view.throwOnShow = false;

    // A failure while hidden moves on, but the house banner waits for the next show.
    AdManagerWithBalances::hide();
    // Answers the second load, the one begun by the failed show.
    view.answerFailed();
    step();
    EXPECT_TRUE(isHouseBanner());
    EXPECT_FALSE(houseButton());
    EXPECT_FALSE(AdManagerWithBalances::isShowBanner());
    AdManagerWithBalances::show();
    EXPECT_TRUE(houseButton());
}

TEST_F(AdManagerWithBalancesTest, ABannerThatFailsInsideItsShowMovesOnAtOnce) {
    startOn(ANDROID);
    ads->supported = false;  // the AdMob banner cannot make its view and fails in show()
    AdManagerWithBalances::show();
    // No step comes before this, so the change to the house banner happens inside the same show()
    // call.
    EXPECT_TRUE(isHouseBanner());
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    EXPECT_TRUE(houseButton());
}

TEST_F(AdManagerWithBalancesTest, TheSwitchesKeepEveryBannerAway) {
    // This switch stops the manager before it chooses anything, so there is neither a source nor a
    // black strip.
    AdManagerWithBalances::SHOW_AD = false;
    AdManagerWithBalances::show();
    EXPECT_FALSE(AdManagerWithBalances::blackStrip());
    EXPECT_FALSE(AdManagerWithBalances::currentSource());
    AdManagerWithBalances::SHOW_AD = true;
    // The older manager's switch acts later: the house banner is chosen, but its button stays off
    // the stage.
    AdManager::SHOW_AD = false;
    AdManagerWithBalances::show();
    EXPECT_TRUE(isHouseBanner());
    EXPECT_FALSE(houseButton());
}

TEST_F(AdManagerWithBalancesTest, TheOlderManagerTakesItsFixedOrderOnce) {
    startOn(ANDROID);
    AdManager::show();
    ASSERT_EQ(ads->banners.size(), 1u);
    // The fixed order is AdMob first and the house banner after its failure, with no weights
    // involved.
    ads->banners[0]->answerFailed();
    step();
    ASSERT_TRUE(AdManager::currentBanner());
    EXPECT_TRUE(dynamic_cast<AdSelfBanner*>(AdManager::currentBanner().get()));
    // Both managers are used through their static functions only, and making an object of either
    // is an error.
    EXPECT_THROW(AdManager{}, rt::IllegalOperationError);
    EXPECT_THROW(AdManagerWithBalances{}, rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro::test
