#pragma once
// The advert classes on a chosen operating system: the platform started as in
// PlatformSceneTestApp (with the recording ad network), every server root pointed at an
// in-process local server on 127.0.0.1 with a real HTTP client, a silent sound mixer, ad unit
// ids in the settings record and the system browser recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform-server/PlatformServer.h"
#include "runtime/app/SystemBrowser.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/sound/SilentAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundMixer.h"
#include "support/TempDir.h"
#include "tovaro/PlatformSceneTestApp.h"
#include "tovaro/display/LoadingIcon.h"
#include "velvane/sound/XSound.h"
#include "velvane/sound/XSoundManager.h"

namespace tovaro::test {

class AdSetting : public FakeApplicationSetting {
public:
    AdSetting() : FakeApplicationSetting("PURRLOFT", "ロフトン") {}
    std::string admobPublisherIdForAndroid() const override { return "banner-android"; }
    std::string admobPublisherIdForIos() const override { return "banner-ios"; }
    std::string admobInterstitialIdForAndroid() const override { return "interstitial-android"; }
    std::string admobInterstitialIdForIos() const override { return "interstitial-ios"; }
    std::string admobRewardVideoIdForAndroid() const override { return "video-android"; }
    std::string admobRewardVideoIdForIos() const override { return "video-ios"; }
};

class AdTestApp : public PlatformSceneTestApp {
protected:
    static constexpr const char* ANDROID = "Linux 5.10 Android 13";
    static constexpr const char* IPHONE = "iPhone OS 17.2 iPhone14,2";

    void SetUp() override {
        server.start();
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { opened.push_back(url); });
        startOn("Desktop");
    }
    void TearDown() override {
        endRun();
        rt::SystemBrowser::setOpenerForTest(nullptr);
        server.stop();
    }

    // A new run on that system; the data folder is kept across the runs of one test.
    void startOn(const std::string& os) {
        endRun();
        start(os, data.path());
        auto backend = std::make_unique<rt::SilentAudioBackend>();
        mixer = std::make_unique<rt::SoundMixer>(headless->app(), std::move(backend));
        ServerRoots roots;
        roots.apiRoot = roots.developmentRoot = roots.webRoot = roots.webWwwRoot = roots.probeRoot = server.root();
        roots.contentRoot = server.contentRoot();
        roots.contentStorageRoot = server.storageRoot();
        Platform::setServerRoots(roots);
        http = std::make_unique<rt::net::Http>(headless->app(), std::make_unique<rt::net::CurlTransport>());
    }
    // The program's simulated network in place of the recording one, scripted by settings.
    void useSimulatedNetwork(std::map<std::string, std::string> settings = {}) {
        simulated = std::make_unique<rt::native::SimulatedAdNetwork>(
            headless->app(), rt::native::SimulatedAdScript::fromSettings(settings));
    }
    void endRun() {
        if (!headless) return;
        resetAds();
        simulated.reset();
        LoadingIcon::resetForTest();
        velvane::XSoundManager::resetForTest();
        // The client first, so its kept-alive connections close before the server waits for them.
        http.reset();
        mixer.reset();
        stop();
    }

    std::shared_ptr<FakeApplicationSetting> makeSetting() override { return std::make_shared<AdSetting>(); }

    // Frames of frameMs, with up to 5 ms of real waiting for the network between them, until the
    // condition holds (true) or maxFrames have passed.
    bool pump(const std::function<bool()>& done, double frameMs = 1, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            headless->stepFrame(frameMs);
            if (!done() && http->numPending() > 0) http->wait(5);
        }
        return done();
    }
    // Frames until no request is pending.
    bool settleNetwork() { return pump([this] { return http->numPending() == 0; }); }

    // The probe requests the server has received.
    std::vector<platform_server::ReceivedRequest> probes() {
        std::vector<platform_server::ReceivedRequest> out;
        for (auto& r : server.http().received())
            if (r.path == "/check.txt") out.push_back(std::move(r));
        return out;
    }
    // Holds the answer of the next probe, started by start(), while that many seconds pass.
    void answerNextProbeAfter(double seconds, const std::function<void()>& start) {
        const size_t before = probes().size();
        server.http().setFault("/check.txt", platform_server::Fault::Hold, 0, 1);
        start();
        ASSERT_TRUE(pump([&] { return probes().size() > before; }));
        headless->advanceSeconds(seconds, 100);
        server.http().releaseHeld();
    }

    // Music playing on the silent mixer.
    std::shared_ptr<velvane::XSound> playMusic() {
        auto music = std::make_shared<velvane::XSound>(
            rt::Sound::fromSamples(std::vector<int16_t>(44100 * 2 * 60), "bgm"), "bgm");
        velvane::XSoundManager::instance().playBgmLoop(music);
        return music;
    }

    rt::test::TempDir data{"purrloft-ads"};
    platform_server::PlatformServer server;
    std::unique_ptr<rt::net::Http> http;
    std::unique_ptr<rt::SoundMixer> mixer;
    std::unique_ptr<rt::native::SimulatedAdNetwork> simulated;
    std::vector<std::string> opened;
};

}  // namespace tovaro::test
