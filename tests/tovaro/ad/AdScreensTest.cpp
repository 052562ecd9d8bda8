// The advert screens as the program draws them: the simulated ad network of the phone paths and
// the house banner of the desktop, each under a game screen, written to test-shots/.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/native/SimulatedInterstitial.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "tovaro/ad/AdScene.h"
#include "tovaro/ad/AdTestApp.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/util/AdVideoUtil.h"

namespace tovaro::test {
namespace {

// A pastel screen with a word on it, under the banner.
class GameScreen : public AdScene {
public:
    GameScreen() = default;

protected:
    void initDisplay() override {
        // The pastel ends at 430, where the 50 high banner strip begins, so a pixel read in the
        // strip shows the banner or its black ground and not this screen.
        auto back = std::make_shared<rt::Quad>(320, 430, 0xFFE9C8);
        addChild(back);
        auto word = std::make_shared<rt::TextField>(320, 40, "家賃集金箱", "standard_font", 24, 0x6E4A35);
        word->setY(180);
        addChild(word);
    }
};

class AdScreensTest : public AdTestApp {
protected:
    void runGameScreen() {
        director().run(velvane::make<GameScreen>());
        step(2);
    }
    // A child of the simulated network's layer, or null.
    std::shared_ptr<rt::DisplayObjectContainer> adView(const std::string& name) {
        // Casting a null pointer gives null, so a layer not yet created and a child not yet added
        // both come back as null. That lets a test poll this while it waits.
        auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(stage().getChildByName("adnetwork"));
        return layer ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer->getChildByName(name)) : nullptr;
    }
    // Measured in screen pixels, halfway across and 20 up from the bottom edge, which lies within
    // the banner strip.
    uint32_t stripPixel() { return headless->pixel(headless->app().screenWidth() / 2, headless->app().screenHeight() - 20); }
    void tapCentre(const rt::DisplayObject& object) {
        // Bounds are taken in the stage's coordinates, so the tap lands right however deeply the
        // object is nested.
        const rt::Rectangle r = object.getBounds(&stage());
        headless->tap(r.x + r.width / 2, r.y + r.height / 2);
    }
};

TEST_F(AdScreensTest, ABannerOfTheSimulatedNetworkOnAPhone) {
    startOn(ANDROID);
    useSimulatedNetwork({{"ads.delay-ms", "200"}});
    runGameScreen();
    EXPECT_EQ(stripPixel(), 0x000000u) << "the black strip until the advert has come";
    // The network answers after 200 ms. The two frames of runGameScreen are too short for that,
    // while 0.3 s more is enough.
    headless->advanceSeconds(0.3);
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    EXPECT_NE(stripPixel(), 0x000000u);
    screenshot("ad_banner_linux");
}

TEST_F(AdScreensTest, AnInterstitialOfTheSimulatedNetworkClosesByItsButton) {
    startOn(ANDROID);
    useSimulatedNetwork({{"ads.delay-ms", "100"}});
    runGameScreen();
    AdmobInterstitialHelper::preload();
    headless->advanceSeconds(0.2);
    // An optional keeps "not settled yet" apart from a future that settled with false.
    std::optional<bool> closed;
    AdmobInterstitialHelper::show()->then([&](const async::Any& v) { closed = v.value().asBool(); });
    step(2);
    auto* ad = dynamic_cast<rt::native::SimulatedInterstitial*>(AdmobInterstitialHelper::interstitial().get());
    ASSERT_TRUE(ad && ad->isOpen());
    screenshot("ad_interstitial_linux");
    tapCentre(*ad->closeButton());
    step(2);
    EXPECT_EQ(closed, true);
    EXPECT_FALSE(ad->isOpen());
}

TEST_F(AdScreensTest, ARewardedVideoOfTheSimulatedNetworkAfterAFastProbe) {
    startOn(IPHONE);
    useSimulatedNetwork({{"ads.delay-ms", "100"}, {"ads.video-seconds", "5"}});
    runGameScreen();
    AdVideoUtil::setVideoMute(true);
    std::optional<bool> earned;
    AdVideoUtil::playIncentiveAd()->then([&](const async::Any& v) { earned = v.value().asBool(); });
    // The probe is a real HTTP request, so pump is needed to wait in real time between frames. Its
    // frames of 1 ms use up little of the video's 5 s.
    ASSERT_TRUE(pump([&] { return adView("adnetwork_video") != nullptr; }));
    headless->advanceSeconds(2, 100);
    screenshot("ad_video_linux");
    // Together with the 2 s before the screenshot this makes the 5 s of ads.video-seconds, after
    // which the close button exists.
    headless->advanceSeconds(3, 100);
    auto view = adView("adnetwork_video");
    ASSERT_TRUE(view);
    auto close = view->getChildByName("adnetwork_close");
    ASSERT_TRUE(close) << "the close button once the countdown has ended";
    tapCentre(*close);
    step(2);
    // Closing does not settle the future by itself. The reward is still open two frames after the
    // tap and has arrived 0.25 s later.
    EXPECT_FALSE(earned);
    headless->advanceSeconds(0.25);
    EXPECT_EQ(earned, true);
}

TEST_F(AdScreensTest, TheHouseBannerOnTheDesktop) {
    // No startOn here, because SetUp has already started the run as a desktop, where the banner is
    // there without waiting for a network.
    runGameScreen();
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
    EXPECT_NE(stripPixel(), 0x000000u);
    screenshot("ad_house_banner_desktop");
}

}  // namespace
}  // namespace tovaro::test
