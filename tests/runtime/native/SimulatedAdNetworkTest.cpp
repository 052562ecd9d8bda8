/*
 * Exercises simulated banners, interstitials and rewarded videos on a small headless stage.
 * Settings given to start() script whether loads and shows succeed and how long a load takes. The
 * usual path is to create an ad object, record its events, load it, step frames until it reports
 * loaded, show it, and tap one of its buttons to close it. Events arrive on later frames and not
 * inside load(), and the fixture collects those of all recorded objects in one list.
 */
#include "runtime/native/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "runtime/native/AdVolumeExtension.h"
#include "runtime/native/SimulatedBannerView.h"
#include "runtime/native/SimulatedInterstitial.h"
#include "runtime/native/SimulatedRewardedVideo.h"
#include "support/HeadlessApp.h"

namespace {

using rt::native::AdEvent;
using rt::native::AdEventType;
using rt::native::AdRequest;
using rt::native::SimulatedAdNetwork;

// The simulated network on a 320 x 480 screen, drawn with the build's assets.
struct SimulatedAdNetworkTest : ::testing::Test {
    // Can be called several times in a test. The old network goes before the app it was built on,
    // and the new pair is made in the opposite order. Recorded events are not cleared; a test that
    // restarts has to do that itself.
    void start(const std::string& os, std::map<std::string, std::string> settings = {}) {
        network.reset();
        headless.reset();
        rt::AppOptions options;
        options.os = os;
        options.windowWidth = 320;
        options.windowHeight = 480;
        options.settings = std::move(settings);
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        network = std::make_unique<SimulatedAdNetwork>(headless->app());
    }
    void TearDown() override {
        network.reset();
        headless.reset();
    }
    // Records every event of an object, in order.
    template <class T>
    void record(T& object) {
        // All recorded objects share one list, so their events appear in the order they fired,
        // whichever object sent them.
        for (auto type : {AdEventType::LOADED, AdEventType::FAILED_TO_LOAD, AdEventType::OPENED, AdEventType::CLOSED,
                          AdEventType::REWARDED})
            object.on(type).add([this](const AdEvent& e) { events.push_back(e); });
    }
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(rt::native::adEventTypeName(e.type));
        return out;
    }
    void tapCentre(const rt::DisplayObject& object) {
        // Bounds are taken in stage coordinates, which is where a tap lands, so this also works
        // for buttons nested inside an ad.
        const rt::Rectangle r = object.getBounds(&headless->stage());
        headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<SimulatedAdNetwork> network;
    std::vector<AdEvent> events;
};

TEST_F(SimulatedAdNetworkTest, OnlyThePhonePathsHaveANetwork) {
    // The OS string alone decides. Linux counts as a phone here, and so do iPads and iPods, whose
    // strings also start with "iPhone OS".
    const std::pair<const char*, bool> systems[] = {
        {"Desktop", false}, {"Windows 10", false}, {"Mac OS 14", false}, {"Linux 5.10 Android", true},
        {"iPhone OS 17 iPhone14,2", true}, {"iPhone OS 17 iPad13,1", true}, {"iPhone OS 15 iPod9,1", true}};
    for (const auto& [os, phone] : systems) {
        start(os);
        EXPECT_EQ(network->isSupported(), phone) << os;
        EXPECT_EQ(network->isRewardedVideoSupported(), phone) << os;
        // On other systems creation throws instead of returning null, so callers must ask
        // isSupported() first.
        if (!phone) {
            EXPECT_THROW(network->createBannerView(), rt::IllegalOperationError);
            EXPECT_THROW(network->createInterstitial(), rt::IllegalOperationError);
            EXPECT_THROW(network->createRewardedVideo(), rt::IllegalOperationError);
        }
    }
    // Rewarded video can be turned off on its own, leaving the rest of the network supported.
    start("Linux", {{"ads.rewarded-video", "false"}});
    EXPECT_TRUE(network->isSupported());
    EXPECT_FALSE(network->isRewardedVideoSupported());
}

TEST_F(SimulatedAdNetworkTest, ABannerLoadsAfterTheDelayAndIsDrawnInTheStrip) {
    start("Linux", {{"ads.delay-ms", "300"}});
    auto view = network->createBannerView();
    record(*view);
    view->setPlacement(rt::native::AdHorizontalAlign::CENTER, rt::native::AdVerticalAlign::BOTTOM);
    view->load(AdRequest{});
    // The first frame adds no time. The next brings the total to 299 ms, one short of the 300 ms
    // delay, and the 1 ms frame after it reaches the delay exactly.
    headless->stepFrame(0);
    headless->stepFrame(299);
    EXPECT_TRUE(events.empty());
    headless->stepFrame(1);
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded"}));
    auto* simulated = static_cast<rt::native::SimulatedBannerView*>(view.get());
    // Loading does not display anything: the view is not on the stage until show().
    EXPECT_FALSE(simulated->view()->stage());
    view->show();
    // Anything the game adds later still lies under the banner.
    headless->stage().addChild(std::make_shared<rt::Quad>(320, 480, 0x000000));
    headless->stepFrame();
    ASSERT_TRUE(simulated->view()->stage());
    // The strip sits at the bottom, so 480 - 430 makes it 50 pixels high. It fills the stage's
    // width, so centring leaves x at 0.
    EXPECT_EQ(simulated->view()->y(), 430);
    EXPECT_EQ(simulated->view()->x(), 0);
    // Row 455 is the middle of the strip. The black quad was added after show(), so any other
    // colour here means that the banner stays on top.
    const uint32_t strip = headless->pixel(160, 455);
    EXPECT_NE(strip, 0x000000u);
    EXPECT_EQ(headless->pixel(160, 200), 0x000000u);
    view->hide();
    // No frame is stepped after hide(), so the strip must be gone at once.
    EXPECT_EQ(headless->pixel(160, 455), 0x000000u);
    view->destroy();
    EXPECT_THROW(view->show(), rt::IllegalOperationError);
    EXPECT_THROW(view->load(AdRequest{}), rt::IllegalOperationError);
}

TEST_F(SimulatedAdNetworkTest, ScriptedOutcomesOfLoadsAndShows) {
    struct Case {
        const char* value;
        bool loads;
        int errorCode;
    };
    const Case cases[] = {{"fill", true, 0}, {"nofill", false, AdEvent::ERROR_CODE_NO_FILL},
                          {"fail", false, AdEvent::ERROR_CODE_NETWORK_ERROR}};
    for (const auto& c : cases) {
        // One value scripts all three kinds of ad. A delay of 0 still means the next frame, as the
        // check after the loads shows.
        start("Linux", {{"ads.banner", c.value}, {"ads.interstitial", c.value}, {"ads.video", c.value}, {"ads.delay-ms", "0"}});
        events.clear();
        auto banner = network->createBannerView();
        auto interstitial = network->createInterstitial();
        auto video = network->createRewardedVideo();
        record(*banner);
        record(*interstitial);
        record(*video);
        banner->load(AdRequest{});
        interstitial->load(AdRequest{});
        video->load("unit", AdRequest{});
        EXPECT_TRUE(events.empty()) << "never inside the call";
        headless->stepFrame();
        // Exactly one event for each of the three objects.
        ASSERT_EQ(events.size(), 3u) << c.value;
        for (const auto& e : events) {
            EXPECT_EQ(e.type, c.loads ? AdEventType::LOADED : AdEventType::FAILED_TO_LOAD) << c.value;
            EXPECT_EQ(e.errorCode, c.errorCode) << c.value;
        }
        EXPECT_EQ(interstitial->isLoaded(), c.loads);
        EXPECT_EQ(video->isLoaded(), c.loads);
    }
    start("Linux", {{"ads.banner-show", "fail"}, {"ads.interstitial-show", "fail"}, {"ads.video-show", "fail"},
                    {"ads.delay-ms", "0"}});
    auto banner = network->createBannerView();
    auto interstitial = network->createInterstitial();
    auto video = network->createRewardedVideo();
    // These two are loaded first, and loads succeed here, so their show() can only throw because
    // of the scripted failure and not because no ad is ready.
    interstitial->load(AdRequest{});
    video->load("unit", AdRequest{});
    headless->stepFrame();
    EXPECT_THROW(banner->show(), rt::IllegalOperationError);
    EXPECT_THROW(interstitial->show(), rt::IllegalOperationError);
    EXPECT_THROW(video->show(), rt::IllegalOperationError);
    // One bad setting at a time: an unknown word, a negative delay, a video of no length and a
    // show value outside the accepted ones. The key is printed to tell which one was let through.
    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"ads.banner", "maybe"}, {"ads.delay-ms", "-5"}, {"ads.video-seconds", "0"}, {"ads.video-show", "yes"}})
        EXPECT_THROW(SimulatedAdNetwork(headless->app(), rt::native::SimulatedAdScript::fromSettings({{key, value}})),
                     rt::ArgumentError)
            << key;
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialCoversTheStageUntilItsCloseButton) {
    start("iPhone OS 17 iPhone14,2", {{"ads.delay-ms", "0"}});
    // Stands for the game: it covers the whole stage and counts the touches that reach it.
    auto underneath = std::make_shared<rt::Quad>(320, 480, 0x336699);
    int gameTouches = 0;
    underneath->addEventListener(rt::Event::TOUCH, [&](rt::Event&) { ++gameTouches; });
    headless->stage().addChild(underneath);
    auto ad = network->createInterstitial();
    record(*ad);
    EXPECT_THROW(ad->show(), rt::IllegalOperationError);
    ad->load(AdRequest{});
    headless->stepFrame();
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    // show() uses up the loaded ad at once, while opened waits for the next frame.
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded"}));
    headless->stepFrame();
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded", "opened"}));
    // The same point is tapped again after closing. The count must stay at 0 now and rise then,
    // which shows that the ad blocks touches only while open.
    headless->tap(160, 240);
    EXPECT_EQ(gameTouches, 0);
    auto* simulated = static_cast<rt::native::SimulatedInterstitial*>(ad.get());
    ASSERT_TRUE(simulated->closeButton());
    tapCentre(*simulated->closeButton());
    headless->stepFrame();
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_FALSE(simulated->isOpen());
    headless->tap(160, 240);
    EXPECT_GT(gameTouches, 0);
}

TEST_F(SimulatedAdNetworkTest, ARewardedVideoCountsDownRewardsAndCloses) {
    // A static call, so what it resets is not rebuilt by start() and could carry over from another
    // test.
    rt::native::AdVolumeExtension::resetForTest();
    start("Linux", {{"ads.delay-ms", "0"}, {"ads.video-seconds", "3"}});
    auto video = network->createRewardedVideo();
    auto* simulated = static_cast<rt::native::SimulatedRewardedVideo*>(video.get());
    record(*video);
    video->load("unit", AdRequest{});
    headless->stepFrame();
    video->show();
    headless->stepFrame();
    EXPECT_EQ(simulated->secondsLeft(), 3);
    // There is no close button during the countdown; the only way out is to skip.
    EXPECT_FALSE(simulated->closeButton());
    // Two of the three seconds pass without a reward, and the third then brings it.
    headless->advanceSeconds(2.0);
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded", "opened"}));
    headless->advanceSeconds(1.0);
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded", "opened", "rewarded"}));
    // Once the reward is given the skip button makes way for the close button, so closing can no
    // longer lose it.
    EXPECT_FALSE(simulated->skipButton());
    ASSERT_TRUE(simulated->closeButton());
    tapCentre(*simulated->closeButton());
    headless->stepFrame();
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded", "opened", "rewarded", "closed"}));

    // Skipped: closed without the reward.
    events.clear();
    // The same object is loaded again after closing, so one video can be reused.
    video->load("unit", AdRequest{});
    headless->stepFrame();
    video->show();
    headless->advanceSeconds(1.0);
    ASSERT_TRUE(simulated->skipButton());
    tapCentre(*simulated->skipButton());
    // Five more seconds run well past the three-second length, so a countdown still alive after
    // the skip would show up as a late reward.
    headless->advanceSeconds(5.0);
    EXPECT_EQ(types(), (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(SimulatedAdNetworkTest, ObjectsThatOutliveTheirNetworkDoNothing) {
    start("Linux", {{"ads.delay-ms", "100"}});
    auto banner = network->createBannerView();
    auto ad = network->createInterstitial();
    record(*ad);
    ad->load(AdRequest{});
    banner->load(AdRequest{});
    // Both loads are still pending, as no frame has run. The half second that follows exceeds
    // their 100 ms delay, yet nothing may be reported.
    network.reset();
    headless->advanceSeconds(0.5);
    EXPECT_TRUE(events.empty());
    // Calls on an orphaned object throw instead of reaching for the network that is gone.
    EXPECT_THROW(ad->load(AdRequest{}), rt::IllegalOperationError);
    EXPECT_THROW(banner->show(), rt::IllegalOperationError);
    // Destruction has to work without the network too, so it is done here while the app still
    // exists.
    ad.reset();
    banner.reset();
}

}  // namespace
