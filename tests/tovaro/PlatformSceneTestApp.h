#pragma once
// A headless app on a chosen operating system with the framework and the platform started, the
// platform fonts and atlases loaded, recording native overlays, a recording ad network
// (supported on the phone paths), the development
// console captured, TZ fixed to Asia/Tokyo and plain scenes to start the scene stack from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/native/FakeAdNetwork.h"
#include "runtime/native/FakeOverlays.h"
#include "runtime/native/SimulatedAdNetwork.h"
#include "runtime/display/BitmapFont.h"
#include "runtime/display/TextField.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/texture/TextureManager.h"
#include "tovaro/ad/AdManager.h"
#include "tovaro/ad/AdManagerWithBalances.h"
#include "tovaro/ad/AdmobInterstitialHelper.h"
#include "tovaro/ad/balance/AdBalanceManager.h"
#include "tovaro/util/AdVideoUtil.h"
#include "tovaro/util/AdmobInitializer.h"
#include "velvane/development/Console.h"
#include "velvane/display/Scene.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/native_stage/XStageTextManager.h"

namespace tovaro::test {

// A scene that is not an AdScene.
class PlainScene : public velvane::Scene {
public:
    PlainScene() = default;

protected:
    void initDisplay() override {}
};

class PlatformSceneTestApp : public ::testing::Test {
protected:
    // Frames of 40 ms, the Director's default cap.
    static constexpr double FRAME_MS = 40;

    void SetUp() override {
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
        start("Desktop");
    }
    void TearDown() override { stop(); }

    // The app on that operating-system description, started as the platform's start-up leaves it;
    // its data folder is a fresh one unless given.
    void start(const std::string& os, const std::string& dataDir = "") {
        stop();
        Platform::resetForTest();
        rt::TextField::resetFonts();
        rt::AppOptions options;
        options.os = os;
        options.dataDir = dataDir;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        overlays = std::make_unique<rt::native::FakeOverlays>(&headless->app());
        ads = std::make_unique<rt::native::FakeAdNetwork>(&headless->app(), rt::native::SimulatedAdNetwork::isPhone(os));
        resetAds();
        velvane::Velvane::init(headless->stage(), 320, 480, [] {});
        for (const char* font : {"standard_font", "level_font"})
            rt::TextField::registerBitmapFont(
                rt::BitmapFont::fromFiles(headless->assetsDir() + "/fonts/" + font + ".xml"), font);
        setting = makeSetting();
        Platform::init(setting, "level_font", "standard_font");
        auto& textures = velvane::TextureManager::instance();
        textures.prepareLoadByInfo(Platform::tovaroAtlasDefinition());
        textures.prepareLoadByInfo(Platform::tovaroFukidashiAtlasDefinition());
        velvane::Console::setOutputForTest([this](const std::string& line) { console.push_back(line); });
    }
    // The advert classes' state, kept in statics, goes before the network it talks to.
    static void resetAds() {
        AdManagerWithBalances::resetForTest();
        AdManager::resetForTest();
        AdmobInterstitialHelper::resetForTest();
        AdVideoUtil::resetForTest();
        AdmobInitializer::resetForTest();
        AdBalanceManager::resetForTest();
    }
    void stop() {
        if (!headless) return;
        resetAds();
        ads.reset();
        velvane::DialogUtil::resetForTest();
        velvane::NativeUi::resetForTest();
        velvane::Console::setOutputForTest(nullptr);
        velvane::TextureManager::resetForTest();
        velvane::Velvane::resetForTest();
        Platform::resetForTest();
        rt::TextField::resetFonts();
        velvane::XStageTextManager::resetForTest();
        overlays.reset();
        errors.reset();
        headless.reset();
    }

    // The settings record the platform starts with.
    virtual std::shared_ptr<FakeApplicationSetting> makeSetting() { return std::make_shared<FakeApplicationSetting>(); }

    velvane::Director& director() { return velvane::Director::instance(); }
    rt::Stage& stage() { return headless->stage(); }
    void step(int frames = 1, double ms = FRAME_MS) { headless->stepFrames(frames, ms); }
    // Runs a plain first scene and returns it.
    velvane::ScenePtr runPlain() {
        auto first = velvane::make<PlainScene>();
        director().run(first);
        return first;
    }
    static double localMs(int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm)) * 1000.0;
    }
    // Writes a screenshot under the build's test output folder and returns its path.
    std::string screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PURRLOFT_BUILD_ASSET_DIR) / ".." / ".." / "test-shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        headless->screenshot(path);
        return path;
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    std::unique_ptr<rt::native::FakeOverlays> overlays;
    std::unique_ptr<rt::native::FakeAdNetwork> ads;
    std::shared_ptr<FakeApplicationSetting> setting;
    std::vector<std::string> console;
};

}  // namespace tovaro::test
