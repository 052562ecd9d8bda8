#pragma once
// Launches of the whole game for tests: each launch is a fresh headless app on a manual clock
// over one data folder that outlives it, with the cloud log going to a recording transport and
// native dialogs recorded; between launches every singleton is forgotten, as a process ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ane/statfs/StatFs.h"
#include "purrloft/GameProcess.h"
#include "purrloft/GlobalAccessors.h"
#include "purrloft/Purrloft.h"
#include "purrloft/dev/DebugService.h"
#include "purrloft/dev/DebugSettingHolder.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/IntervalFunctions.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_level_font.h"
#include "purrloft/resources/BF_slump.h"
#include "purrloft/resources/BF_standard_font.h"
#include "purrloft/resources/BF_ui_font.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/ui/GlobalTab.h"
#include "purrloft/ui/NotificationBoxManager.h"
#include "velvane/display/dialog/AlertDialogWindow.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "purrloft/util/NotificationsUtil.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/display/StatsDisplay.h"
#include "runtime/native/ExtensionContext.h"
#include "runtime/native/FakeDialogs.h"
#include "runtime/native/FakeNotifications.h"
#include "runtime/net/FakeTransport.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "runtime/sound/SilentAudioBackend.h"
#include "runtime/sound/SoundMixer.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "tovaro/Platform.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "tovaro/ad/MiniBannerCreator.h"
#include "tovaro/capability/CapabilityService.h"
#include "tovaro/infomation/InfomationService.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/log/LocalLogUtil.h"
#include "tovaro/score/local/HighScoreService.h"
#include "tovaro/util/AdVideoUtil.h"
#include "tovaro/util/StatfsUtil.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/timer/DateLoader.h"
#include "velvane/timer/DateSource.h"
#include "velvane/timer/GameTimer.h"
#include "velvane/util/DeviceUtil.h"
#include "velvane/util/RandomUtil.h"
#include "velvane/util/TypeName.h"

namespace purrloft::test {

class PurrloftTestApp : public ::testing::Test {
protected:
    static constexpr const char* COLLECTOR = "http://collector.test";
    // Frames of 40 ms, the frame loop's default cap.
    static constexpr double FRAME_MS = 40;

    void SetUp() override { forgetProcess(); }
    void TearDown() override {
        endProcess();
        Purrloft::setSceneFactoryForTest(nullptr);
    }

    // Starts a launch of the game on the data folder, at that wall time (default: the manual
    // clock's start), and runs frames until the game has tried to start its first scene.
    void launch(const DebugSetting& preset = DebugSettingHolder::RELEASE, const std::string& os = "Desktop",
                double wallMs = 0) {
        endProcess();
        rt::AppOptions options;
        options.dataDir = dataDir->path();
        options.os = os;
        configure(options);
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        if (wallMs > 0) headless->clock().setWallMs(wallMs);
        http = std::make_unique<rt::net::Http>(headless->app(), makeTransport());
        auto backend = std::make_unique<rt::SilentAudioBackend>();
        audio = backend.get();
        mixer = std::make_unique<rt::SoundMixer>(headless->app(), std::move(backend));
        velvane::CloudLogger::setCollectorUrl(COLLECTOR);
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        velvane::NativeUi::setNativeDialogs(dialogs);
        // The device keeps its permission and schedule from launch to launch.
        notifications = std::make_unique<rt::native::FakeNotifications>(&headless->app(), notificationDevice);
        giveTheDeviceAmpleStorage();
        game = std::make_unique<Purrloft>(headless->app(), preset);
        for (int i = 0; i < 200 && !GlobalTab::instance; ++i) step();
    }

    // Settings every launch adds to its options.
    virtual void configure(rt::AppOptions&) {}
    // The launch's HTTP transport: by default the recording fake (requests), answering "ok".
    virtual std::unique_ptr<rt::net::Transport> makeTransport() {
        auto transport = std::make_unique<rt::net::FakeTransport>(headless->app().clock());
        transport->setFallback(rt::net::FakeTransport::ok("ok"));
        requests = transport.get();
        return transport;
    }

    // The process ends: the game, the app and every singleton go.
    void endProcess() {
        game.reset();
        forgetProcess();
        mixer.reset();
        audio = nullptr;
        http.reset();
        requests = nullptr;
        dialogs.reset();
        notifications.reset();
        headless.reset();
        rt::native::ExtensionContext::resetForTest();
        tovaro::StatfsUtil::setIosFreeBytesForTest(nullptr);
    }

    // A phone's free storage is the fixture's, not that of the disk the tests run on: a nearly
    // full disk would otherwise raise the low-storage alert at start-up.
    static void giveTheDeviceAmpleStorage() {
        rt::native::ExtensionContext::installExtension(ane::StatFs::EXTENSION_ID, [](const std::string&) {
            return [](const std::string&, const std::vector<rt::Value>&) { return rt::Value(32768); };
        });
        tovaro::StatfsUtil::setIosFreeBytesForTest([] { return 32768.0 * 1024 * 1024; });
    }

    static void forgetProcess() { forgetGameProcess(); }

    void step(int frames = 1) { headless->stepFrames(frames, FRAME_MS); }
    void advance(double seconds) { headless->advanceSeconds(seconds, FRAME_MS); }
    // Taps the OK button of the drawn alert and lets it close.
    void closeAlert() {
        advance(0.3);
        auto d = velvane::DialogUtil::currentDialog();
        ASSERT_TRUE(d);
        auto window = std::dynamic_pointer_cast<velvane::AlertDialogWindow>(d->window());
        ASSERT_TRUE(window);
        const auto& button = window->okButton();
        const rt::Point p = button->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
        headless->tap(p.x, p.y);
        advance(0.3);
    }

    velvane::Director& director() { return velvane::Director::instance(); }
    std::string runningSceneName() {
        return director().isRunningScene() ? velvane::TypeName::of(typeid(*director().runningScene())) : "";
    }
    UserData& ud() { return $ud(); }
    // Sets progress flags and saves, so that the next launch starts from them.
    void saveWithFlags(const std::vector<int>& flags) {
        for (int f : flags) ud().flags[f] = true;
        $g().saveAllData(true);
    }

    // The texts posted to the log collector so far.
    std::vector<std::string> cloudLogs() const {
        std::vector<std::string> texts;
        if (!requests) return texts;
        for (const auto& r : requests->requests()) {
            if (r.request.url.find(COLLECTOR) != 0) continue;
            for (const auto& [key, value] : rt::net::UrlEncoding::parseForm(r.request.body))
                if (key == "body") texts.push_back(value);
        }
        return texts;
    }

    // The names of the sounds started so far, in order: their files' paths.
    std::vector<std::string> playedSounds() const {
        std::vector<std::string> names;
        if (audio)
            for (const auto& voice : audio->voices()) names.push_back(voice.sound);
        return names;
    }
    // How often the sound file of that name ("se_mouseover") has been started.
    size_t countPlayed(const std::string& file) const {
        size_t n = 0;
        for (const auto& name : playedSounds()) n += name.find("/" + file + ".") != std::string::npos;
        return n;
    }

    // Counts the saves that wrote from now on.
    std::shared_ptr<int> countSaves() {
        auto count = std::make_shared<int>(0);
        $g().sigComplateSavingData().add([count] { ++*count; });
        return count;
    }

    std::unique_ptr<rt::test::TempDir> dataDir = std::make_unique<rt::test::TempDir>("purrloft-game");
    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::net::Http> http;
    rt::net::FakeTransport* requests = nullptr;
    std::unique_ptr<rt::SoundMixer> mixer;
    rt::SilentAudioBackend* audio = nullptr;
    std::shared_ptr<rt::native::FakeDialogs> dialogs;
    std::shared_ptr<rt::native::FakeNotifications::Device> notificationDevice =
        std::make_shared<rt::native::FakeNotifications::Device>();
    std::unique_ptr<rt::native::FakeNotifications> notifications;
    std::unique_ptr<Purrloft> game;
};

}  // namespace purrloft::test
